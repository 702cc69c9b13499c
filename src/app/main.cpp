// Klassenpilot: the program binary. The first argument either names a
// headless tool (see CliCommand.h), asks for the help (--help), or names a
// class folder to open in the window.
#include "app/CliCommand.h"
#include "core/common/Waiter.h"
#include "ui/shell/Hauptfenster.h"
#include "ui/shell/QtPrompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Without a desktop session (a terminal over ssh, a cron job) XDG_RUNTIME_DIR
// is unset and Qt warns about it on every run. Give it the private folder Qt
// would use anyway, so the tools' stderr carries only our own messages.
void ensureRuntimeDirectory() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray path = "/tmp/runtime-" + QByteArray::number(uint(getuid()));
    mkdir(path.constData(), 0700);
    struct stat info {};
    if (stat(path.constData(), &info) == 0 && info.st_uid == getuid() &&
        (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", path);
}

} // namespace

int main(int argc, char** argv) {
    ensureRuntimeDirectory();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    const CliStart start = cliStart(arguments);
    switch (start.art) {
    case CliStart::Art::Hilfe:
        cliOutput(cliHelp().toUtf8());
        return 0;
    case CliStart::Art::UnbekannterBefehl:
        cliError(QStringLiteral("Unbekannter Befehl: ") + arguments.first());
        cliError(cliUsage());
        return 2;
    case CliStart::Art::Befehl: {
        const CliCommand* command = start.befehl;
        // A drawing tool needs fonts, but no screen: the offscreen platform.
        if (command->gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const std::unique_ptr<QCoreApplication> app =
            command->gui ? std::make_unique<QGuiApplication>(argc, argv)
                         : std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Klassenpilot"));
        QCoreApplication::setApplicationName(QStringLiteral("Klassenpilot"));
        // The tools only read the settings directory; the example
        // documents are laid out by the window's first start.
        return command->run(arguments.mid(1));
    }
    case CliStart::Art::Fenster:
        break;
    }
    // "--" in front of a folder's name whose name starts with a dash.
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--"))
        arguments.removeFirst();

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
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Klassenpilot"));
    QApplication::setApplicationName(QStringLiteral("Klassenpilot"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setDesktopFileName(QStringLiteral("klassenpilot"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Qt's own dialogs (file and font dialogs) in German.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtPrompter prompter;
    EventLoopWaiter waiter;
    Hauptfenster::Environment environment;
    environment.prompter = &prompter;
    environment.waiter = &waiter;
    if (!arguments.isEmpty())
        environment.commandLineFile = arguments.first();
    Hauptfenster window(environment);
    prompter.setParent(&window);
    // The screen check or the access password may end the program at once.
    if (!window.start())
        return 0;
    return app.exec();
}
