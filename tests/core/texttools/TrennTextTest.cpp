/*
 * Checks the string helpers for break forms. NormalizeHyphens puts a blank after inner hyphens,
 * RemoveHyphens takes the '- ' pairs out again, and StripWordPunctuation peels blanks, quotes,
 * parentheses and marks off the ends of a word. The last test checks that the first two undo each
 * other on real words.
 */
#include "core/texttools/TrennText.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* eingabe;
    const char* erwartet;
};

// Compares as std::string so a failing case prints readable text, and tags each failure with its
// input.
void pruefe(QString (*funktion)(const QString&), std::initializer_list<Fall> faelle) {
    for (const Fall& fall : faelle) {
        EXPECT_EQ(funktion(QString::fromUtf8(fall.eingabe)).toStdString(),
                  std::string(fall.erwartet))
            << "Eingabe: \"" << fall.eingabe << '"';
    }
}

TEST(NormalizeHyphens, PutsABlankAfterEveryInnerHyphen) {
    // A hyphen gets a blank only if a non-blank comes before it, at least two characters follow
    // it, and it is not already followed by a blank. 'a--bc' shows that a hyphen counts as a
    // character before.
    pruefe(NormalizeHyphens, {
                                 {"Haus-auf-ga-be", "Haus- auf- ga- be"},
                                 {"Haus-auf-ga-be,", "Haus- auf- ga- be,"},
                                 {"Haus- auf- ga- be", "Haus- auf- ga- be"}, // stays as it is
                                 {"ab-c", "ab-c"},                           // among the last two
                                 {"ab-cd", "ab- cd"},
                                 {"abc-", "abc-"},
                                 {"-abc", "-abc"}, // nothing before it
                                 {"a -b", "a -b"},
                                 {"a- b", "a- b"},
                                 {"a--bc", "a- - bc"},
                                 {"", ""},
                                 {"-", "-"},
                             });
}

TEST(RemoveHyphens, TakesOutTheBreakPoints) {
    // A '- ' pair is removed only with a non-blank before it and at least two characters after it.
    // It goes even before a separate word, as 'Mathe- und' shows.
    pruefe(RemoveHyphens, {
                              {"Haus- auf- ga- be", "Hausaufgabe"},
                              {"Haus- auf- ga- be,", "Hausaufgabe,"},
                              {"Haus-auf-ga-be", "Haus-auf-ga-be"}, // no "- " in it
                              {"ab- c", "ab- c"},                   // one character after it
                              {"ab- cd", "abcd"},
                              {"a - bc", "a - bc"}, // a blank before it
                              {"- abc", "- abc"},   // nothing before it
                              {"Mathe- und Deutsch", "Matheund Deutsch"},
                              {"", ""},
                          });
}

TEST(StripWordPunctuation, DropsQuotesParenthesesAndMarks) {
    // Each of three rounds takes at most one character from each end, so 'Wort?!.,' keeps '?' and
    // '((((Wort' keeps one parenthesis. Hyphens are never stripped.
    pruefe(StripWordPunctuation, {
                                     {"  Haus-auf-ga-be,  ", "Haus-auf-ga-be"},
                                     {"(\"Wort\")", "Wort"},
                                     {"Wort?!.", "Wort"},
                                     {"Wort?!.,", "Wort?"}, // three rounds only
                                     {"((((Wort", "(Wort"},
                                     {"Wort(", "Wort"},
                                     {"-Wort-", "-Wort-"},
                                     {"\"", ""},
                                     {"", ""},
                                 });
}

TEST(TrennText, PlainWordIsTheFormWithoutItsBreakPoints) {
    // Each of these words has at least two characters after every hyphen. So normalizing and then
    // removing gives the word without hyphens, and normalizing a second time changes nothing.
    for (const char* wort :
         {"Haus-auf-ga-be", "Recht-schrei-bung", "Ma-the-ma-tik", "Sach-un-ter-richt"}) {
        const QString form = NormalizeHyphens(QString::fromUtf8(wort));
        EXPECT_EQ(RemoveHyphens(form), QString::fromUtf8(wort).remove(QLatin1Char('-'))) << wort;
        EXPECT_EQ(NormalizeHyphens(form), form) << wort;
    }
}

} // namespace
