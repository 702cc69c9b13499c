// --dump FILE: prints a document of the program as JSON on stdout.
//
// Every document type is one entry of the reader list: it recognises its
// files (by their head, or by the extension so a damaged file still gets
// its own reader's message) and dumps them.
#include "app/CliCommand.h"
#include "core/common/Eingabedatei.h"

#include <QByteArrayView>
#include <QFileInfo>

// The readers, defined in their own files.
bool isKpfFile(const QString& path, QByteArrayView head);
int dumpKpfFile(const QString& path, const CliAufruf& aufruf);
bool isTextbausteinFile(const QString& path, QByteArrayView head);
int dumpTextbausteinFile(const QString& path, const CliAufruf& aufruf);
bool isTrennlisteFile(const QString& path, QByteArrayView head);
int dumpTrennlisteFile(const QString& path, const CliAufruf& aufruf);
bool isZeugnismappe(const QString& path, QByteArrayView head);
int dumpZeugnismappe(const QString& path, const CliAufruf& aufruf);

namespace {

const QString kUsage = QStringLiteral("Aufruf: klassenpilot --dump DATEI [--password TEXT]");

struct DumpReader {
    bool (*recognizes)(const QString& path, QByteArrayView head);
    int (*dump)(const QString& path, const CliAufruf& aufruf);
};

const DumpReader kReaders[] = {
    {isKpfFile, dumpKpfFile},
    {isTextbausteinFile, dumpTextbausteinFile},
    {isTrennlisteFile, dumpTrennlisteFile},
    {isZeugnismappe, dumpZeugnismappe},
};

} // namespace

int runDumpCommand(const QStringList& arguments) {
    const CliAufruf aufruf = cliParse(arguments, {cliPasswordOption()}, kUsage);
    if (aufruf.ausgang == CliAufruf::Ausgang::Hilfe)
        return aufruf.exitCode();
    if (aufruf.ausgang == CliAufruf::Ausgang::Fehler || aufruf.positional.size() != 1) {
        if (aufruf.positional.size() > 1)
            cliError(QStringLiteral("Unerwartetes Argument: %1").arg(aufruf.positional.at(1)));
        cliError(kUsage);
        return 2;
    }
    const QString path = aufruf.positional.first();
    if (!QFileInfo::exists(path)) {
        cliError(QStringLiteral("Die Datei %1 existiert nicht.").arg(path));
        return 2;
    }
    // A pipe or a device is never read: it could block or never end.
    const Eingabedatei::Gelesen head =
        Eingabedatei::lesen(path, 26, Eingabedatei::Ueberlaenge::Abschneiden);
    if (head.fehler == Eingabedatei::Fehler::KeineGewoehnlicheDatei) {
        cliError(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                     .arg(path, Eingabedatei::grund(head.fehler, 0)));
        return 2;
    }
    for (const DumpReader& reader : kReaders) {
        if (reader.recognizes(path, head.daten))
            return reader.dump(path, aufruf);
    }
    cliError(QStringLiteral("Unbekannter Dateityp: %1").arg(path));
    return 2;
}
