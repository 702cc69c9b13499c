#pragma once
// The headless command-line tools of the program binary. Each tool is one
// entry of commands(); main() runs the first whose name matches argv[1].
// Messages go to stderr in German; exit code 0 on success, 2 on bad input or
// a refused password.

#include "core/common/Message.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct CliCommand {
    QString name;                                         // "--dump"
    QString usage;                                        // one line for the usage text
    std::function<int(const QStringList& arguments)> run; // arguments after the name
    // The tool draws (fonts, PDF): it runs under a QGuiApplication on the
    // offscreen platform instead of a QCoreApplication.
    bool gui = false;
};

const std::vector<CliCommand>& cliCommands();
const CliCommand* findCliCommand(const QString& name);
QString cliUsage();

// Writes one line to stderr (UTF-8). Carriage returns of message texts
// become line breaks.
void cliError(const QString& message);
// Writes the text of a message of the core to stderr, its line breaks as
// new lines.
void cliError(const Message& message);
// Writes a JSON document to stdout (UTF-8, indented).
void cliPrintJson(const QJsonObject& object);
// Writes bytes to stdout as they are.
void cliOutput(const QByteArray& bytes);

// Reads a whole input file of at most `hoechstens` bytes (a regular file
// only); on refusal writes the German reason to stderr and returns nullopt.
std::optional<QByteArray> cliReadInput(const QString& path, qint64 hoechstens);
// True when the output path may be written (missing or a regular file);
// otherwise writes the German reason to stderr.
bool cliOutputAllowed(const QString& path);

// The arguments of a tool: the plain ones in order and the value of
// "--password TEXT". `error` is set (German) for a missing value or an
// unknown option.
struct CliArguments {
    QStringList positional;
    std::optional<QString> password;
    QString error;
};
CliArguments parseCliArguments(const QStringList& arguments);
