#pragma once
// The headless command-line tools of the program binary. Each tool is one
// entry of commands(); main() runs the first whose name matches argv[1].
// Messages go to stderr in German; exit code 0 on success, 2 on bad input or
// a refused password.

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"

#include <QCommandLineOption>
#include <QHash>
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
// Reads a class folder for a tool, with `passwort` for a protected one; on
// refusal writes the German reason to stderr (naming --password when the
// folder asks for one that was not given) and returns nullopt.
std::optional<TKlasse> cliReadFolder(const QString& pfad, const std::optional<QString>& passwort);
// True when the output path may be written (missing or a regular file);
// otherwise writes the German reason to stderr.
bool cliOutputAllowed(const QString& path);

// The arguments of a tool after QCommandLineParser has taken them apart:
// the plain ones in order and the values of the options given.
struct CliAufruf {
    enum class Ausgang {
        Weiter, // run the tool
        Hilfe,  // --help was given; the usage has been printed
        Fehler, // a missing value or an unknown option; the German reason has been printed
    };
    Ausgang ausgang = Ausgang::Fehler;
    QStringList positional;
    QHash<QString, QString> werte; // option name (without dashes) -> value

    std::optional<QString> wert(const QString& name) const {
        const auto it = werte.constFind(name);
        return it == werte.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    // The exit code when the tool does not run: 0 after the help, 2 on an error.
    int exitCode() const { return ausgang == Ausgang::Hilfe ? 0 : 2; }
};

// "--password TEXT", the option of every tool that reads or writes a folder.
QCommandLineOption cliPasswordOption();

// Parses the arguments of a tool (those after its name) with the given
// options, each taking a value. "--help" prints `usage` to stdout; an unknown
// option or a missing value is reported on stderr in German
// ("Unbekannte Option: --farbe", "Nach --password fehlt das Passwort.").
CliAufruf cliParse(const QStringList& arguments, const QList<QCommandLineOption>& options,
                   const QString& usage);

// The German help of the program, printed by "klassenpilot --help".
QString cliHelp();

// What the first argument of the program asks for.
struct CliStart {
    enum class Art { Fenster, Hilfe, Befehl, UnbekannterBefehl };
    Art art = Art::Fenster;
    const CliCommand* befehl = nullptr; // Befehl
};
CliStart cliStart(const QStringList& arguments);
