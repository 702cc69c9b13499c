/*
 * Holds the table of headless tools and the helpers they share: argument parsing, writing to
 * stderr and stdout, and guarded reading of input files and class folders. cliStart looks only at
 * the first program argument and decides between the window, the help, a tool or an unknown
 * command. The chosen tool hands the arguments after its name to cliParse with its own options and
 * reads the plain arguments and option values from the returned CliAufruf. Errors go to stderr as
 * UTF-8 lines; JSON and raw bytes go to stdout.
 */
#include "app/CliCommand.h"
#include "core/classfolder/KlasseFile.h"
#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"

#include <QCommandLineParser>
#include <QJsonDocument>

#include <cstdio>

// The tools, defined in their own files.
int runDumpCommand(const QStringList& arguments);
int runImportJsonCommand(const QStringList& arguments);
int runExportPdfCommand(const QStringList& arguments);
int runPruefenCommand(const QStringList& arguments);

// Built once on the first call as a function-local static, so the pointers handed out by
// findCliCommand and cliStart stay valid for the rest of the run. Only --export-pdf sets the gui
// flag.
const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("--dump"), QStringLiteral("--dump DATEI [--password TEXT]"),
         runDumpCommand},
        {QStringLiteral("--import-json"),
         QStringLiteral("--import-json EIN.json AUS.zkd [--password TEXT]"), runImportJsonCommand},
        {QStringLiteral("--export-pdf"),
         QStringLiteral("--export-pdf AUS.pdf [--mode komplett|formular] [--layout DATEI.kpf] "
                        "[--zusatztext DATEI.txt] [--password TEXT] MAPPE.zkd"),
         runExportPdfCommand, true},
        {QStringLiteral("--pruefen"), QStringLiteral("--pruefen MAPPE.zkd [--password TEXT]"),
         runPruefenCommand},
    };
    return commands;
}

// Exact, case-sensitive match including the dashes: "dump" without them finds nothing and gives
// nullptr.
const CliCommand* findCliCommand(const QString& name) {
    for (const CliCommand& command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

QString cliUsage() {
    QString usage = QStringLiteral("Befehle ohne Fenster:\n");
    // One line per tool, in table order.
    for (const CliCommand& command : cliCommands())
        usage += QStringLiteral("  klassenpilot ") + command.usage + QLatin1Char('\n');
    return usage;
}

void cliError(const QString& message) {
    QString text = message;
    // Character 13 becomes a line break, so a text that uses carriage returns prints as separate
    // lines; the appended '\n' ends the message.
    text.replace(QChar(13), QLatin1Char('\n'));
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

void cliError(const Message& message) {
    QString text = message.text;
    // Turns kCR into a newline before the string overload adds the final line end.
    text.replace(kCR, QLatin1Char('\n'));
    cliError(text);
}

void cliPrintJson(const QJsonObject& object) {
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // Not flushed here, unlike cliOutput.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
}

void cliOutput(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QCommandLineOption cliPasswordOption() {
    return QCommandLineOption(QStringLiteral("password"),
                              QStringLiteral("Passwort der Zeugnismappe"), QStringLiteral("TEXT"));
}

namespace {

// The argument that gave the unknown option `name`, as the teacher typed it.
QString eingabeDerOption(const QStringList& arguments, const QString& name) {
    // Parsing stops at "--", since everything after it is positional. For each argument the part
    // before '=' is taken with all leading dashes stripped, so "---farbe=rot" matches "farbe" and
    // "---farbe" is returned. When nothing matches, the name is shown with two dashes.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        QString ohneStriche = argument.section(QLatin1Char('='), 0, 0);
        while (ohneStriche.startsWith(QLatin1Char('-')))
            ohneStriche.remove(0, 1);
        // The leading-dash test keeps a plain word that equals the name from being taken for the
        // option.
        if (argument.startsWith(QLatin1Char('-')) && ohneStriche == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return QStringLiteral("--") + name;
}

QString fehlenderWert(const QString& option) {
    if (option == QLatin1String("--password"))
        return QStringLiteral("Nach --password fehlt das Passwort.");
    return QStringLiteral("Nach %1 fehlt der Wert.").arg(option);
}

} // namespace

CliAufruf cliParse(const QStringList& arguments, const QList<QCommandLineOption>& options,
                   const QString& usage) {
    QCommandLineParser parser;
    // "-x" is one option named x, never a bundle of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe."));
    parser.addOption(hilfe);
    parser.addOptions(options);

    CliAufruf aufruf;
    // QCommandLineParser expects the program name in front.
    if (!parser.parse(QStringList{QStringLiteral("klassenpilot")} + arguments)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        // Only the first unknown option is reported, even when there are several.
        if (!unbekannt.isEmpty()) {
            cliError(QStringLiteral("Unbekannte Option: %1")
                         .arg(eingabeDerOption(arguments, unbekannt.first())));
        } else {
            // The only other failure: an option that takes a value came last.
            cliError(fehlenderWert(arguments.isEmpty() ? QString() : arguments.last()));
        }
        return aufruf;
    }
    // Help wins over every other option and over the plain arguments; nothing else is collected.
    if (parser.isSet(hilfe)) {
        cliOutput((usage + QLatin1Char('\n')).toUtf8());
        aufruf.ausgang = CliAufruf::Ausgang::Hilfe;
        return aufruf;
    }
    for (const QCommandLineOption& option : options) {
        // The key is the first of the option's names, and that is the name CliAufruf::wert must be
        // given.
        if (parser.isSet(option))
            aufruf.werte.insert(option.names().constFirst(), parser.value(option));
    }
    aufruf.positional = parser.positionalArguments();
    aufruf.ausgang = CliAufruf::Ausgang::Weiter;
    return aufruf;
}

QString cliHelp() {
    return QStringLiteral("Aufruf: klassenpilot [MAPPE.zkd]\n"
                          "Öffnet den Klassenpiloten im Fenster, mit der genannten Zeugnismappe "
                          "oder der zuletzt benutzten.\n\n") +
           cliUsage() +
           QStringLiteral("\n  klassenpilot --help\n"
                          "Zu jedem Befehl zeigt --help dahinter seinen Aufruf, zum Beispiel "
                          "klassenpilot --dump --help.\n");
}

// The default result is the window with no command; it is also what an empty argument list gives.
CliStart cliStart(const QStringList& arguments) {
    CliStart start;
    if (arguments.isEmpty())
        return start;
    const QString erstes = arguments.first();
    // Only a first argument that looks like an option is a command; anything
    // else names the folder to open in the window.
    if (!erstes.startsWith(QLatin1String("--")) && erstes != QLatin1String("-h"))
        return start;

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe."));
    parser.addOption(hilfe);
    // Each tool name without its two dashes becomes an option that takes no value, with its usage
    // line as the description.
    for (const CliCommand& command : cliCommands())
        parser.addOption(QCommandLineOption(command.name.mid(2), command.usage));
    // The command is the first argument; what follows belongs to the command.
    if (!parser.parse({QStringLiteral("klassenpilot"), erstes})) {
        // An option that is not in the table, such as --farbe, lands here.
        start.art = CliStart::Art::UnbekannterBefehl;
        return start;
    }
    if (parser.isSet(hilfe)) {
        start.art = CliStart::Art::Hilfe;
        return start;
    }
    // The first table entry that is set wins.
    for (const CliCommand& command : cliCommands()) {
        if (parser.isSet(command.name.mid(2))) {
            start.art = CliStart::Art::Befehl;
            start.befehl = &command;
            return start;
        }
    }
    // "--" alone: the window, with the folder named after it.
    return start;
}

std::optional<QByteArray> cliReadInput(const QString& path, qint64 hoechstens) {
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, hoechstens, Eingabedatei::Ueberlaenge::Abweisen);
    if (gelesen.ok())
        return gelesen.daten;
    cliError(QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2")
                 .arg(path, Eingabedatei::grund(gelesen.fehler, hoechstens)));
    return std::nullopt;
}

bool cliOutputAllowed(const QString& path) {
    if (Ausgabedatei::ersetzbar(path))
        return true;
    cliError(QStringLiteral("Die Datei %1 wird nicht geschrieben: %2")
                 .arg(path, Ausgabedatei::grund(Ausgabedatei::Ursache::KeineGewoehnlicheDatei)));
    return false;
}

std::optional<TKlasse> cliReadFolder(const QString& pfad, const std::optional<QString>& passwort) {
    // Records whether the reader ever called the callback; only with this can a Cancelled result
    // be told apart from a folder that needs a password.
    bool gefragt = false;
    const KlasseFile::PasswortAbfrage antwort = [&](const QString&) {
        gefragt = true;
        return passwort;
    };
    // The start password is empty, so a protected folder goes to the callback, which returns the
    // --password value or nullopt.
    const KlasseFile::LeseErgebnis result = KlasseFile::lesen(pfad, QString(), antwort);
    if (result.status == KlasseFile::Status::Ok)
        return result.klasse;
    // Asked but no --password given: the hint names the option. A Cancelled result with a password
    // given falls through to the reader's own message.
    if (result.status == KlasseFile::Status::Cancelled && gefragt && !passwort) {
        cliError(QStringLiteral("Die Datei %1 ist durch ein Passwort geschützt. Bitte mit "
                                "--password TEXT aufrufen.")
                     .arg(pfad));
    } else if (result.message) {
        cliError(*result.message);
    } else {
        cliError(QStringLiteral("Die Datei %1 wurde nicht gelesen.").arg(pfad));
    }
    return std::nullopt;
}
