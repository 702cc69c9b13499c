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
#include "core/common/Cp1252.h"
#include "core/common/Eingabedatei.h"
#include "core/layout/KpfFile.h"
#include "core/print/PrintRun.h"
#include "core/print/ZusatztextDatei.h"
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

// The extra text of a file (Windows-1252), or a message why it cannot be had.
std::optional<QString> readExtraText(const QString& path) {
    if (path.isEmpty()) {
        cliError(QStringLiteral("Es ist keine Zusatztext-Datei angegeben. Bitte mit "
                                "--zusatztext DATEI.txt aufrufen."));
        return std::nullopt;
    }
    // A path from a damaged record may hold NUL characters; it names no file.
    if (!Eingabedatei::gueltigerName(path)) {
        cliError(QStringLiteral("Der Pfad der Zusatztext-Datei ist ungültig: %1")
                     .arg(Eingabedatei::grund(Eingabedatei::Fehler::UngueltigerName, 0)));
        return std::nullopt;
    }
    if (!Eingabedatei::vorhanden(path)) {
        cliError(QStringLiteral("Die Zusatztext-Datei %1 existiert nicht.").arg(path));
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = cliReadInput(path, ZusatztextDatei::kHoechstens);
    if (!bytes)
        return std::nullopt;
    return Cp1252::decode(*bytes);
}

std::optional<TFormularLayout> readLayout(const Options& options, const KlassenDaten& daten,
                                          const SettingsRecord& settings) {
    QString path = options.layout;
    if (path.isEmpty() && Eingabedatei::vorhanden(daten.FormularDatei))
        path = daten.FormularDatei;
    if (path.isEmpty()) {
        cliError(QStringLiteral("Die Zeugnismappe nennt keine vorhandene Formulardatei: es werden "
                                "die Standardpositionen verwendet."));
        return TFormularLayout::neu(settings.printFont(PrintFont::Other));
    }
    const KpfFile::ReadResult read = KpfFile::read(path);
    if (!read.layout) {
        if (read.message)
            cliError(*read.message);
        return std::nullopt;
    }
    return read.layout;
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

    std::optional<TKlasse> klasse = readFolder(*options);
    if (!klasse)
        return 2;
    const KlassenDaten& daten = klasse->Daten;

    const bool complete =
        options->complete.value_or(settings.printOption(PrintOption::CompletePrint));
    settings.setPrintOption(PrintOption::CompletePrint, complete);
    settings.setPrintOption(PrintOption::MarkedOnly, false);
    settings.setPrintOption(PrintOption::ReleaseEach, false);
    // A file is no test print on paper: no warning for a new folder.
    klasse->Daten.NeuAngelegt = 0;

    QString zusatztext;
    if (complete) {
        if (!options->zusatztext.isEmpty())
            settings.setPrintOption(PrintOption::ExtraText, true);
        if (settings.printOption(PrintOption::ExtraText)) {
            QString path = options->zusatztext;
            if (path.isEmpty())
                path = daten.ZusatztextDatei.isEmpty() ? settings.extraTextFile()
                                                       : daten.ZusatztextDatei;
            const std::optional<QString> text = readExtraText(path);
            if (!text)
                return 2;
            zusatztext = *text;
        }
    } else {
        settings.setPrintOption(PrintOption::ExtraText, false);
        settings.setPrintOption(PrintOption::SealCircle, false);
    }

    std::optional<TFormularLayout> layout;
    if (!complete) {
        layout = readLayout(*options, daten, settings);
        if (!layout)
            return 2;
    } else {
        layout = TFormularLayout::neu(settings.printFont(PrintFont::Other));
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
    const NamensFolge folge = settings.namensFolge();
    PrintRunSetup setup{*klasse,
                        settings,
                        &trennliste.liste,
                        daten.ZensurenAbschnitt != 0,
                        zusatztext,
                        *layout,
                        folge,
                        klassenlisteMitZaehlern(*klasse, folge),
                        {}};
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
