// --export-pdf OUT.pdf [--mode komplett|formular] [--layout FILE.kpf]
//              [--zusatztext FILE.txt] [--password TEXT] FOLDER.zkd
//
// Prints every pupil of a class folder, in class-list order, one page each,
// into one PDF file: with the print settings of Settings.bin in the settings
// directory (the defaults when there is none), the folder's own form layout
// and extra-text file unless others are given. Nothing is asked and nothing
// waits (the pauses of a print run are for printer spoolers); the folder is
// not changed (its print counters stay as they were).
#include "app/CommandLine.h"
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

std::optional<Options> parse(const QStringList& arguments) {
    Options options;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool takesValue =
            argument == QLatin1String("--mode") || argument == QLatin1String("--layout") ||
            argument == QLatin1String("--zusatztext") || argument == QLatin1String("--password");
        if (takesValue) {
            if (i + 1 >= arguments.size()) {
                cliError(QStringLiteral("Nach %1 fehlt der Wert.").arg(argument));
                return std::nullopt;
            }
            const QString value = arguments.at(++i);
            if (argument == QLatin1String("--mode")) {
                if (value == QLatin1String("komplett")) {
                    options.complete = true;
                } else if (value == QLatin1String("formular")) {
                    options.complete = false;
                } else {
                    cliError(QStringLiteral("Unbekannter Druckmodus: %1 (komplett oder formular)")
                                 .arg(value));
                    return std::nullopt;
                }
            } else if (argument == QLatin1String("--layout")) {
                options.layout = value;
            } else if (argument == QLatin1String("--zusatztext")) {
                options.zusatztext = value;
            } else {
                options.password = value;
            }
        } else if (argument.startsWith(QLatin1String("--"))) {
            cliError(QStringLiteral("Unbekannte Option: %1").arg(argument));
            return std::nullopt;
        } else {
            positional << argument;
        }
    }
    if (positional.size() != 2) {
        cliError(kUsage);
        return std::nullopt;
    }
    options.output = positional.at(0);
    options.folder = positional.at(1);
    return options;
}

std::optional<TKlasse> readFolder(const Options& options) {
    bool asked = false;
    const KlasseFile::PasswortAbfrage answer = [&](const QString&) {
        asked = true;
        return options.password;
    };
    const KlasseFile::LeseErgebnis result = KlasseFile::lesen(options.folder, QString(), answer);
    if (result.status == KlasseFile::Status::Ok)
        return result.klasse;
    if (result.status == KlasseFile::Status::Cancelled && asked && !options.password) {
        cliError(QStringLiteral("Die Datei %1 ist durch ein Passwort geschützt. Bitte mit "
                                "--password TEXT aufrufen.")
                     .arg(options.folder));
    } else if (result.message) {
        cliError(*result.message);
    } else {
        cliError(QStringLiteral("Die Datei %1 wurde nicht gelesen.").arg(options.folder));
    }
    return std::nullopt;
}

} // namespace

int runExportPdfCommand(const QStringList& arguments) {
    const std::optional<Options> options = parse(arguments);
    if (!options || !cliOutputAllowed(options->output))
        return 2;

    const QString directory = SettingsDirectory::path();
    SettingsReadResult settingsRead = SettingsFile::read(directory);
    for (const Message& message : settingsRead.messages)
        cliError(message);
    SettingsRecord settings = settingsRead.record;

    std::optional<TKlasse> klasse = readFolder(*options);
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
