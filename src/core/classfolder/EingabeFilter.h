#pragma once
// What the entry fields of a pupil refuse as it is typed or pasted: the
// separators "<", ">" and "|" (the script editor and the print fitting use
// them) and every character that Windows-1252 cannot store.

#include <QString>

namespace EingabeFilter {

// True when `c` may be typed into a text, grade or course field.
bool erlaubt(QChar c);

// `text` without the refused characters; those go, each once, into
// *abgelehnt when given.
QString filtern(const QString& text, QString* abgelehnt = nullptr);

// The short status-line note naming the refused characters.
QString hinweis(const QString& abgelehnt);

} // namespace EingabeFilter
