// Klassenpilot: the program binary. The first argument either names a
// headless tool (see CommandLine.h) or a class folder to open in the window.
#include "app/CommandLine.h"
#include "core/classfolder/ExampleClass.h"
#include "core/settings/SettingsDirectory.h"
#include "core/textblocks/ExampleLibrary.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    if (!arguments.isEmpty()) {
        if (const CliCommand* command = findCliCommand(arguments.first())) {
            QCoreApplication app(argc, argv);
            QCoreApplication::setOrganizationName(QStringLiteral("Klassenpilot"));
            QCoreApplication::setApplicationName(QStringLiteral("Klassenpilot"));
            // A new user finds the example documents in the settings directory.
            if (const std::optional<Message> message =
                    ensureExampleLibrary(SettingsDirectory::path()))
                cliError(*message);
            if (const auto example = ensureExampleClass(SettingsDirectory::path()); example.message)
                cliError(*example.message);
            return command->run(arguments.mid(1));
        }
    }

    // The window itself needs a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        cliError(QStringLiteral("Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das "
                                "Fenster kann nicht öffnen. Ohne Fenster gehen: ") +
                 [] {
                     QStringList names;
                     for (const CliCommand& command : cliCommands())
                         names << command.name;
                     return names.join(QStringLiteral(", "));
                 }());
        return 2;
    }
    cliError(cliUsage());
    return 2;
}
