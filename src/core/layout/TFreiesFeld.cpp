/*
 * Reads and writes one free field of the form layout at fixed byte offsets from the start of its
 * record. read() fills a default field item by item, and write() stores the same items at the same
 * offsets, so a field that is read and written back keeps its layout.
 */
#include "core/layout/TFreiesFeld.h"

#include "core/common/AsciiCase.h"
#include "core/common/Cp1252.h"
#include "core/common/Record.h"

namespace {
constexpr int kBenutzen = 0;
constexpr int kText = 1;
constexpr int kSchrift = 84;
constexpr int kWieSonstigeSchrift = 132;
} // namespace

bool TFreiesFeld::istLinie() const {
    return AsciiCase::equal(Text.trimmed(), u"/Linie/");
}

TFreiesFeld TFreiesFeld::read(const RecordReader& reader, qsizetype offset) {
    TFreiesFeld feld;
    feld.Benutzen = reader.flag(offset + kBenutzen);
    feld.Text = reader.string(offset + kText, kTextWidth);
    feld.Schrift = TSchriftMem::read(reader, offset + kSchrift);
    feld.WieSonstigeSchrift = reader.flag(offset + kWieSonstigeSchrift);
    feld.Pos = TFeldPos::read(reader, offset + kPosOffset);
    return feld;
}

void TFreiesFeld::write(RecordWriter& writer, qsizetype offset, QString* unencodable) const {
    writer.setFlag(offset + kBenutzen, Benutzen);
    writer.setString(offset + kText, kTextWidth, Text, unencodable);
    if (unencodable) {
        // Only the first kNameWidth characters of the font name are checked, because only those
        // are stored. Each character is added to *unencodable only if it is not already there.
        for (QChar c : Cp1252::unencodableCharacters(Schrift.name.left(TSchriftMem::kNameWidth))) {
            if (!unencodable->contains(c))
                unencodable->append(c);
        }
    }
    Schrift.write(writer, offset + kSchrift);
    writer.setFlag(offset + kWieSonstigeSchrift, WieSonstigeSchrift);
    Pos.write(writer, offset + kPosOffset);
}
