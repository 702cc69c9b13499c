#include "core/classfolder/NormalizeBirthDate.h"

#include <gtest/gtest.h>

namespace {
struct Row {
    const char16_t* typed;
    bool monthAsWord;
    const char16_t* stored;
};

QString S(const char16_t* text) {
    return QString::fromUtf16(text);
}
} // namespace

TEST(NormalizeBirthDate, CompletesDayMonthAndYear) {
    const Row rows[] = {
        {u"1.2.90", false, u"01.02.1990"},
        {u"12.3.1990", false, u"12.03.1990"},
        {u"1.2.", false, u"01.02.2000"},
        {u"1.2.5", false, u"01.02.2005"},
        {u"01.02.1990", false, u"01.02.1990"},
        {u"1.12.1990", false, u"01.12.1990"},
        {u"1.12.90", false, u"01.12.1990"},
        {u"12.3.", false, u"12.03.2000"},
        {u"12.3.5", false, u"12.03.2005"},
        {u"12.12.", false, u"12.12.2000"},
        {u"12.12.5", false, u"12.12.2005"},
        {u"12.12.05", false, u"12.12.2005"},
        // Two-digit years: 19 and above 20 are 19xx, the rest 20xx.
        {u"1.2.19", false, u"01.02.1919"},
        {u"1.2.20", false, u"01.02.2020"},
        {u"1.2.21", false, u"01.02.1921"},
        {u"1.2.18", false, u"01.02.2018"},
        {u"1.2.00", false, u"01.02.2000"},
        {u"1.2.99", false, u"01.02.1999"},
        // Four-digit years keep their century.
        {u"3.4.2005", false, u"03.04.2005"},
        {u"3.4.1998", false, u"03.04.1998"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NormalizeBirthDate(S(row.typed), row.monthAsWord), S(row.stored))
            << S(row.typed).toStdString();
}

TEST(NormalizeBirthDate, WritesTheMonthOutAndBack) {
    const Row rows[] = {
        {u"01.02.1990", true, u"01. Februar 1990"},
        {u"1.2.90", true, u"01. Februar 1990"},
        {u"3.3.5", true, u"03. März 2005"},
        {u"24.12.1999", true, u"24. Dezember 1999"},
        // Already written out: kept with words on, turned back with words off.
        {u"01. Februar 1990", true, u"01. Februar 1990"},
        {u"01. Februar 1990", false, u"01.02.1990"},
        {u"03. März 2005", false, u"03.03.2005"},
        // A text beginning with "." or with a blank as fourth character counts
        // as written out and is not completed.
        {u".1.90", false, u".1.90"},
        {u"1.2 90", false, u"1.2 90"},
        // A month that is no month stays in digits.
        {u"1.13.90", true, u"01.13.1990"},
        {u"1.0.90", true, u"01.00.1990"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NormalizeBirthDate(S(row.typed), row.monthAsWord), S(row.stored))
            << S(row.typed).toStdString() << " words " << row.monthAsWord;
}

TEST(NormalizeBirthDate, EveryMonthGoesToWordsAndBackToTheSameDigits) {
    for (int month = 1; month <= 12; ++month) {
        const QString digits = QStringLiteral("15.%1.1990").arg(month, 2, 10, QLatin1Char('0'));
        const QString words = NormalizeBirthDate(digits, true);
        EXPECT_NE(words, digits);
        EXPECT_EQ(NormalizeBirthDate(words, true), words);
        EXPECT_EQ(NormalizeBirthDate(words, false), digits);
        EXPECT_EQ(NormalizeBirthDate(digits, false), digits);
    }
}

TEST(NormalizeBirthDate, LeavesTextsItCannotReadAsTheyWere) {
    // Short texts and the "?" put into empty cells of the class list.
    const char16_t* unchanged[] = {u"", u"?", u"1.2", u"abc",
                                   // no day point, no month point: nothing to complete
                                   u"01021990", u"1990-02-01", u"12.3", u"unbekannt",
                                   u"1. Februar 1990"};
    for (const char16_t* text : unchanged) {
        EXPECT_EQ(NormalizeBirthDate(S(text), false), S(text)) << S(text).toStdString();
        EXPECT_EQ(NormalizeBirthDate(S(text), true), S(text)) << S(text).toStdString();
    }
}

TEST(NormalizeBirthDate, IsStableWhenTheCellIsLeftAgain) {
    const char16_t* typed[] = {u"1.2.90", u"12.3.", u"1.2.5", u"01.02.1990", u"7.11.2011"};
    for (const char16_t* text : typed) {
        for (const bool words : {false, true}) {
            const QString once = NormalizeBirthDate(S(text), words);
            EXPECT_EQ(NormalizeBirthDate(once, words), once) << S(text).toStdString();
        }
    }
}
