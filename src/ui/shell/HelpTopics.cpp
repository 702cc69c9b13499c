/*
 * Maps help topic names to pages of the HTML manual stored in the resources under ":/help". The
 * anchor table is built once, on first use, by scanning every page for id and name attributes.
 * `keywordFor` trims and lowercases a topic and turns numeric contexts into keywords. `exists` and
 * `urlFor` both go through `keywordFor` and the anchor table. An unknown topic leads to
 * "index.html".
 */
#include "ui/shell/HelpTopics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Numeric contexts that message boxes and dialogs carry.
const QMap<QString, QString>& numericContexts() {
    // Several contexts may share one keyword, as 312 and 313 both do. The keys are strings because
    // `keywordFor` looks up the trimmed text.
    static const QMap<QString, QString> map = {
        {QStringLiteral("86"), QStringLiteral("fachliste")},
        {QStringLiteral("310"), QStringLiteral("textbauedit")},
        {QStringLiteral("311"), QStringLiteral("textbauloeschen")},
        {QStringLiteral("312"), QStringLiteral("textbauerstellen")},
        {QStringLiteral("313"), QStringLiteral("textbauerstellen")},
        {QStringLiteral("316"), QStringLiteral("passwortbeenden")},
        {QStringLiteral("318"), QStringLiteral("backupordner")},
        {QStringLiteral("326"), QStringLiteral("klassenlisteeingeben")},
    };
    return map;
}

} // namespace

namespace HelpTopics {

const QMap<QString, QString>& anchors() {
    // The table is filled in a lambda at the first call, and later calls reuse it. A page that
    // cannot be opened is skipped.
    static const QMap<QString, QString> map = [] {
        QMap<QString, QString> found;
        // The pattern matches id="..." or name="..." with double quotes only.
        static const QRegularExpression anchor(QStringLiteral("\\b(?:id|name)=\"([^\"]+)\""));
        const QDir dir(QStringLiteral(":/help"));
        // With no explicit sort, the directory's default name order applies. Combined with the
        // `contains` check, this means a duplicate anchor belongs to the first page in that order.
        for (const QString& page : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QFile file(dir.filePath(page));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString html = QString::fromUtf8(file.readAll());
            auto it = anchor.globalMatch(html);
            while (it.hasNext()) {
                // Anchors are stored exactly as written, but `keywordFor` lowercases, so an anchor
                // with capital letters is never found by topic.
                const QString name = it.next().captured(1);
                if (!found.contains(name))
                    found.insert(name, page);
            }
        }
        return found;
    }();
    return map;
}

QString keywordFor(const QString& topic) {
    // For example, " 316 " becomes "316" and then "passwortbeenden", while "Fachliste" becomes
    // "fachliste" and stays that way.
    const QString key = topic.trimmed().toLower();
    return numericContexts().value(key, key);
}

bool exists(const QString& topic) {
    return anchors().contains(keywordFor(topic));
}

QUrl urlFor(const QString& topic) {
    const QString keyword = keywordFor(topic);
    const QString page = anchors().value(keyword);
    // An empty page means the keyword has no anchor, so the contents page is used instead.
    if (page.isEmpty())
        return QUrl(QStringLiteral("qrc:/help/index.html"));
    QUrl url(QStringLiteral("qrc:/help/") + page);
    // The fragment is the normalized keyword, for example "#passwortbeenden" for topic "316".
    url.setFragment(keyword);
    return url;
}

} // namespace HelpTopics
