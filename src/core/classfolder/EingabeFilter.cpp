/*
 * Filters typed or pasted text one UTF-16 unit at a time. erlaubt judges a single unit, filtern
 * keeps the allowed ones and gathers the refused characters, and hinweis turns that gathered
 * string into a status-line note. The string from filtern is the expected input of hinweis.
 */
#include "core/classfolder/EingabeFilter.h"

#include "core/common/Cp1252.h"

namespace EingabeFilter {

bool erlaubt(QChar c) {
    if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|'))
        return false;
    // A line break typed into a text box arrives as a paragraph separator.
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
        return true;
    // The separators returned true above because this check alone would refuse them.
    return Cp1252::canEncode(c);
}

QString filtern(const QString& text, QString* abgelehnt) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (erlaubt(c)) {
            ergebnis.append(c);
            continue;
        }
        QString zeichen(c);
        // Keep a surrogate pair together, so the note names the real character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            zeichen.append(text.at(++i));
        // The contains check runs on the flat string, so a repeated character, pair or single
        // unit, is recorded once.
        if (abgelehnt && !abgelehnt->contains(zeichen))
            abgelehnt->append(zeichen);
    }
    return ergebnis;
}

QString hinweis(const QString& abgelehnt) {
    QString liste;
    for (qsizetype i = 0; i < abgelehnt.size(); ++i) {
        QString zeichen(abgelehnt.at(i));
        // A stored surrogate pair is rejoined so it is quoted as one character; a lone high
        // surrogate at the end is quoted alone.
        if (abgelehnt.at(i).isHighSurrogate() && i + 1 < abgelehnt.size())
            zeichen.append(abgelehnt.at(++i));
        if (!liste.isEmpty())
            liste += QStringLiteral(" ");
        liste += QStringLiteral("„") + zeichen + QStringLiteral("“");
    }
    return QStringLiteral("Nicht erlaubte Zeichen wurden nicht übernommen: ") + liste;
}

} // namespace EingabeFilter
