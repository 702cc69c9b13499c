#pragma once
// The word rules of the spelling check: how a text falls apart into words,
// which word is the first one the word list does not know, and how a word
// is replaced in a text.
//
// A word is a run of characters between delimiters: the blank and the marks
// . , ! ? ; : ) and the double quote. Line breaks (CR, LF) are dropped
// before the text is cut, so a line break between two words without a
// blank joins them into one word. Everything else belongs to the word: a
// hyphen, an opening parenthesis, a digit.

#include "core/texttools/Woerterbuch.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Rechtschreibung {

// The blank and the eight marks that end a word.
bool istTrenner(QChar c);

struct Wortstelle {
    QString wort;
    qsizetype start = 0; // index of the word's first character in the text
    bool operator==(const Wortstelle&) const = default;
};

// The first word of `text` that `woerterbuch` does not hold, or nothing.
std::optional<Wortstelle> erstesUnbekanntesWort(QStringView text, const Woerterbuch& woerterbuch);

// Every word of `text` that `woerterbuch` does not hold, each once, in the
// order of their first appearance.
QStringList unbekannteWoerter(QStringView text, const Woerterbuch& woerterbuch);

// "&Ersetzen": every occurrence of `wort` followed by a delimiter becomes
// `ersatz` followed by that delimiter (also where `wort` ends a longer word;
// not before a hyphen nor at the very end of the text), delimiter by
// delimiter with ReplaceAll.
QString wortErsetzen(const QString& text, const QString& wort, const QString& ersatz);

} // namespace Rechtschreibung
