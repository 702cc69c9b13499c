/*
 * Defines the table of three headless tools and the writers for stderr and stdout. It also
 * provides a hand-written argument splitter and guarded input reading and output checks for the
 * tools. A tool passes its arguments to parseCliArguments and then checks error, password and
 * positional in the returned CliArguments before it reads or writes anything.
 */
#include "app/CommandLine.h"
#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"

#include <QJsonDocument>

#include <cstdio>

// The tools, defined in their own files.
int runDumpCommand(const QStringList& arguments);
int runImportJsonCommand(const QStringList& arguments);
int runExportPdfCommand(const QStringList& arguments);

const std::vector<CliCommand>& cliCommands() {
    // Built once as a function-local static, so command pointers stay valid; only --export-pdf
    // sets gui.
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("--dump"), QStringLiteral("--dump DATEI [--password TEXT]"),
         runDumpCommand},
        {QStringLiteral("--import-json"),
         QStringLiteral("--import-json EIN.json AUS.zkd [--password TEXT]"), runImportJsonCommand},
        {QStringLiteral("--export-pdf"),
         QStringLiteral("--export-pdf AUS.pdf [--mode komplett|formular] [--layout DATEI.kpf] "
                        "[--zusatztext DATEI.txt] [--password TEXT] MAPPE.zkd"),
         runExportPdfCommand, true},
    };
    return commands;
}

const CliCommand* findCliCommand(const QString& name) {
    for (const CliCommand& command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

QString cliUsage() {
    QString usage = QStringLiteral("Befehle ohne Fenster:\n");
    for (const CliCommand& command : cliCommands())
        usage += QStringLiteral("  klassenpilot ") + command.usage + QLatin1Char('\n');
    return usage;
}

void cliError(const QString& message) {
    QString text = message;
    // Carriage returns become line breaks before the single trailing newline.
    text.replace(QChar(13), QLatin1Char('\n'));
    const QByteArray line = text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

void cliError(const Message& message) {
    QString text = message.text;
    text.replace(kCR, QLatin1Char('\n'));
    cliError(text);
}

void cliPrintJson(const QJsonObject& object) {
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
}

void cliOutput(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Flushed at once so the bytes are out before the function returns.
    std::fflush(stdout);
}

// Left to right: --password takes the next argument as its value even if it starts with dashes, so
// "--password --x" sets "--x", and a repeated --password keeps the last. Any other "--" argument
// stops with an error and leaves the later arguments unread. A single-dash word such as "-h"
// counts as positional.
CliArguments parseCliArguments(const QStringList& arguments) {
    CliArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--password")) {
            // --password as the last argument has no value to take.
            if (i + 1 >= arguments.size()) {
                parsed.error = QStringLiteral("Nach --password fehlt das Passwort.");
                return parsed;
            }
            parsed.password = arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--"))) {
            parsed.error = QStringLiteral("Unbekannte Option: %1").arg(argument);
            return parsed;
        } else {
            parsed.positional << argument;
        }
    }
    return parsed;
}

std::optional<QByteArray> cliReadInput(const QString& path, qint64 hoechstens) {
    // Abweisen refuses an overlong file instead of reading part of it.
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
