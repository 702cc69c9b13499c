/*
 * Maps a TFeldPos to and from its 28 bytes in a layout record through RecordReader and
 * RecordWriter, and keeps the alignment flags exclusive. The offsets below count from the start of
 * one placement.
 */
#include "core/layout/TFeldPos.h"

#include "core/common/Record.h"

#include <algorithm>

namespace {
constexpr int kBenutzen = 0;
constexpr int kX = 4;
constexpr int kY = 8;
constexpr int kLinks = 12;
constexpr int kZentriert = 13;
constexpr int kRechts = 14;
constexpr int kKurzform = 15;
constexpr int kWieLinkerRand = 16;
constexpr int kMarkiert = 17;
} // namespace

TFeldPos TFeldPos::read(const RecordReader& reader, qsizetype offset) {
    TFeldPos pos;
    pos.Benutzen = reader.flag(offset + kBenutzen);
    // Clamping on read keeps any int32 from a damaged file within ±kGrenze. The stored bytes
    // change only when the placement is written back.
    pos.X = std::clamp(reader.int32(offset + kX), -kGrenze, kGrenze);
    pos.Y = std::clamp(reader.int32(offset + kY), -kGrenze, kGrenze);
    pos.Links = reader.flag(offset + kLinks);
    pos.Zentriert = reader.flag(offset + kZentriert);
    pos.Rechts = reader.flag(offset + kRechts);
    pos.Kurzform = reader.flag(offset + kKurzform);
    pos.WieLinkerRand = reader.flag(offset + kWieLinkerRand);
    pos.Markiert = reader.flag(offset + kMarkiert);
    return pos;
}

// Bytes 1..3 and 18..27 are never written, so the reserved bytes keep what the record held.
void TFeldPos::write(RecordWriter& writer, qsizetype offset) const {
    writer.setFlag(offset + kBenutzen, Benutzen);
    writer.setInt32(offset + kX, X);
    writer.setInt32(offset + kY, Y);
    writer.setFlag(offset + kLinks, Links);
    writer.setFlag(offset + kZentriert, Zentriert);
    writer.setFlag(offset + kRechts, Rechts);
    writer.setFlag(offset + kKurzform, Kurzform);
    writer.setFlag(offset + kWieLinkerRand, WieLinkerRand);
    writer.setFlag(offset + kMarkiert, Markiert);
}

void TFeldPos::setAusrichtung(Ausrichtung ausrichtung) {
    // Each flag comes from a comparison with the same value, so exactly one of the three ends
    // true.
    Links = ausrichtung == Ausrichtung::Links;
    Zentriert = ausrichtung == Ausrichtung::Zentriert;
    Rechts = ausrichtung == Ausrichtung::Rechts;
}
