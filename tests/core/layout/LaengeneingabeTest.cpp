/*
 * Tests Laengeneingabe, which turns centimetre and millimetre text entries into lengths in tenths
 * of a millimetre and shows stored lengths as centimetres with two decimals. cmEingabe keeps the
 * stored value when the entry is the unchanged text shown for it. The tests cover separators,
 * signs, rounding, noise characters and the cap at 9999999.
 */
#include "core/layout/Laengeneingabe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

TEST(Laengeneingabe, CentimetreEntriesInTenthsOfAMillimetre) {
    struct Case {
        QString entry;
        qint32 tenths;
    };
    // Comma and dot both separate decimals; only the first separator counts, so "1.2.3" reads as
    // 1.23 cm, 123. Signs, spaces and letters are dropped, and half a tenth rounds up ("0,005"
    // gives 1, "0,004" gives 0). Overlong numbers stop at 9999999.
    const Case cases[] = {
        {"2.5", 250},  {"2,5", 250},     {"2,50", 250},  {" 2,5 cm", 250},
        {"", 0},       {"abc", 0},       {",", 0},       {"12", 1200},
        {"0,005", 1},  {"0,004", 0},     {"1.2.3", 123}, {"1,2.3", 123},
        {"-0,15", 15}, {"17,999", 1800}, {"2,5cm", 250}, {"99999999999999999999999999", 9999999},
        {"-3,5", 350}, {"3,5-", 350},    {"+2,5", 250},  {"2 , 5", 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Laengeneingabe::cmZuZehntelmm(c.entry), c.tenths) << c.entry.toStdString();
}

TEST(Laengeneingabe, StoredLengthsShowWithTwoDecimalsAndReadBackUnchanged) {
    for (qint32 tenths : {0, 1, 15, 250, 1234, 29700, -15, -250, 9999999}) {
        const QString shown = Laengeneingabe::zehntelmmZuCm(tenths);
        // The unchanged shown text gives back the stored value, even a negative one such as -15.
        EXPECT_EQ(Laengeneingabe::cmEingabe(shown, tenths), tenths) << shown.toStdString();
        EXPECT_EQ(Laengeneingabe::cmZuZehntelmm(shown), std::abs(tenths)) << shown.toStdString();
    }
    // A changed entry is read as typed, its sign dropped.
    EXPECT_EQ(Laengeneingabe::cmEingabe(QStringLiteral("-3,5"), -15), 350);
    // Here the text differs from "-0,15", so it is read anew without its sign.
    EXPECT_EQ(Laengeneingabe::cmEingabe(QStringLiteral("-0,150"), -15), 15);
    EXPECT_EQ(Laengeneingabe::zehntelmmZuCm(250), QStringLiteral("2,50"));
    EXPECT_EQ(Laengeneingabe::zehntelmmZuCm(5), QStringLiteral("0,05"));
    EXPECT_EQ(Laengeneingabe::zehntelmmZuCm(-15), QStringLiteral("-0,15"));
    EXPECT_EQ(Laengeneingabe::zehntelmmZuCm(250, QLatin1Char('.')), QStringLiteral("2.50"));
    // A value that rounds to zero shows as "0,00" without a minus sign.
    EXPECT_EQ(Laengeneingabe::zweiStellen(-0.001), QStringLiteral("0,00"));
}

TEST(Laengeneingabe, MillimetreDistanceIgnoresTheSign) {
    EXPECT_EQ(Laengeneingabe::mmZuZehntelmm(QStringLiteral("1,5")), 15);
    EXPECT_EQ(Laengeneingabe::mmZuZehntelmm(QStringLiteral("-1,5")), 15);
    EXPECT_EQ(Laengeneingabe::mmZuZehntelmm(QStringLiteral("0,00")), 0);
    EXPECT_EQ(Laengeneingabe::mmZuZehntelmm(QString()), 0);
    // 0,25 mm is 2.5 tenths, rounded up to 3.
    EXPECT_EQ(Laengeneingabe::mmZuZehntelmm(QStringLiteral("0,25")), 3);
}
