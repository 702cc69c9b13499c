/*
 * RecordReader reads fields at fixed byte offsets from a record: strings with a leading length
 * byte, 32-bit integers, single bytes, flags and raw slices. RecordWriter writes such fields back
 * in place into a QByteArray it is given. The tests check bounds handling, where a field that does
 * not fit reads as empty or zero. They also check cutting to width, the shifted string form,
 * reporting of characters that cannot be encoded, and the exact 48-byte layout of TSchriftMem.
 */
#include "core/common/Record.h"
#include "core/common/TSchriftMem.h"

#include <gtest/gtest.h>

TEST(Record, ReadsFieldsAtTheirOffsets) {
    // The length byte 3 limits the five-byte string area to "abc". The int32 at offset 6 is read
    // low byte first from 78 56 34 12.
    const QByteArray data("\x03"
                          "abcXY"
                          "\x78\x56\x34\x12"
                          "\x01",
                          10);
    RecordReader reader(data);
    EXPECT_EQ(reader.string(0, 5), QStringLiteral("abc"));
    EXPECT_EQ(reader.int32(6), 0x12345678);
    EXPECT_TRUE(reader.flag(9));
}

TEST(Record, NeverReadsPastTheData) {
    const QByteArray data("\xff"
                          "abc",
                          4);
    RecordReader reader(data);
    // A length byte larger than the width counts as the width ...
    EXPECT_EQ(reader.string(0, 3), QStringLiteral("abc"));
    // ... and a field that does not fit reads as empty or zero.
    EXPECT_EQ(reader.string(0, 5), QString());
    // Offset 1 plus four bytes needs bytes 1 to 4, but only 0 to 3 exist.
    EXPECT_EQ(reader.int32(1), 0);
    EXPECT_EQ(reader.byte(4), 0);
    EXPECT_EQ(reader.byte(-1), 0);
    EXPECT_TRUE(reader.raw(2, 5).isEmpty());
}

TEST(Record, WriterCutsToWidthAndKeepsFiller) {
    // The 0xEE filler shows which bytes setString touches.
    QByteArray record(8, char(0xEE));
    RecordWriter writer(record);
    writer.setString(0, 4, QStringLiteral("Müller"));
    // "Müller" is cut to the width of 4 and stored one byte per character, with ü as 0xFC.
    EXPECT_EQ(record.left(5), QByteArray("\x04M\xfcll", 5));
    writer.setString(0, 4, QStringLiteral("ab"));
    // Only the length byte and the text change; the old characters stay as filler.
    EXPECT_EQ(record.left(6), QByteArray("\x02"
                                         "abll\xee",
                                         6));
}

TEST(Record, ShiftedStringRoundTrip) {
    QByteArray record(12, '\0');
    RecordWriter writer(record);
    // The length byte stays plain (9). The first character is stored as 'K' - 10, that is, minus
    // the length plus one.
    writer.setShiftedString(0, 10, QStringLiteral("Klasse 3ä"));
    EXPECT_EQ(quint8(record[0]), 9);
    EXPECT_EQ(quint8(record[1]), quint8('K' - 10));
    EXPECT_EQ(RecordReader(record).shiftedString(0, 10), QStringLiteral("Klasse 3ä"));
}

TEST(Record, UnencodableCharactersAreReported) {
    QByteArray record(6, '\0');
    RecordWriter writer(record);
    QString bad;
    // Characters that cannot be stored are collected in the optional string.
    writer.setString(0, 5, QStringLiteral("a→b"), &bad);
    EXPECT_EQ(bad, QStringLiteral("→"));
}

// Offsets in this font record: name with its length byte at 0, size at 36, bold at 37, italic at
// 38, strikeOut at 40 and color at 44, read low byte first.
TEST(TSchriftMem, ReadsAndWritesTheFortyEightBytes) {
    QByteArray bytes(48, '\0');
    bytes[0] = 5;
    bytes.replace(1, 5, "Arial");
    bytes[36] = 12;
    bytes[37] = 1;
    bytes[40] = 1;
    bytes[42] = char(0x7f);
    bytes[44] = char(0xFF);
    bytes[47] = 0;
    const TSchriftMem font = TSchriftMem::read(RecordReader(bytes), 0);
    EXPECT_EQ(font.name, QStringLiteral("Arial"));
    EXPECT_EQ(font.size, 12);
    EXPECT_EQ(font.bold, 1);
    EXPECT_EQ(font.italic, 0);
    EXPECT_EQ(font.strikeOut, 1);
    EXPECT_EQ(font.color, 0xFF);

    QByteArray written(48, '\0');
    RecordWriter writer(written);
    font.write(writer, 0);
    // Writing the read font into zeros must reproduce every byte set above, byte 42 included.
    EXPECT_EQ(written, bytes);
}
