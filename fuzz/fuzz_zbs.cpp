// Fuzzes the reader of text-block libraries and section list files: any
// bytes are read without a crash, and what was read survives a write and a
// second read unchanged.
#include "core/textblocks/BausteinFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const BausteinFile::ReadResult result = BausteinFile::parse(bytes, QStringLiteral("f.zbs"));
    if (result.ok == result.message.has_value())
        std::abort();
    if (!result.ok)
        return 0;
    QString unencodable;
    const QByteArray written = BausteinFile::serialize(result.feld, 0, &unencodable);
    if (!unencodable.isEmpty())
        std::abort(); // everything read from a file can be written again
    const BausteinFile::ReadResult again = BausteinFile::parse(written, QStringLiteral("f.zbs"));
    if (!again.ok || BausteinFile::serialize(again.feld, 0) != written)
        std::abort();
    for (int k = 1; k <= kBausteinMarken; ++k) {
        const QByteArray section = BausteinFile::serialize(result.feld, k);
        if ((section.size() - BausteinFile::kKopfGroesse) / BausteinFile::kSatzGroesse !=
            result.feld.anzahlBelegt(k))
            std::abort();
    }
    return 0;
}
