/*
 * Checks that ShortHeading leaves headings of up to 25 characters as they are, cuts longer ones to
 * 20 characters plus "~", and keeps an empty heading empty.
 */
#include "core/classfolder/ShortHeading.h"

#include <gtest/gtest.h>

TEST(ShortHeading, CutsOnlyHeadingsLongerThan25) {
    const QString exact25(25, QLatin1Char('a'));
    EXPECT_EQ(ShortHeading(exact25), exact25);
    EXPECT_EQ(ShortHeading(QStringLiteral("Lern- und Arbeitsverhalten")), // 26 characters
              QStringLiteral("Lern- und Arbeitsver~"));
    EXPECT_EQ(ShortHeading(QString()), QString());
}
