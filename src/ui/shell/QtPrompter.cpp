/*
 * Implements the Prompter with Qt dialogs. Each dialog is parented to the widget set on the
 * prompter, or to the active window when none is set. Messages go to MessageDialog. File requests
 * go to QFileDialog, set up by prepare with filters converted by qtFilter. Saving asks its own
 * overwrite question through ask and reopens the dialog when the user declines. Password, font and
 * colour use the program's own dialogs, and each returns nullopt when cancelled.
 */
#include "ui/shell/QtPrompter.h"

#include "ui/shell/FarbWahlDlg.h"
#include "ui/shell/MessageDialog.h"
#include "ui/shell/SchriftDlg.h"
#include "ui/shell/TPassInDlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

// m_parent is a QPointer, so it is null when unset or destroyed; activeWindow may be null as well,
// and then the dialog has no parent.
QWidget* QtPrompter::parentWidget() const {
    if (m_parent)
        return m_parent;
    return QApplication::activeWindow();
}

Prompter::Answer QtPrompter::showMessage(const Message& message, Buttons buttons) {
    // A button set that is empty or holds only Help gets OK added, so the box always has a button
    // that closes it. For example, Help alone becomes Help|Ok.
    if (!(buttons & ~Buttons(Button::Help)))
        buttons |= Button::Ok;
    MessageDialog dialog(message.kind, message.text, buttons, message.helpTopic, parentWidget());
    dialog.exec();
    return dialog.answer();
}

QString QtPrompter::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "*.*" means every file, also those without a dot.
        for (QString& pattern : patterns) {
            if (pattern.trimmed() == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// Empty fields in the request leave QFileDialog's own defaults in place.
void prepare(QFileDialog& dialog, const Prompter::FileRequest& request) {
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(QtPrompter::qtFilter(request.filter));
    if (!request.startDirectory.isEmpty())
        dialog.setDirectory(request.startDirectory);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
}

} // namespace

QString QtPrompter::openFile(const FileRequest& request) {
    QFileDialog dialog(parentWidget());
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // With mustExist the dialog accepts only existing files; otherwise any typed name is returned.
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Cancelling or ending with no selection returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompter::saveFile(const FileRequest& request) {
    // current changes between rounds; askOverwrite is still read from the unchanged request.
    FileRequest current = request;
    for (;;) {
        QFileDialog dialog(parentWidget());
        prepare(dialog, current);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question is ours, so it is German and goes through this Prompter.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString chosen = dialog.selectedFiles().constFirst();
        // The name is returned at once when no overwrite question is wanted or the file does not
        // exist yet.
        if (!request.askOverwrite || !QFileInfo::exists(chosen))
            return chosen;
        const QString question = QStringLiteral("Die Datei \"") + QFileInfo(chosen).fileName() +
                                 QStringLiteral("\" existiert bereits.") + kCR +
                                 QStringLiteral("Möchten Sie sie ersetzen ?");
        if (ask(Message::Kind::Warning, question, Button::Yes | Button::No) == Answer::Yes)
            return chosen;
        // After "Nein" the dialog reopens in the chosen file's folder with that name proposed, so
        // the user can alter it.
        current.startDirectory = QFileInfo(chosen).absolutePath();
        current.proposedName = QFileInfo(chosen).fileName();
    }
}

std::optional<QString> QtPrompter::password(const QString& line) {
    TPassInDlg dialog(line, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.enteredText();
}

std::optional<QFont> QtPrompter::font(const QFont& initial, const QString& title) {
    // Only what a stored font can keep: scalable faces, four styles, whole points.
    SchriftDlg dialog(initial, title, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.schrift();
}

std::optional<QColor> QtPrompter::colour(const QColor& initial, const QString& title) {
    // Only the solid colours the exposé can name; no free colour picker.
    FarbWahlDlg dialog(initial, title, parentWidget());
    // An invalid colour from the dialog counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || !dialog.farbe().isValid())
        return std::nullopt;
    return dialog.farbe();
}
