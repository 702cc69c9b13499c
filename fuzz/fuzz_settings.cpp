// Feeds arbitrary bytes to the Settings.bin reader. Whatever the bytes, the
// reader must not crash or read past its buffer, and a record it accepts
// must be written back exactly as it was read.
#include "core/settings/SettingsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<SettingsRecord> record = SettingsFile::parse(bytes);
    if (!record)
        return 0;

    const QByteArray written = SettingsFile::serialize(*record);
    if (written.size() != SettingsFile::kFileSize ||
        written.mid(SettingsFile::kHeaderSize) !=
            bytes.sliced(SettingsFile::kHeaderSize, SettingsRecord::kSize))
        std::abort();

    // Every accessor reads inside the record.
    const SettingsRecord& r = *record;
    qsizetype sink = 0;
    sink += r.lastFolderFile().size() + r.lastFolderDir().size() + r.lastBausteinFile().size() +
            r.lastBausteinDir().size() + r.passwordValue().size() + r.hashKeyCharacter().size() +
            r.backupFolder().size() + r.extraTextFile().size() + r.exchangeFolder().size();
    sink += r.classGridFont().name.size();
    for (int k = 0; k < kWindowFontCount; ++k)
        sink += r.windowFont(WindowFont(k)).name.size();
    for (int k = 1; k <= kPrintFontCount; ++k)
        sink += r.printFont(PrintFont(k)).size;
    for (int item = 0; item < kHeaderItemCount; ++item)
        sink += r.headerText(HeaderItem(item)).size() + r.headerFont(HeaderItem(item)).color;
    for (int line = 0; line < kPrintLineCount; ++line)
        sink += r.lineStyle(PrintLine(line)).gap;
    sink += int(r.searchScope()) + int(r.namensFolge()) + r.scriptEditorGeometry().width();
    static volatile qsizetype keep;
    keep = keep + sink;

    // A password value read from the file can be set again unchanged.
    SettingsRecord copy = r;
    if (copy.setPasswordValue(r.passwordValue()) && copy.passwordValue() != r.passwordValue())
        std::abort();
    return 0;
}
