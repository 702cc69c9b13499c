/*
 * Checks the Windows-1252 mapping both ways: every byte value survives decode and encode, and the
 * 0x80–0x9F block maps to its special characters. Bytes without a character there keep the
 * same-numbered code point. Characters with no byte are reported.
 */
#include "core/common/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QString unencodable;
    const QByteArray back = Cp1252::encode(Cp1252::decode(all), &unencodable);
    // A lossless round trip over all 256 values means decode and encode are exact inverses on
    // bytes.
    EXPECT_EQ(back, all);
    EXPECT_TRUE(unencodable.isEmpty());
}

TEST(Cp1252, MapsTheHighControlBlock) {
    struct Case {
        quint8 byte;
        char16_t code;
    };
    const Case cases[] = {{0x80, 0x20AC}, {0x84, 0x201E}, {0x93, 0x201C}, {0x96, 0x2013},
                          {0x9F, 0x0178}, {0x81, 0x0081}, {0x9D, 0x009D}, {0xE4, 0x00E4},
                          {0xDF, 0x00DF}, {0x41, 0x0041}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252::toChar(c.byte).unicode(), c.code) << int(c.byte);
        EXPECT_EQ(Cp1252::toByte(QChar(c.code)), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, ReportsCharactersItCannotStore) {
    QString unencodable;
    const QByteArray bytes = Cp1252::encode(QStringLiteral("Zoë → Łódź €"), &unencodable);
    EXPECT_EQ(unencodable, QStringLiteral("→Łź"));
    // 12 characters give 12 bytes, so the three unencodable ones (→, Ł and ź) still take one byte
    // each. The € at index 11 is 0x80.
    EXPECT_EQ(bytes.size(), 12);
    EXPECT_EQ(quint8(bytes[2]), 0xEB);  // ë exists in Windows-1252
    EXPECT_EQ(quint8(bytes[11]), 0x80); // €
    // The emoji is a surrogate pair, and both of its halves are dropped along with →.
    EXPECT_EQ(Cp1252::withoutUnencodable(QStringLiteral("a→b😀c")), QStringLiteral("abc"));
    EXPECT_FALSE(Cp1252::canEncode(QChar(0x0100)));
    // Ā (U+0100) has no byte, while œ (U+0153) does, even though it lies above Latin-1.
    EXPECT_TRUE(Cp1252::canEncode(QChar(0x0153)));
}
