// Fuzzes the reader of the spelling word list Wörterbuch.txt: any bytes are
// read without a crash, every word read can be looked up, and what was read
// survives a write and a second read unchanged.
#include "core/texttools/WoerterbuchDatei.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Leseergebnis<Woerterbuch> result = WoerterbuchDatei::lesen(bytes, QStringLiteral("W"));
    if (!result.ok())
        std::abort(); // bytes alone never make the list unreadable
    const Woerterbuch& woerterbuch = *result.dokument;
    const QStringList woerter = woerterbuch.woerter();
    if (woerter.size() != woerterbuch.anzahl())
        std::abort();
    for (const QString& wort : woerter) {
        if (wort.isEmpty() || !woerterbuch.enthaelt(wort) || Woerterbuch::ablehnung(wort))
            std::abort();
    }
    QString unencodable;
    const QByteArray written = WoerterbuchDatei::kodieren(woerterbuch, &unencodable);
    if (!unencodable.isEmpty())
        std::abort();
    const Leseergebnis<Woerterbuch> again = WoerterbuchDatei::lesen(written, QStringLiteral("W"));
    if (!again.ok() || !(*again.dokument == woerterbuch))
        std::abort();
    return 0;
}
