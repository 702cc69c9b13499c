// --export-pdf OUT.pdf [--mode komplett|formular] [--layout FILE.kpf]
//              [--zusatztext FILE.txt] [--password TEXT] FOLDER.zkd
//
// Prints every pupil of a class folder, in class-list order, one page each,
// into one PDF file: with the print settings of Settings.bin in the settings
// directory (the defaults when there is none), the folder's own form layout
// and extra-text file unless others are given. Nothing is asked and nothing
// waits (the pauses of a print run are for printer spoolers); the folder is
// not changed (its print counters stay as they were).
#include "app/CliCommand.h"
#include "core/classfolder/KlasseFile.h"
#include "core/print/Druckauftrag.h"
#include "core/print/PrintRun.h"
#include "core/settings/SettingsDirectory.h"
#include "core/settings/SettingsFile.h"
#include "core/texttools/LocalStrFile.h"
#include "render/PdfCanvas.h"

namespace {

const QString kUsage =
    QStringLiteral("Aufruf: klassenpilot --export-pdf AUSGABE.pdf [--mode komplett|formular] "
                   "[--layout DATEI.kpf] [--zusatztext DATEI.txt] [--password TEXT] MAPPE.zkd");

struct Options {
    QString output;
    QString folder;
    std::optional<bool> complete;
    QString layout;
    QString zusatztext;
    std::optional<QString> password;
};

// The options, or nullopt with the exit code when the tool does not run
// (after --help, or a German message on stderr).
std::optional<Options> parse(const QStringList& arguments, int& exitCode) {
    const QCommandLineOption mode(QStringLiteral("mode"), QStringLiteral("Druckmodus"),
                                  QStringLiteral("komplett|formular"));
    const QCommandLineOption layout(QStringLiteral("layout"), QStringLiteral("Formulardatei"),
                                    QStringLiteral("DATEI.kpf"));
    const QCommandLineOption zusatztext(QStringLiteral("zusatztext"),
                                        QStringLiteral("Zusatztext-Datei"),
                                        QStringLiteral("DATEI.txt"));
    const CliAufruf aufruf =
        cliParse(arguments, {mode, layout, zusatztext, cliPasswordOption()}, kUsage);
    exitCode = aufruf.exitCode();
    if (aufruf.ausgang != CliAufruf::Ausgang::Weiter)
        return std::nullopt;

    Options options;
    if (const std::optional<QString> value = aufruf.wert(QStringLiteral("mode"))) {
        if (*value == QLatin1String("komplett")) {
            options.complete = true;
        } else if (*value == QLatin1String("formular")) {
            options.complete = false;
        } else {
            cliError(
                QStringLiteral("Unbekannter Druckmodus: %1 (komplett oder formular)").arg(*value));
            return std::nullopt;
        }
    }
    options.layout = aufruf.wert(QStringLiteral("layout")).value_or(QString());
    options.zusatztext = aufruf.wert(QStringLiteral("zusatztext")).value_or(QString());
    options.password = aufruf.wert(QStringLiteral("password"));
    if (aufruf.positional.size() != 2) {
        cliError(kUsage);
        return std::nullopt;
    }
    options.output = aufruf.positional.at(0);
    options.folder = aufruf.positional.at(1);
    return options;
}

} // namespace

int runExportPdfCommand(const QStringList& arguments) {
    int exitCode = 2;
    const std::optional<Options> options = parse(arguments, exitCode);
    if (!options)
        return exitCode;
    if (!cliOutputAllowed(options->output))
        return 2;

    const QString directory = SettingsDirectory::path();
    SettingsReadResult settingsRead = SettingsFile::read(directory);
    for (const Message& message : settingsRead.messages)
        cliError(message);
    SettingsRecord settings = settingsRead.record;

    std::optional<TKlasse> klasse = cliReadFolder(options->folder, options->password);
    if (!klasse)
        return 2;

    // The same job the print window builds: every pupil, no questions, and
    // the extra text and layout files the folder and the settings name
    // unless the command line names others.
    Druckwahl wahl;
    wahl.komplett = options->complete;
    wahl.nurMarkierte = false;
    wahl.ohneFragen = true;
    wahl.layoutDatei = options->layout;
    wahl.zusatztextDatei = options->zusatztext;
    const Druckauftrag auftrag = druckauftragFuer(*klasse, settings, wahl);
    for (const Message& hinweis : auftrag.hinweise)
        cliError(hinweis);
    if (!auftrag.fehler.isEmpty()) {
        for (const Message& fehler : auftrag.fehler)
            cliError(fehler);
        if (auftrag.mitZusatztext && auftrag.zusatztextDatei.isEmpty())
            cliError(QStringLiteral("Bitte mit --zusatztext DATEI.txt aufrufen."));
        return 2;
    }

    const LocalStrFile::ReadResult trennliste = LocalStrFile::read(LocalStrFile::pfad(directory));
    if (trennliste.message)
        cliError(*trennliste.message);

    PdfCanvas canvas(options->output);
    EventLoopWaiter waiter; // never waits: a file needs no pacing
    PrintRunCallbacks callbacks;
    callbacks.meldung = [](const Message& message) {
        cliError(message);
    };
    PrintRun run(canvas, DruckZiel::PdfDatei, waiter, nullptr, callbacks);
    PrintRunSetup setup = auftrag.setup(*klasse, &trennliste.liste);
    const PrintRunResult result = run.run(setup);

    if (result.ausgang != PrintRunResult::Ausgang::Fertig)
        return 2;
    if (result.gedruckt.isEmpty()) {
        cliError(QStringLiteral("Es wurde kein Zeugnis gedruckt: %1 wurde nicht geschrieben.")
                     .arg(options->output));
        return 2;
    }
    // The reports that did not fit were named in one message by the run.
    return result.verweigert.isEmpty() ? 0 : 2;
}
