// --dump for text-block libraries (.zbs) and section list files (.zbt),
// which share one layout.
#include "app/CliCommand.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/BausteinJson.h"

#include <QByteArrayView>

bool isTextbausteinFile(const QString& path, QByteArrayView head) {
    return BausteinFile::erkennt(head) ||
           path.endsWith(QStringLiteral(".zbs"), Qt::CaseInsensitive) ||
           path.endsWith(QStringLiteral(".zbt"), Qt::CaseInsensitive);
}

int dumpTextbausteinFile(const QString& path, const CliAufruf& /*aufruf*/) {
    const BausteinFile::ReadResult result = BausteinFile::read(path);
    if (!result.ok) {
        if (result.message)
            cliError(*result.message);
        return 2;
    }
    cliPrintJson(BausteinJson::toJson(result.feld));
    return 0;
}
