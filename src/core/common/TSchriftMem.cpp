/*
 * Converts a TSchriftMem to and from its 48-byte layout at a given offset inside a larger record.
 * It uses the reader's range-checked getters and the writer's field setters. make sets only the
 * values a caller usually chooses and leaves underline, strike-out and the spare bytes at zero.
 */
#include "core/common/TSchriftMem.h"

#include "core/common/Record.h"

namespace {
// The name field takes 36 bytes (length byte plus 35 characters), so the size byte follows at 36.
// The spare bytes 41–43 put the colour at 44, and its 4 bytes end the 48.
constexpr int kSizeOffset = 36;
constexpr int kBoldOffset = 37;
constexpr int kItalicOffset = 38;
constexpr int kUnderlineOffset = 39;
constexpr int kStrikeOutOffset = 40;
constexpr int kSpareOffset = 41;
constexpr int kColorOffset = 44;
} // namespace

TSchriftMem TSchriftMem::make(const QString& name, int size, bool bold, bool italic, qint32 color) {
    TSchriftMem font;
    font.name = name;
    // Only the low 8 bits are kept, so a size of 300 becomes 44.
    font.size = quint8(size);
    font.bold = bold ? 1 : 0;
    font.italic = italic ? 1 : 0;
    font.color = color;
    return font;
}

TSchriftMem TSchriftMem::read(const RecordReader& reader, qsizetype offset) {
    TSchriftMem font;
    // The face name is stored plain, not shifted.
    font.name = reader.string(offset, kNameWidth);
    font.size = reader.byte(offset + kSizeOffset);
    font.bold = reader.byte(offset + kBoldOffset);
    font.italic = reader.byte(offset + kItalicOffset);
    font.underline = reader.byte(offset + kUnderlineOffset);
    font.strikeOut = reader.byte(offset + kStrikeOutOffset);
    // The spare bytes are read and written back as they are, so they survive a round trip.
    for (int i = 0; i < 3; ++i)
        font.spare[i] = reader.byte(offset + kSpareOffset + i);
    font.color = reader.int32(offset + kColorOffset);
    return font;
}

void TSchriftMem::write(RecordWriter& writer, qsizetype offset) const {
    writer.setString(offset, kNameWidth, name);
    writer.setByte(offset + kSizeOffset, size);
    writer.setByte(offset + kBoldOffset, bold);
    writer.setByte(offset + kItalicOffset, italic);
    writer.setByte(offset + kUnderlineOffset, underline);
    writer.setByte(offset + kStrikeOutOffset, strikeOut);
    for (int i = 0; i < 3; ++i)
        writer.setByte(offset + kSpareOffset + i, spare[i]);
    writer.setInt32(offset + kColorOffset, color);
}
