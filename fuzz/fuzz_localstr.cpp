// Fuzzes the reader of the hyphenation list file LocalStr.bin: any bytes are
// read without a crash, and what was read survives a write and a second read.
#include "core/texttools/LocalStrFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const LocalStrFile::ReadResult result = LocalStrFile::parse(bytes, QStringLiteral("L"));
    if (!result.ok)
        std::abort(); // bytes alone never make the list unreadable
    if (result.liste.anzahlAktiv() != qMin(qsizetype(kTrennEintraege),
                                           bytes.size() / LocalStrFile::kSatzGroesse))
        std::abort();
    QString unencodable;
    const QByteArray written = LocalStrFile::serialize(result.liste, &unencodable);
    if (!unencodable.isEmpty())
        std::abort();
    const LocalStrFile::ReadResult again = LocalStrFile::parse(written, QStringLiteral("L"));
    if (!(again.liste == result.liste))
        std::abort();
    return 0;
}
