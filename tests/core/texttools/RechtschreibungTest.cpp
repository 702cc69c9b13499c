// How texts fall apart into words for the spelling check, and how a word
// is replaced.
#include "core/texttools/Rechtschreibung.h"

#include <gtest/gtest.h>

namespace {

using Rechtschreibung::erstesUnbekanntesWort;
using Rechtschreibung::unbekannteWoerter;
using Rechtschreibung::wortErsetzen;

TEST(Rechtschreibung, WordsEndAtBlanksAndTheEightMarks) {
    const Woerterbuch leer;
    struct Fall {
        const char* text;
        QStringList woerter;
    };
    const std::vector<Fall> faelle = {
        {"Toll!", {"Toll"}},
        {"Er liest, schreibt; rechnet: gut? ja.",
         {"Er", "liest", "schreibt", "rechnet", "gut", "ja"}},
        {"(auch) \"so\"", {"(auch", "so"}},
        {"Lese-Rechtschreib-Schwäche", {"Lese-Rechtschreib-Schwäche"}},
        {"gut\r\nAnna", {"gutAnna"}},
        {"gut\nAnna", {"gutAnna"}},
        {"gut.\r\nAnna", {"gut", "Anna"}},
        {"  ..  ", {}},
        {"", {}},
        {"Note 3,5", {"Note", "3", "5"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(unbekannteWoerter(QString::fromUtf8(f.text), leer), f.woerter) << f.text;
}

TEST(Rechtschreibung, TheFirstUnknownWordWithItsPlace) {
    const Woerterbuch w({QStringLiteral("Anna"), QStringLiteral("ist"), QStringLiteral("gut")});
    EXPECT_FALSE(erstesUnbekanntesWort(u"Anna ist gut!", w));
    const auto fund = erstesUnbekanntesWort(u"Anna ist gut!  Sehr gut.", w);
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->wort, QStringLiteral("Sehr"));
    EXPECT_EQ(fund->start, 15);
    // A word joined over a line break starts where its first part starts.
    const auto joined = erstesUnbekanntesWort(u"Anna ist\r\ngut.", w);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->wort, QStringLiteral("istgut"));
    EXPECT_EQ(joined->start, 5);
    // Each unknown word is listed once.
    EXPECT_EQ(unbekannteWoerter(u"Tom ist gut. Tom ist Tom", w),
              (QStringList{QStringLiteral("Tom")}));
}

TEST(Rechtschreibung, ReplacingNeedsADelimiterBehindTheWord) {
    struct Fall {
        const char* text;
        const char* ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"Er ist flesig.", "Er ist fleißig."},
        {"flesig, flesig; flesig: flesig! flesig? \"flesig\" (flesig) flesig ",
         "fleißig, fleißig; fleißig: fleißig! fleißig? \"fleißig\" (fleißig) fleißig "},
        // Also where it ends a longer word ...
        {"Sehrflesig arbeiten", "Sehrfleißig arbeiten"},
        // ... but not before a hyphen nor at the very end.
        {"flesig-sein ist flesig", "flesig-sein ist flesig"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(wortErsetzen(QString::fromUtf8(f.text), QStringLiteral("flesig"),
                               QStringLiteral("fleißig")),
                  QString::fromUtf8(f.ergebnis))
            << f.text;
}

} // namespace
