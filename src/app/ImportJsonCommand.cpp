// --import-json IN.json OUT.zkd [--password TEXT]: builds a class folder from
// its JSON form (the one --dump prints) and writes it with the folder writer.
#include "app/CliCommand.h"
#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/KlasseJson.h"
#include "core/settings/PasswordHash.h"

namespace {

// The JSON of a full class folder: 40 pupils of 8 texts of 1275 characters,
// each character at most 6 bytes as an escape, stays well below this.
constexpr qint64 kJsonHoechstens = 8 * 1024 * 1024;

} // namespace

int runImportJsonCommand(const QStringList& arguments) {
    const QString usage = QStringLiteral("Aufruf: klassenpilot --import-json EIN.json AUS.zkd "
                                         "[--password TEXT]");
    const CliAufruf aufruf = cliParse(arguments, {cliPasswordOption()}, usage);
    if (aufruf.ausgang == CliAufruf::Ausgang::Hilfe)
        return aufruf.exitCode();
    if (aufruf.ausgang == CliAufruf::Ausgang::Fehler || aufruf.positional.size() != 2) {
        cliError(usage);
        return 2;
    }
    const QString input = aufruf.positional[0];
    const QString output = aufruf.positional[1];
    const std::optional<QString> password = aufruf.wert(QStringLiteral("password"));

    if (!cliOutputAllowed(output))
        return 2;
    const std::optional<QByteArray> json = cliReadInput(input, kJsonHoechstens);
    if (!json)
        return 2;
    const KlasseJson::Import imported = KlasseJson::fromText(*json);
    if (!imported.ok) {
        cliError(QStringLiteral("%1 ist keine Zeugnismappe im JSON-Format:").arg(input));
        cliError(imported.fehler);
        return 2;
    }
    for (const QString& cut : imported.gekuerzt)
        cliError(QStringLiteral("Gekürzt: ") + cut);

    // The file keeps the password record of the JSON unless --password sets one.
    KlasseFile::SchreibOptionen options;
    if (password) {
        const QString value = PasswordHash::of(*password);
        if (value.isEmpty()) {
            cliError(QStringLiteral("Das Passwort muss mindestens einen Buchstaben oder eine "
                                    "Ziffer enthalten."));
            return 2;
        }
        options.passwort = value;
    } else if (imported.passwort.Flag != 0) {
        options.passwort = imported.passwort.Text;
    }

    const KlasseFile::SchreibErgebnis written =
        KlasseFile::schreiben(imported.klasse, output, options);
    if (written.status != KlasseFile::Status::Ok) {
        cliError(written.message
                     ? written.message->text
                     : QStringLiteral("Die Datei %1 wurde nicht geschrieben.").arg(output));
        return 2;
    }
    return 0;
}
