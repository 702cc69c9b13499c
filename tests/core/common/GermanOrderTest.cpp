/*
 * Checks that GermanOrder::sort ignores case and puts Ä and Ö with A and O, as in a dictionary, so
 * "Özdemir" follows "Ober" and "abel" comes first.
 */
#include "core/common/GermanOrder.h"

#include <gtest/gtest.h>

TEST(GermanOrder, SortsUmlautsLikeADictionary) {
    QStringList names = {QStringLiteral("Zander, Anna"), QStringLiteral("Berg, Tom"),
                         QStringLiteral("Äbisch, Lea"),  QStringLiteral("Özdemir, Can"),
                         QStringLiteral("Ober, Max"),    QStringLiteral("abel, Jan")};
    GermanOrder::sort(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("abel, Jan"), QStringLiteral("Äbisch, Lea"),
                                  QStringLiteral("Berg, Tom"), QStringLiteral("Ober, Max"),
                                  QStringLiteral("Özdemir, Can"), QStringLiteral("Zander, Anna")}));
}
