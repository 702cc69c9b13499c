/*
 * StringShift stores text by subtracting a key from each byte, modulo 256, and the unshift
 * functions add it back. In the length-keyed form the key starts at the length plus one and grows
 * by one per position. In the index-keyed form it starts at the given key plus one.
 */
#include "core/common/StringShift.h"

#include <gtest/gtest.h>

TEST(StringShift, LengthKeyedHeaderExample) {
    // The header text has 16 characters: its first one is stored as 'K' - 17.
    const QByteArray stored = StringShift::shiftLengthKeyed("KBW-Zeugnis V1.0");
    ASSERT_EQ(stored.size(), 16);
    // Length 16, so the key is 17 at index 0 and 18 at index 1.
    EXPECT_EQ(quint8(stored[0]), quint8('K' - 17));
    EXPECT_EQ(quint8(stored[1]), quint8('B' - 18));
    EXPECT_EQ(StringShift::unshiftLengthKeyed(stored), QByteArray("KBW-Zeugnis V1.0"));
}

TEST(StringShift, WrapsAroundModulo256) {
    const QByteArray plain("\x01\x02\xff", 3);
    const QByteArray stored = StringShift::shiftLengthKeyed(plain);
    // Length 3: byte 0 gets key 4, so 1 - 4 wraps to 253.
    EXPECT_EQ(quint8(stored[0]), quint8((1 - 3 - 0 - 1) & 0xFF));
    EXPECT_EQ(quint8(stored[1]), quint8((2 - 3 - 1 - 1) & 0xFF));
    EXPECT_EQ(StringShift::unshiftLengthKeyed(stored), plain);

    // Long strings: the key grows past 255 and still undoes exactly.
    QByteArray longText(255, 'x');
    // With 255 bytes the key reaches 256 and more; the wrap modulo 256 still undoes exactly.
    EXPECT_EQ(StringShift::unshiftLengthKeyed(StringShift::shiftLengthKeyed(longText)), longText);
}

TEST(StringShift, IndexKeyedUsesTheGivenKey) {
    const QByteArray stored = StringShift::shiftIndexKeyed("51481", 6);
    // Key 6: index 0 subtracts 7, and index 4 subtracts 6 + 1 + 4 = 11.
    EXPECT_EQ(quint8(stored[0]), quint8('5' - 7));
    EXPECT_EQ(quint8(stored[4]), quint8('1' - 11));
    EXPECT_EQ(StringShift::unshiftIndexKeyed(stored, 6), QByteArray("51481"));
    // Unshifting with a different key does not restore the text.
    EXPECT_NE(StringShift::unshiftIndexKeyed(stored, 4), QByteArray("51481"));
}
