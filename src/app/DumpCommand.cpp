// --dump FILE: prints a document of the program as JSON on stdout.
#include "app/CommandLine.h"

#include <QFileInfo>

int runDumpCommand(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        cliError(QStringLiteral("Aufruf: klassenpilot --dump DATEI [--password TEXT]"));
        return 2;
    }
    const QString path = arguments.first();
    if (!QFileInfo::exists(path)) {
        cliError(QStringLiteral("Die Datei %1 existiert nicht.").arg(path));
        return 2;
    }
    cliError(QStringLiteral("Unbekannter Dateityp: %1").arg(path));
    return 2;
}
