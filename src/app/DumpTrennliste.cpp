// --dump for the hyphenation list "LocalStr.bin", which has no head and is
// known by its name.
#include "app/CliCommand.h"
#include "core/texttools/LocalStrFile.h"
#include "core/texttools/TrennlisteJson.h"

#include <QByteArrayView>
#include <QFileInfo>

bool isTrennlisteFile(const QString& path, QByteArrayView /*head*/) {
    return QFileInfo(path).fileName().compare(LocalStrFile::kDateiName, Qt::CaseInsensitive) == 0;
}

int dumpTrennlisteFile(const QString& path, const CliAufruf& /*aufruf*/) {
    const LocalStrFile::ReadResult result = LocalStrFile::read(path);
    if (result.message)
        cliError(*result.message);
    if (!result.ok)
        return 2;
    cliPrintJson(TrennlisteJson::toJson(result.liste));
    return 0;
}
