// Feeds arbitrary bytes to the form-layout reader and walks every accessor of
// what it accepts; the file written back must be the same bytes.
#include "core/layout/FeldCode.h"
#include "core/layout/FormularLayoutJson.h"
#include "core/layout/KpfFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const KpfFile::ReadResult result = KpfFile::parse(bytes, QStringLiteral("fuzz.kpf"));
    if (result.layout.has_value() == result.message.has_value())
        std::abort();
    if (!result.layout)
        return 0;
    TFormularLayout layout = *result.layout;
    if (KpfFile::serialize(layout).mid(KpfFile::kHeadSize) != bytes.sliced(KpfFile::kHeadSize))
        std::abort();
    FormularLayoutJson::toJson(layout);
    for (int code : FeldCode::all())
        layout.storePlacement(code, layout.feld(code));
    layout.applyDerivedPlacements();
    for (int n = 1; n <= TFormularLayout::kFreieFelder; ++n)
        layout.setFreiesFeld(n, layout.freiesFeld(n));
    if (layout.bytes().size() != TFormularLayout::kSize)
        std::abort();
    return 0;
}
