/*
 * Checks PasswordHash::of, which turns a password into a decimal string. The string is a sum of
 * character values, each weighted by 33 minus its position. Case is ignored, hyphens are dropped,
 * only the first 40 characters count, and an empty or negative sum gives the empty string.
 * sameValue compares stored values without case.
 */
#include "core/settings/PasswordHash.h"

#include <gtest/gtest.h>

TEST(PasswordHash, WeightedSumOfLettersAndDigits) {
    EXPECT_EQ(PasswordHash::of(QStringLiteral("abc")), QStringLiteral("51481"));
    EXPECT_EQ(PasswordHash::of(QStringLiteral("ABC")), QStringLiteral("51481"));
    // A hyphen between letters is removed before summing.
    EXPECT_EQ(PasswordHash::of(QStringLiteral("a-bc")), QStringLiteral("51481"));
    EXPECT_EQ(PasswordHash::of(QStringLiteral("äß1")),
              QString::number(33 * 869 + 32 * 182 + 31 * 441));
}

// A sum over nothing gives the empty string, not "0".
TEST(PasswordHash, NothingToSumGivesTheEmptyValue) {
    EXPECT_EQ(PasswordHash::of(QString()), QString());
    EXPECT_EQ(PasswordHash::of(QStringLiteral("-")), QString());
    EXPECT_EQ(PasswordHash::of(QStringLiteral("!?")), QString());
}

// Weights fall to 0 at position 33 and below 0 after it, so a long tail can pull the sum under
// zero, and a negative sum gives the empty string.
TEST(PasswordHash, PositionsBeyond33CountNegativeAndOnly40CharactersCount) {
    // 40 times 'q' (984): sum of (33 - i) for i = 0..39 is 33*40 - 780 = 540.
    const QString forty(40, QLatin1Char('q'));
    EXPECT_EQ(PasswordHash::of(forty), QString::number(540 * 984));
    EXPECT_EQ(PasswordHash::of(forty + QStringLiteral("zzzz")), QString::number(540 * 984));
    // A light head ('h', 33) and a heavy tail ('q') from position 34 on sum
    // to 33 * 561 - 21 * 984 < 0.
    const QString tail = QString(34, QLatin1Char('h')) + QString(6, QLatin1Char('q'));
    EXPECT_EQ(PasswordHash::of(tail), QString());
}

// "51481" against "5148" shows that a prefix is not enough.
TEST(PasswordHash, StoredValuesCompareWithoutCase) {
    EXPECT_TRUE(PasswordHash::sameValue(QStringLiteral("51481"), QStringLiteral("51481")));
    EXPECT_TRUE(PasswordHash::sameValue(QStringLiteral("abC"), QStringLiteral("ABc")));
    EXPECT_FALSE(PasswordHash::sameValue(QStringLiteral("51481"), QStringLiteral("5148")));
}
