/*
 * Checks the string helpers that fill in and tidy sentence texts, mostly through tables of inputs
 * and expected outputs. The substitution helpers are also compared with slow reference versions
 * defined here: literalReplaceAll searches again from the start after every step, and literalApply
 * builds the whole name-and-pronoun exchange from it plus CleanFirstName. Random texts come from
 * generators with fixed seeds, so a failing input repeats on every run and is printed in the
 * assertion message. Cases where the reference gives up are skipped in one test, counted, and
 * required to stay few.
 */
#include "core/textblocks/TextFunctions.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include <chrono>
#include <optional>

namespace {

// One table row for the single-argument functions: the input and the expected output as UTF-16
// literals, turned into QString through S at the point of use.
struct Case {
    const char16_t* input;
    const char16_t* expected;
};

// Builds a QString from a null-terminated UTF-16 literal, so rows with umlauts, ß or CR LF need no
// conversion at each use.
QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}

// ReplaceAll written the obvious way: search again from the start after
// every replacement. Gives up (nullopt) where that would not finish soon.
std::optional<QString> literalReplaceAll(QString text, const QString& search,
                                         const QString& replacement) {
    // An empty search would match everywhere, and a text shorter than the search cannot contain
    // it; the text comes back unchanged, as the ReplaceAll table further down expects.
    if (search.isEmpty() || text.size() < search.size())
        return text;
    // A replacement that contains the search, or is contained in it, can recreate a match after
    // every step ("a" to "aa" never ends), so the text is returned as given. An empty replacement
    // is exempt because every string contains the empty string.
    if (!replacement.isEmpty() && (search.contains(replacement) || replacement.contains(search)))
        return text;
    // Two caps bound the work: at most 5000 replacements, and the loop stops once the text reaches
    // 5000 characters, which catches rules that keep growing. Leaving the loop by either cap falls
    // through to nullopt.
    for (int steps = 0; steps < 5000 && text.size() < 5000; ++steps) {
        // Each round searches from index 0, so a match formed across the seam of the previous
        // replacement is found: "aab" with "ab" to "ba" gives "aba", then "baa".
        const qsizetype at = text.indexOf(search);
        if (at < 0)
            return text;
        text.replace(at, search.size(), replacement);
    }
    // Only reached when a cap stopped the loop; callers read nullopt as "no expected value for
    // this case".
    return std::nullopt;
}

QString randomText(QRandomGenerator& random, const QString& alphabet, int maxLength) {
    // bounded(maxLength + 1) yields 0 to maxLength, so empty strings occur and exercise the
    // empty-search and empty-text branches.
    const int length = random.bounded(maxLength + 1);
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(alphabet[random.bounded(int(alphabet.size()))]);
    return text;
}

} // namespace

// ---------------------------------------------------------------- ReplaceAll

TEST(ReplaceAll, ReplacesEveryOccurrenceSearchingAgainFromTheStart) {
    struct Row {
        const char16_t* text;
        const char16_t* search;
        const char16_t* replacement;
        const char16_t* expected;
    };
    // Worked example for the "abab" row, each step searching from the start: "abab" becomes
    // "baab", then "baba", then "bbaa", which holds no "ab".
    const Row rows[] = {
        {u"Klasse 3a", u"Klasse", u"", u" 3a"},
        {u"Kl. 4b", u"Kl.", u"", u" 4b"},
        {u"Anna hilft gern. Anna liest.", u"Anna", u"#", u"# hilft gern. # liest."},
        // Deleting joins the neighbours into a new occurrence, which goes too.
        {u"KlaKlassesse", u"Klasse", u"", u""},
        {u"KlaKlaKlassessesse!", u"Klasse", u"", u"!"},
        // Occurrences sharing a blank: after " er " became " sie ", the
        // following " er " begins at its last blank.
        {u"und er er er.", u" er ", u" sie ", u"und sie sie er."},
        {u"und er er er ", u" er ", u" sie ", u"und sie sie sie "},
        // A replacement that forms an occurrence with the text before it.
        {u"aab", u"ab", u"ba", u"baa"},
        {u"abab", u"ab", u"ba", u"bbaa"},
        {u"nothing here", u"xyz", u"abc", u"nothing here"},
        {u"", u"a", u"b", u""},
    };
    // Every row is checked even after a failure; the message names text and search so the failing
    // row can be found.
    for (const Row& row : rows) {
        EXPECT_EQ(ReplaceAll(S(row.text), S(row.search), S(row.replacement)), S(row.expected))
            << "text: " << S(row.text).toStdString() << " search: " << S(row.search).toStdString();
    }
}

TEST(ReplaceAll, LeavesTheTextAloneWhenTheRuleCouldLoopOrHasNothingToDo) {
    struct Row {
        const char16_t* text;
        const char16_t* search;
        const char16_t* replacement;
    };
    // Each row hits one of the exits that literalReplaceAll also takes; the last one is caught
    // because the replacement contains the search, although the text would need only one step.
    const Row rows[] = {
        {u"aaaa", u"a", u"aa"},      // replacement contains the search
        {u"aaaa", u"aa", u"a"},      // search contains the replacement
        {u"Anna", u"Anna", u"Anna"}, // equal
        {u"Anna", u"", u"#"},        // empty search
        {u"Ann", u"Anna", u"#"},     // text shorter than the search
        {u"Annas Heft", u"Anna", u"#Anna"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReplaceAll(S(row.text), S(row.search), S(row.replacement)), S(row.text));
}

TEST(ReplaceAll, StopsARuleThatWouldGrowWithoutEndAndKeepsTheText) {
    // "ab" -> "bba" doubles the b's for every a in front: 2^60 characters.
    const QString text = QString(60, QLatin1Char('a')) + QLatin1Char('b');
    const auto started = std::chrono::steady_clock::now();
    // Each "a" in front of the "b" doubles the b's, so ReplaceAll is expected to give up and hand
    // back the original text rather than a partly replaced one.
    EXPECT_EQ(ReplaceAll(text, QStringLiteral("ab"), QStringLiteral("bba")), text);
    // Not a speed measurement: only that the call came back at all.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST(ReplaceAll, EqualsTheLiteralAlgorithmOnRandomTexts) {
    // Differential test: 40000 random triples over a four-character alphabet that includes a
    // blank, compared with the reference; short strings make overlapping and cascading matches
    // frequent.
    QRandomGenerator random(20240611);
    const QString alphabet = QStringLiteral("ab e");
    int compared = 0;
    for (int i = 0; i < 40000; ++i) {
        const QString text = randomText(random, alphabet, 24);
        QString search = randomText(random, alphabet, 4);
        const QString replacement = randomText(random, alphabet, 4);
        const std::optional<QString> expected = literalReplaceAll(text, search, replacement);
        // Only triples where the reference hit a cap are skipped; empty searches and looping rules
        // are still compared, since the reference returns the text for them.
        if (!expected)
            continue;
        ++compared;
        ASSERT_EQ(ReplaceAll(text, search, replacement), *expected)
            << "text \"" << text.toStdString() << "\" search \"" << search.toStdString()
            << "\" replacement \"" << replacement.toStdString() << "\"";
    }
    // Keeps the comparison from becoming vacuous: at least 30000 of the 40000 triples must have
    // had an expected value.
    EXPECT_GT(compared, 30000);
}

// Same comparison for pronoun-like rules on sentences of 0 to 11 words, each followed by one blank
// or, one time in four, two blanks, so single blanks shared by neighbours and double blanks both
// occur.
TEST(ReplaceAll, EqualsTheLiteralAlgorithmForThePronounRowsOnRandomSentences) {
    QRandomGenerator random(7);
    const QStringList words = {QStringLiteral("er"),     QStringLiteral("sie"),
                               QStringLiteral("Er"),     QStringLiteral("Sie"),
                               QStringLiteral("ihr"),    QStringLiteral("sein"),
                               QStringLiteral("ihm"),    QStringLiteral("seine"),
                               QStringLiteral("\uE002"), QStringLiteral("liest")};
    // Includes rules that swap forms both ways, a mark exchanged with a blank-wrapped character
    // and back, and deletions of "er" and of every blank.
    const std::pair<const char16_t*, const char16_t*> rules[] = {
        {u" er ", u" sie "},   {u" sie ", u" er "},  {u"Er ", u"Sie "},
        {u" ihr ", u" sein "}, {u" ihm ", u" ihr "}, {u" \uE002 ", u"."},
        {u".", u" \uE002 "},   {u"er", u""},         {u" ", u""},
    };
    for (int i = 0; i < 5000; ++i) {
        QString text;
        const int count = random.bounded(12);
        for (int w = 0; w < count; ++w) {
            text += words[random.bounded(int(words.size()))];
            text += random.bounded(4) == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
        }
        // Each rule is applied on its own to the same generated text, not one after another.
        for (const auto& [search, replacement] : rules) {
            const auto expected = literalReplaceAll(text, S(search), S(replacement));
            // Unlike the alphabet test, a reference that gives up fails here instead of being
            // skipped: every rule must finish on these texts.
            ASSERT_TRUE(expected.has_value());
            ASSERT_EQ(ReplaceAll(text, S(search), S(replacement)), *expected) << text.toStdString();
        }
    }
}

TEST(ReplaceAll, HandlesLongTextsWithManyCascadingReplacements) {
    // 2000 nested "Klasse" fall away one into the other.
    QString text;
    // The text is 2000 "Kla", one "Klasse", then 2000 "sse". Deleting the middle "Klasse" joins
    // the last "Kla" and the first "sse" into a new one, so 2001 deletions empty everything but
    // the appended "3a".
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("Kla");
    text += QStringLiteral("Klasse");
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("sse");
    EXPECT_EQ(ReplaceAll(text + QStringLiteral("3a"), QStringLiteral("Klasse"), QString()),
              QStringLiteral("3a"));
}

// ----------------------------------------------------------- CleanFirstName

TEST(CleanFirstName, LeavesOutNicknamesInParenthesesAndCollapsesBlanks) {
    // Rows show that a "(" ... ")" pair goes with the blanks around it, remaining blank runs
    // shrink to one and leading blanks are dropped; a pair counts only with "(" before ")".
    const Case cases[] = {
        {u"Johannes (Hannes)", u"Johannes"},
        {u"(Hannes) Johannes", u"Johannes"},
        {u"Anna  (Anni)  Lena", u"Anna Lena"},
        {u"Anna Lena", u"Anna Lena"},
        {u"Max (M) (Maxi)", u"Max"},
        // Only three pairs are removed.
        {u"A (1) (2) (3) (4)", u"A (4)"},
        // ")" before "(" is no pair.
        {u"Max) (", u"Max) ("},
        {u"  Lena", u"Lena"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanFirstName(S(c.input)), S(c.expected)) << S(c.input).toStdString();
}

// ----------------------------------------------------------- CollapseSpaces

TEST(CollapseSpaces, DropsLeadingBlanksRunsAndBlanksAfterLineBreaks) {
    // Rows show runs of blanks becoming one blank, blanks at the start or after LF being dropped,
    // but a text of blanks only keeping one; a trailing blank stays and tabs are not touched.
    const Case cases[] = {
        {u"", u""},
        {u" ", u" "},
        {u"  ", u" "},
        {u"     ", u" "},
        {u" a", u"a"},
        {u"   Er  liest   gern ", u"Er liest gern "},
        {u"a   ", u"a "},
        {u"Gut.\r\n Er", u"Gut.\r\nEr"},
        {u"Gut.\r\n   Er", u"Gut.\r\nEr"},
        {u"Gut.\n  Er", u"Gut.\nEr"},
        {u"a\tb", u"a\tb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollapseSpaces(S(c.input)), S(c.expected)) << S(c.input).toStdString();
}

// ----------------------------------------------------- NormalizePunctuation

TEST(NormalizePunctuation, SpacesMarksAndCapitalisesSentenceStarts) {
    // The "z.B." row shows both rules meeting: a blank goes in after each full stop, and the word
    // after the second one is capitalised because a letter stands before the mark. Semicolon and
    // colon get a blank but start no sentence, as the "a;b:c" row shows.
    const Case cases[] = {
        {u"Gut.er", u"Gut. Er"},
        {u"Gut.  er", u"Gut. Er"},
        {u"Note 3,5 erreicht", u"Note 3, 5 erreicht"},
        {u"Er liest z.B. gern", u"Er liest z. B. Gern"},
        {u"3,5", u"3,5"},
        // A mark among the last two characters gets no blank.
        {u"gut.e", u"Gut.e"},
        {u"Prima!weiter so", u"Prima! Weiter so"},
        {u"Wirklich?ja", u"Wirklich? Ja"},
        {u"Er liest(gern)und viel", u"Er liest(gern) und viel"},
        {u"a;b:c ok", u"A; b: c ok"},
        // Umlauts follow the same rule; "ß" has no capital.
        {u"Sie ist müde.über alles", u"Sie ist müde. Über alles"},
        {u"Gut. ßx", u"Gut. ßx"},
        // Only after a word: a number before the mark starts no sentence.
        {u"Platz 1. und 2. auch", u"Platz 1. und 2. auch"},
        // The very last character is never capitalised.
        {u"Gut. e", u"Gut. e"},
        {u"Gut. er", u"Gut. Er"},
        // Line breaks after a word start a new sentence, CR LF or LF.
        {u"er liest gern\r\nund viel", u"Er liest gern\r\nUnd viel"},
        {u"er liest gern\nund viel", u"Er liest gern\nUnd viel"},
        {u"er liest gern\r\n und viel", u"Er liest gern\r\nUnd viel"},
        // The first character only when the text is longer than 3.
        {u"abc", u"abc"},
        {u"anna", u"Anna"},
        {u"äpfel", u"Äpfel"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizePunctuation(S(c.input)), S(c.expected)) << S(c.input).toStdString();
}

// A second pass must find every mark already followed by a blank and every sentence start already
// capitalised, so it changes nothing.
TEST(NormalizePunctuation, IsStableWhenAppliedAgain) {
    const char16_t* texts[] = {u"Gut.er liest z.B. gern,und schnell.ja", u"Note 3,5 erreicht",
                               u"(gut)und!schön?ja"};
    for (const char16_t* text : texts) {
        const QString once = NormalizePunctuation(S(text));
        EXPECT_EQ(NormalizePunctuation(once), once);
    }
}

// -------------------------------------------------------- EnsureSentenceEnd

TEST(EnsureSentenceEnd, AppendsAFullStopUnlessTheTextEndsAlready) {
    // Rows show blanks and line breaks trimmed before the check; a closing parenthesis counts as
    // an end, a closing quote does not. A text wrapped in slashes ends the sentence only when it
    // is the form-field phrase, matched in either letter case; "/Linie/" still gets a full stop.
    const Case cases[] = {
        {u"Gut", u"Gut."},
        {u"  Er liest gern  ", u"Er liest gern."},
        {u"Gut\r\n", u"Gut."},
        {u"Gut.", u"Gut."},
        {u"Gut!", u"Gut!"},
        {u"Gut?", u"Gut?"},
        {u"Gut;", u"Gut;"},
        {u"Gut,", u"Gut,"},
        {u"Gut:", u"Gut:"},
        {u"Gut -", u"Gut -"},
        {u"(gut)", u"(gut)"},
        {u"\"gut\"", u"\"gut\"."},
        {u"/Feld in Formular entwerten/", u"/Feld in Formular entwerten/"},
        {u" /FELD in formular Entwerten/ ", u"/FELD in formular Entwerten/"},
        {u"/Linie/", u"/Linie/."},
        {u"", u""},
        {u"   ", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnsureSentenceEnd(S(c.input)), S(c.expected)) << S(c.input).toStdString();
}

// ------------------------------------------------------ ApplyNameAndPronouns

namespace {
// Row for ApplyNameAndPronouns: the template text, the first name as typed, whether the pupil is a
// girl, and the expected text.
struct PupilCase {
    const char16_t* text;
    const char16_t* firstName;
    bool girl;
    const char16_t* expected;
};
} // namespace

TEST(ApplyNameAndPronouns, WritesNameAndPronounsForThePupil) {
    // The row with a nickname in parentheses shows that the name goes through CleanFirstName
    // before it is written, and that "#s" is handled before "#".
    const PupilCase cases[] = {
        {u"# ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.", u"Anna", true,
         u"Anna ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber."},
        {u"# ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber.", u"Klaus", false,
         u"Klaus ist fleißig. Er arbeitet gern, und seine Hefte sind sauber."},
        // Genitive: names ending in s or x take no further "s".
        {u"#s Mitarbeit", u"Klaus", false, u"Klaus Mitarbeit"},
        {u"#s Mitarbeit", u"Max", false, u"Max Mitarbeit"},
        {u"#s Mitarbeit", u"Anna", true, u"Annas Mitarbeit"},
        {u"#s Mitarbeit und #", u"Johannes (Hannes)", false, u"Johannes Mitarbeit und Johannes"},
        // For a boy " ihr " is always "sein", also where it is a dative.
        {u"Wir helfen ihr gern.", u"Klaus", false, u"Wir helfen sein gern."},
        {u"Wir helfen ihm gern.", u"Anna", true, u"Wir helfen ihr gern."},
        {u"Wir loben ihn.", u"Anna", true, u"Wir loben sie."},
        {u"Ihm fällt es leicht. Ihn freut das.", u"Anna", true,
         u"Ihr fällt es leicht. Sie freut das."},
        // A pronoun at the very end needs a mark after it.
        {u"Das schafft er", u"Anna", true, u"Das schafft er"},
        {u"Das schafft er.", u"Anna", true, u"Das schafft sie."},
        // Small letters at the very start have no blank in front.
        {u"er liest gern.", u"Anna", true, u"er liest gern."},
        // Punctuation on either side counts as a boundary.
        {u"Alle (auch er) \"er\"/sie; er!", u"Anna", true, u"Alle (auch sie) \"sie\"/sie; sie!"},
        {u"Er, sein Freund und er: gut?", u"Anna", true, u"Sie, ihr Freund und sie: gut?"},
        // Neighbouring pronouns share their blanks.
        {u"Und er er er.", u"Anna", true, u"Und sie sie sie."},
        // Compounds.
        {u"Sie tut es ihretwegen und Ihresgleichen hilft.", u"Klaus", false,
         u"Er tut es seinetwegen und Seinesgleichen hilft."},
        {u"Er tut es seinerseits gern.", u"Anna", true, u"Sie tut es ihrerseits gern."},
        // Pronouns inside longer words stay.
        {u"Er erzählt seinen Eltern vom Seiltanz.", u"Anna", true,
         u"Sie erzählt ihren Eltern vom Seiltanz."},
        // Texts that merely look like the exchange's inner codes stay as written.
        {u"Er zahlt $1 und $2 .", u"Anna", true, u"Sie zahlt $1 und $2 ."},
        // Without a name there is nothing to write: the placeholders stay.
        {u"# liest. #s Heft", u"", true, u"# liest. #s Heft"},
        // A name containing "#" is not written in (it would never end).
        {u"# liest.", u"A#b", false, u"# liest."},
        {u"", u"Anna", true, u""},
    };
    for (const PupilCase& c : cases) {
        EXPECT_EQ(ApplyNameAndPronouns(S(c.text), S(c.firstName), c.girl), S(c.expected))
            << S(c.text).toStdString();
    }
}

// After one pass no "#" remains and every pronoun is already in the target gender, so a second
// pass for the same pupil must change nothing. The names include one with a nickname and one with
// a blank.
TEST(ApplyNameAndPronouns, AppliedTwiceForTheSamePupilStaysTheSame) {
    const char16_t* texts[] = {
        u"# ist fleißig. Er arbeitet gern, und seine Hefte sind sauber.",
        u"#s Heft ist ordentlich; ihm gelingt viel. Ihn interessiert alles (ihr auch).",
        u"Seinetwegen und ihretwegen: er, sie, sein, ihr, seine, ihre!",
        u"Und er er er sie sie Sie Er Ihm Ihn.",
    };
    const char16_t* names[] = {u"Anna", u"Klaus", u"Max (Maxi)", u"Anna Lena"};
    for (const char16_t* text : texts) {
        for (const char16_t* name : names) {
            for (const bool girl : {true, false}) {
                const QString once = ApplyNameAndPronouns(S(text), S(name), girl);
                EXPECT_EQ(ApplyNameAndPronouns(once, S(name), girl), once)
                    << S(text).toStdString() << " / " << S(name).toStdString();
            }
        }
    }
}

// Round trip from girl to boy and back over possessives, compounds and "sie" as an object, which
// becomes "er"; using the same name keeps the name itself untouched.
TEST(ApplyNameAndPronouns, AGirlsTextTurnedIntoABoysAndBackIsTheSame) {
    const QString girlsText = QStringLiteral(
        "Anna ist fleißig. Sie arbeitet gern, und ihre Hefte sind sauber. Ihr Ordner ist "
        "vollständig; mit ihrem Banknachbarn und ihren Freundinnen versteht sie sich gut. Die "
        "Klasse mag sie (und ihresgleichen). Ihre Schrift ist ihrerseits gut.");
    const QString boysText = ApplyNameAndPronouns(girlsText, QStringLiteral("Anna"), false);
    EXPECT_EQ(boysText,
              QStringLiteral(
                  "Anna ist fleißig. Er arbeitet gern, und seine Hefte sind sauber. Sein Ordner "
                  "ist vollständig; mit seinem Banknachbarn und seinen Freundinnen versteht er "
                  "sich gut. Die Klasse mag er (und seinesgleichen). Seine Schrift ist "
                  "seinerseits gut."));
    EXPECT_EQ(ApplyNameAndPronouns(boysText, QStringLiteral("Anna"), true), girlsText);
}

TEST(ApplyNameAndPronouns, ABoysDativeAndAccusativeDoNotComeBackFromAGirlsText) {
    // "ihm" and "ihn" become the girl's "ihr" and "sie", which a boy reads as
    // "sein" and "er": the exchange is only reversible from the girl's side.
    const QString boysText = QStringLiteral("Wir helfen ihm und loben ihn.");
    const QString girlsText = ApplyNameAndPronouns(boysText, QStringLiteral("Anna"), true);
    EXPECT_EQ(girlsText, QStringLiteral("Wir helfen ihr und loben sie."));
    EXPECT_EQ(ApplyNameAndPronouns(girlsText, QStringLiteral("Klaus"), false),
              QStringLiteral("Wir helfen sein und loben er."));
}

TEST(ApplyNameAndPronouns, TheGenitiveIsWrittenBeforeThePlainPlaceholder) {
    // Writing "#" first would give "Klauss".
    const QString text = QStringLiteral("#s Heft");
    EXPECT_EQ(ApplyNameAndPronouns(text, QStringLiteral("Klaus"), false),
              QStringLiteral("Klaus Heft"));
    // Shows the failure directly: replacing plain "#" first leaves the "s" of "#s" behind a name
    // that already ends in s.
    EXPECT_EQ(ReplaceAll(text, QStringLiteral("#"), QStringLiteral("Klaus")),
              QStringLiteral("Klauss Heft"));
}

namespace {

// The substitution step by step as it is defined: every step a ReplaceAll
// that searches again from the start, with the protection codes " $1 " ...
// (texts with "$" differ on purpose: the real codes cannot occur in a text).
QString literalApply(const QString& text, const QString& firstName, bool girl) {
    // value() throws when the reference gives up, which fails the calling test instead of skipping
    // the text.
    const auto replaceAll = [](const QString& t, const QString& search, const QString& with) {
        return literalReplaceAll(t, search, with).value();
    };
    // Each row pairs a masculine form with its feminine one: a girl's pass replaces left by right,
    // a boy's right by left. A boy uses only the first 14 rows; the last four map ihm and ihn,
    // whose feminine forms "ihr" and "sie" are already turned back into "sein" and "er" by the
    // first rows.
    static const std::pair<const char16_t*, const char16_t*> pronouns[] = {
        {u" er ", u" sie "},       {u" sein ", u" ihr "},     {u" seine ", u" ihre "},
        {u" seines ", u" ihres "}, {u" seiner ", u" ihrer "}, {u" seinen ", u" ihren "},
        {u" seinem ", u" ihrem "}, {u"Er ", u"Sie "},         {u"Sein ", u"Ihr "},
        {u"Seine ", u"Ihre "},     {u"Seines ", u"Ihres "},   {u"Seiner ", u"Ihrer "},
        {u"Seinen ", u"Ihren "},   {u"Seinem ", u"Ihrem "},   {u" ihm ", u" ihr "},
        {u"Ihm ", u"Ihr "},        {u" ihn ", u" sie "},      {u"Ihn ", u"Sie "},
    };
    // Compounds run after the plain pronouns; every search is delimited by blanks, so " ihr "
    // never matches inside " ihrerseits ".
    static const std::pair<const char16_t*, const char16_t*> compounds[] = {
        {u" seinerseits ", u" ihrerseits "},
        {u"Seinerseits ", u"Ihrerseits "},
        {u" seinetwegen ", u" ihretwegen "},
        {u"Seinetwegen ", u"Ihretwegen "},
        {u" seinesgleichen ", u" ihresgleichen "},
        {u"Seinesgleichen ", u"Ihresgleichen "},
        {u" seinetwillen ", u" ihretwillen "},
        {u"Seinetwillen ", u"Ihretwillen "},
        {u" seinethalben ", u" ihrethalben "},
        {u"Seinethalben ", u"Ihrethalben "},
        {u" seinethalber ", u" ihrethalber "},
        {u"Seinethalber ", u"Ihrethalber "},
        {u" seinesteils ", u" ihresteils "},
        {u"Seinesteils ", u"Ihresteils "},
        {u" seinige ", u" ihrige "},
        {u"Seinige ", u"Ihrige "},
    };
    // Marks and digits are paired by index: mark k becomes a blank, "$", digit k and a blank. For
    // example '"' is index 9, so "\"er\"" becomes " $0 er $0 ", which the " er " row then matches.
    const QString marks = QStringLiteral(",.:!?;()/\"");
    const QString codes = QStringLiteral("1234567890");

    // With an empty name both placeholders stay. A name containing "#" is left out because the
    // reference returns the text unchanged when the replacement contains its search.
    const QString name = CleanFirstName(firstName);
    QString t = text;
    if (!name.isEmpty()) {
        // For a name ending in s or x, "#s" becomes the bare name; other names keep "#s", and the
        // next step writes the name in front of its "s".
        if (t.contains(QStringLiteral("#s")) &&
            (name.endsWith(QLatin1Char('s')) || name.endsWith(QLatin1Char('x'))))
            t = replaceAll(t, QStringLiteral("#s"), name);
        t = replaceAll(t, QStringLiteral("#"), name);
    }
    for (int k = 0; k < 10; ++k)
        t = replaceAll(t, QString(marks[k]), QStringLiteral(" $") + codes[k] + QLatin1Char(' '));
    for (int row = 0; row < (girl ? 18 : 14); ++row) {
        const auto& [boy, girlForm] = pronouns[row];
        t = girl ? replaceAll(t, S(boy), S(girlForm)) : replaceAll(t, S(girlForm), S(boy));
    }
    for (const auto& [boy, girlForm] : compounds)
        t = girl ? replaceAll(t, S(boy), S(girlForm)) : replaceAll(t, S(girlForm), S(boy));
    // The codes are turned back after all pronoun rows, removing the blanks added around each
    // mark: " $2 " becomes "." again.
    for (int k = 0; k < 10; ++k)
        t = replaceAll(t, QStringLiteral(" $") + codes[k] + QLatin1Char(' '), QString(marks[k]));
    return t;
}

} // namespace

// Differential test against literalApply: up to 13 random pieces, each followed by a mark, two
// blanks, one blank or nothing, with names that include an empty one, each text checked for both
// genders.
TEST(ApplyNameAndPronouns, EqualsTheStepByStepDefinitionOnRandomTexts) {
    QRandomGenerator random(4711);
    const QStringList pieces = {
        QStringLiteral("er"),         QStringLiteral("Er"),          QStringLiteral("sie"),
        QStringLiteral("Sie"),        QStringLiteral("ihr"),         QStringLiteral("Ihr"),
        QStringLiteral("ihre"),       QStringLiteral("seine"),       QStringLiteral("Seinem"),
        QStringLiteral("seiner"),     QStringLiteral("ihm"),         QStringLiteral("Ihm"),
        QStringLiteral("ihn"),        QStringLiteral("Ihn"),         QStringLiteral("sein"),
        QStringLiteral("ihrerseits"), QStringLiteral("Seinetwegen"), QStringLiteral("seinige"),
        QStringLiteral("#"),          QStringLiteral("#s"),          QStringLiteral("Anna"),
        QStringLiteral("liest"),      QStringLiteral("x"),           QStringLiteral("\r\n"),
    };
    const QString marks = QStringLiteral(",.:!?;()/\"");
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Klaus"),
                               QStringLiteral("Max (Maxi)"), QStringLiteral("Ser"),
                               QStringLiteral("")};
    for (int i = 0; i < 6000; ++i) {
        QString text;
        const int count = random.bounded(14);
        for (int w = 0; w < count; ++w) {
            text += pieces[random.bounded(int(pieces.size()))];
            // glue 0 adds a mark, 1 two blanks, 2 to 4 one blank, 5 nothing, so pieces also run
            // together into longer words.
            const int glue = random.bounded(6);
            if (glue == 0)
                text += marks[random.bounded(int(marks.size()))];
            else if (glue == 1)
                text += QStringLiteral("  ");
            else if (glue < 5)
                text += QLatin1Char(' ');
        }
        const QString& name = names[random.bounded(int(names.size()))];
        for (const bool girl : {true, false}) {
            ASSERT_EQ(ApplyNameAndPronouns(text, name, girl), literalApply(text, name, girl))
                << "text \"" << text.toStdString() << "\" name " << name.toStdString()
                << (girl ? " girl" : " boy");
        }
    }
}
