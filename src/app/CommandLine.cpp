#include "app/CommandLine.h"

#include <QJsonDocument>

#include <cstdio>

// The tools, defined in their own files.
int runDumpCommand(const QStringList& arguments);

const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> commands = {
        {QStringLiteral("--dump"), QStringLiteral("--dump DATEI [--password TEXT]"),
         runDumpCommand},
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
    const QByteArray line = message.toUtf8() + '\n';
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
