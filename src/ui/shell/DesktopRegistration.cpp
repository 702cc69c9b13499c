/*
 * Registers the document types with the desktop by writing files below the data home.
 * registerDocumentTypes first collects the types that typeKnown finds unregistered and writes a
 * shared-mime-info package for them, merged into an earlier package. It then writes the desktop
 * entry and the icon, each only where no file exists yet. Every write goes through writeFile,
 * which adds a message to m_failures on failure; that list is cleared at the start of each
 * registration. When anything was written and tools are enabled, the desktop's database tools are
 * started without waiting for them.
 */
#include "ui/shell/DesktopRegistration.h"

#include "core/common/Ausgabedatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Reads our own earlier package; anything but a regular file (a pipe would
// block the start) counts as missing.
QByteArray readRegularFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString xmlEscaped(const QString& text) {
    // Escapes the markup characters of a comment so it can stand inside an XML element.
    return text.toHtmlEscaped();
}

} // namespace

DesktopRegistration::DesktopRegistration(const QString& dataHome)
    : m_dataHome(dataHome) {
    // The fallback order is the given path, then $XDG_DATA_HOME, then ~/.local/share. cleanPath
    // drops a trailing slash, so the paths built from it get no double slash.
    if (m_dataHome.isEmpty())
        m_dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (m_dataHome.isEmpty())
        m_dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    m_dataHome = QDir::cleanPath(m_dataHome);
}

QList<DesktopRegistration::DocumentType> DesktopRegistration::documentTypes() {
    return {
        {QStringLiteral("application/x-klassenpilot-zkd"), QStringLiteral("zkd"),
         QStringLiteral("Zeugnismappe (Klassenpilot)")},
        {QStringLiteral("application/x-klassenpilot-zbs"), QStringLiteral("zbs"),
         QStringLiteral("Textbausteine (Klassenpilot)")},
        {QStringLiteral("application/x-klassenpilot-kpf"), QStringLiteral("kpf"),
         QStringLiteral("Formulardaten (Klassenpilot)")},
    };
}

QString DesktopRegistration::mimePackagePath() const {
    return m_dataHome + QStringLiteral("/mime/packages/klassenpilot.xml");
}

QString DesktopRegistration::desktopFilePath() const {
    return m_dataHome + QStringLiteral("/applications/klassenpilot.desktop");
}

QString DesktopRegistration::iconPath() const {
    return m_dataHome + QStringLiteral("/icons/hicolor/scalable/apps/klassenpilot.svg");
}

// The package check is a plain byte search for the glob, e.g. "*.zkd". The database checks then
// catch a type known by its name, or an extension some other type already claims, since
// mimeTypeForFile on "x.zkd" gives the default type only when no glob matches.
bool DesktopRegistration::typeKnown(const DocumentType& type) const {
    // Our own package from an earlier start, or another package that claims
    // the extension already.
    if (readRegularFile(mimePackagePath()).contains(("*." + type.extension).toUtf8()))
        return true;
    const QMimeDatabase database;
    if (database.mimeTypeForName(type.mimeType).isValid())
        return true;
    const QMimeType byName = database.mimeTypeForFile(QStringLiteral("x.") + type.extension,
                                                      QMimeDatabase::MatchExtension);
    return !byName.isDefault();
}

bool DesktopRegistration::writeFile(const QString& path, const QByteArray& data) {
    // The folder is made first, since a fresh data home may lack mime/packages or applications.
    QDir().mkpath(QFileInfo(path).absolutePath());
    Ausgabedatei file(path);
    if (file.oeffnen() && file.schreiben(data) && file.abschliessen())
        return true;
    m_failures << file.meldung(path);
    return false;
}

QStringList DesktopRegistration::registerDocumentTypes(const QString& executable) {
    m_failures.clear();
    QStringList written;
    QList<DocumentType> missing;
    for (const DocumentType& type : documentTypes()) {
        if (!typeKnown(type))
            missing.append(type);
    }

    if (!missing.isEmpty()) {
        QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
        for (const DocumentType& type : missing) {
            xml += "  <mime-type type=\"" + type.mimeType.toUtf8() + "\">\n";
            xml += "    <comment>" + xmlEscaped(type.comment).toUtf8() + "</comment>\n";
            xml += "    <comment xml:lang=\"de\">" + xmlEscaped(type.comment).toUtf8() +
                   "</comment>\n";
            xml += "    <icon name=\"klassenpilot\"/>\n";
            xml += "    <glob pattern=\"*." + type.extension.toUtf8() + "\"/>\n";
            xml += "  </mime-type>\n";
        }
        xml += "</mime-info>\n";
        // An older package of ours keeps its types; a new one holds only the missing ones.
        const QByteArray kept = readRegularFile(mimePackagePath());
        // No type appears twice after the splice, because typeKnown counts any extension whose
        // glob is already in that package as known. A kept file without the closing tag fails the
        // end > 0 test and is replaced whole.
        const qsizetype end = kept.lastIndexOf("</mime-info>");
        if (end > 0) {
            const qsizetype begin = xml.indexOf("  <mime-type");
            xml = kept.left(end) + xml.mid(begin);
        }
        if (writeFile(mimePackagePath(), xml))
            written << mimePackagePath();
    }

    // The desktop entry is written only when no file of that name exists, and it always lists all
    // three types, not only the missing ones.
    if (!QFileInfo::exists(desktopFilePath())) {
        QStringList types;
        for (const DocumentType& type : documentTypes())
            types << type.mimeType;
        QString exec = executable;
        // An executable path containing a space is quoted so Exec reads it as one word; %f passes
        // the opened file.
        if (exec.contains(QLatin1Char(' ')))
            exec = QLatin1Char('"') + exec + QLatin1Char('"');
        const QByteArray desktop =
            QStringLiteral("[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Klassenpilot\n"
                           "GenericName=Zeugnisse schreiben\n"
                           "Comment=Zeugnisse einer Klasse schreiben und drucken\n"
                           "Exec=%1 %f\n"
                           "Icon=klassenpilot\n"
                           "Terminal=false\n"
                           "Categories=Office;Education;\n"
                           "MimeType=%2;\n")
                .arg(exec, types.join(QLatin1Char(';')))
                .toUtf8();
        if (writeFile(desktopFilePath(), desktop))
            written << desktopFilePath();
    }

    if (!QFileInfo::exists(iconPath())) {
        QFile icon(QStringLiteral(":/icons/klassenpilot.svg"));
        // The icon is copied only when its resource opens.
        if (icon.open(QIODevice::ReadOnly) && writeFile(iconPath(), icon.readAll()))
            written << iconPath();
    }

    // The tools run detached, so the program does not wait for them, and only when a file was
    // written; a tool not found on the PATH is skipped.
    if (m_runTools && !written.isEmpty()) {
        const QString mimeTool =
            QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!mimeTool.isEmpty())
            QProcess::startDetached(mimeTool, {m_dataHome + QStringLiteral("/mime")});
        const QString desktopTool =
            QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
        if (!desktopTool.isEmpty())
            QProcess::startDetached(desktopTool, {m_dataHome + QStringLiteral("/applications")});
    }
    return written;
}
