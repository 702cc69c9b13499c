/*
 * Zensurtext turns a stored grade into the text shown in words mode (Worte) or digits mode
 * (Ziffern). ausschreiben writes abbreviations out in full. A table-driven parameterised test
 * covers the rules per mode, the codes both modes share, and the fallback. The Zensurfeld test
 * checks that converting a kept value again returns it unchanged.
 */
#include "core/common/Zensurtext.h"

#include <gtest/gtest.h>

struct ZensurCase {
    const char* stored;
    ZensurModus modus;
    bool ausschreiben;
    const char* shown;
};

// googletest calls this to name a failing parameter in its output.
void PrintTo(const ZensurCase& c, std::ostream* os) {
    *os << '"' << c.stored << (c.modus == ZensurModus::Worte ? "\" Worte" : "\" Ziffern")
        << (c.ausschreiben ? " ausgeschrieben" : "");
}

class ZensurtextTable : public testing::TestWithParam<ZensurCase> {};

TEST_P(ZensurtextTable, ShowsTheStoredGrade) {
    const ZensurCase& c = GetParam();
    EXPECT_EQ(Zensurtext(QString::fromUtf8(c.stored), c.modus, c.ausschreiben),
              QString::fromUtf8(c.shown));
}

constexpr auto W = ZensurModus::Worte;
constexpr auto Z = ZensurModus::Ziffern;

// " 6 " matches once trimmed, and digits appear right-aligned in three places ("  3"). When no
// rule matches, the original untrimmed text comes back, e.g. " 2-3 ".
INSTANTIATE_TEST_SUITE_P(
    AllRules, ZensurtextTable,
    testing::Values(
        // words mode
        ZensurCase{"1", W, false, "sehr gut"}, ZensurCase{"3", W, false, "befriedigend"},
        ZensurCase{" 6 ", W, false, "ungenügend"}, ZensurCase{"nt", W, false, "nicht teilgenommen"},
        ZensurCase{"n. e.", W, false, "nicht erteilt"},
        ZensurCase{"befriedigend", W, false, "befriedigend"},
        // digits mode
        ZensurCase{"befriedigend", Z, false, "  3"}, ZensurCase{"2", Z, false, "  2"},
        ZensurCase{"sehr gut", Z, false, "  1"}, ZensurCase{"nt", Z, false, " n. t."},
        ZensurCase{"nicht erteilt", Z, false, " n. e."},
        ZensurCase{"n. t.", Z, false, "n. t."}, // no rule: shown unchanged
        ZensurCase{"n. t.", Z, true, "nicht teilgenommen"},
        ZensurCase{"ne", Z, true, "nicht erteilt"},
        // both modes
        ZensurCase{"0", W, false, " n. e."}, ZensurCase{"0", Z, true, " n. e."},
        ZensurCase{"7", W, false, " n. t."}, ZensurCase{"[", W, false, "[kein Druck]"},
        ZensurCase{"9", Z, false, "[kein Druck]"}, ZensurCase{"/", Z, false, "/Linie/"},
        ZensurCase{"8", W, false, "/Linie/"},
        // no rule matches: the untrimmed text
        ZensurCase{" 2-3 ", W, false, " 2-3 "}, ZensurCase{"", W, false, ""},
        ZensurCase{"GUT", Z, false, "GUT"}));

// What a grade field keeps: converted once, and a kept grade converts to
// itself, so showing it again never changes it ("0" stays " n. e." in words
// mode instead of turning into "nicht erteilt" on the second showing).
TEST(Zensurfeld, ConvertsOnceAndKeepsWhatItProduced) {
    struct Row {
        const char* typed;
        bool words;
        const char* kept;
    };
    const Row rows[] = {
        {"0", true, " n. e."},
        {"7", true, " n. t."},
        {"0", false, " n. e."},
        {"7", false, " n. t."},
        {"ne", true, "nicht erteilt"},
        {"n. t.", true, "nicht teilgenommen"},
        {"nt", false, " n. t."},
        {"2", true, "gut"},
        {"gut", false, "  2"},
        {"8", true, "/Linie/"},
        {"[", false, "[kein Druck]"},
        {"Bem.", true, "Bem."},
        {"", true, ""},
    };
    for (const Row& row : rows) {
        const QString kept = Zensurfeld(QString::fromUtf8(row.typed), row.words);
        EXPECT_EQ(kept, QString::fromUtf8(row.kept)) << row.typed << " " << row.words;
        // A second conversion must be a fixed point: e.g. "2" in words mode becomes "gut", and
        // "gut" stays "gut".
        EXPECT_EQ(Zensurfeld(kept, row.words), kept) << row.typed << " " << row.words;
    }
}
