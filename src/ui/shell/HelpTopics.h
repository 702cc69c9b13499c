#pragma once
// Where a help topic lives in the HTML manual (":/help/*.html"). Every topic
// keyword is an anchor (id="...") on one of the pages; numeric help contexts
// of message boxes map to keywords.

#include <QMap>
#include <QString>
#include <QUrl>

namespace HelpTopics {

// "qrc:/help/<page>.html#<topic>", or the contents page when the topic is unknown.
QUrl urlFor(const QString& topic);

// True when some page carries the anchor.
bool exists(const QString& topic);

// Keyword of a numeric context ("316" -> "passwortbeenden"); other topics unchanged.
QString keywordFor(const QString& topic);

// Every anchor of the manual and the page that holds it.
const QMap<QString, QString>& anchors();

inline constexpr const char* kContents = "inhalt";
inline constexpr const char* kUsingHelp = "hilfeverwenden";

} // namespace HelpTopics
