// --dump for form-layout files (.kpf).
#include "app/CliCommand.h"
#include "core/layout/FormularLayoutJson.h"
#include "core/layout/KpfFile.h"

#include <QByteArrayView>

// Matched by its head or, failing that, by the .kpf extension alone, so a file with a foreign head
// still reaches KpfFile::read.
bool isKpfFile(const QString& path, QByteArrayView head) {
    return KpfFile::erkennt(head) || path.endsWith(QStringLiteral(".kpf"), Qt::CaseInsensitive);
}

// The parsed arguments are ignored; only the path is read.
int dumpKpfFile(const QString& path, const CliAufruf& /*aufruf*/) {
    const KpfFile::ReadResult result = KpfFile::read(path);
    if (!result.layout) {
        cliError(*result.message);
        return 2;
    }
    // The layout goes to stdout as JSON with exit 0; a failed read exits 2.
    cliPrintJson(FormularLayoutJson::toJson(*result.layout));
    return 0;
}
