// The command line of the program: German help, and German messages for
// options the tools do not know or whose value is missing.
#include "app/support/ProgramRun.h"
#include "core/settings/PasswordHash.h"
#include "support/MappenBauer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

// Both help spellings must print the German usage on stdout with exit code 0 and nothing on
// stderr.
TEST(CommandLine, HelpListsEveryCommandInGerman) {
    QTemporaryDir home;
    for (const char* hilfe : {"--help", "-h"}) {
        const Lauf lauf = starte(home.path(), {hilfe});
        EXPECT_EQ(lauf.exitCode, 0) << hilfe;
        const QString out = QString::fromUtf8(lauf.out);
        EXPECT_TRUE(out.startsWith(QStringLiteral("Aufruf: klassenpilot [MAPPE.zkd]"))) << hilfe;
        // Each synopsis must appear verbatim, including the bracketed options of --export-pdf.
        for (const char* befehl : {"--dump DATEI", "--import-json EIN.json AUS.zkd",
                                   "--export-pdf AUS.pdf [--mode komplett|formular]"})
            EXPECT_TRUE(out.contains(QLatin1String(befehl))) << befehl;
        EXPECT_TRUE(lauf.err.isEmpty()) << lauf.err.toStdString();
    }
}

// A help option after a command prints that command's own usage instead of the general one.
TEST(CommandLine, EachCommandShowsItsOwnUsage) {
    QTemporaryDir home;
    const struct {
        QStringList argumente;
        const char* aufruf;
    } faelle[] = {
        {{"--dump", "--help"}, "Aufruf: klassenpilot --dump DATEI [--password TEXT]"},
        {{"--import-json", "-h"}, "Aufruf: klassenpilot --import-json EIN.json AUS.zkd"},
        {{"--export-pdf", "--help"}, "Aufruf: klassenpilot --export-pdf AUSGABE.pdf"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = starte(home.path(), fall.argumente);
        EXPECT_EQ(lauf.exitCode, 0) << fall.aufruf;
        // lauf.out is raw bytes, so the ASCII usage text is compared as bytes.
        EXPECT_TRUE(lauf.out.startsWith(fall.aufruf)) << lauf.out.toStdString();
    }
}

TEST(CommandLine, UnknownOptionsAndMissingValuesAreNamed) {
    QTemporaryDir home;
    // A real class folder with a password, so every failure below comes from the arguments and not
    // from a missing or unreadable file.
    const QString mappe = MappenBauer()
                              .schueler(QStringLiteral("Anna"), QStringLiteral("Berg"))
                              .speichern(home.filePath(QStringLiteral("Klasse.zkd")),
                                         PasswordHash::of(QStringLiteral("Geheim1")));
    const QString pdf = home.filePath(QStringLiteral("x.pdf"));
    const struct {
        QStringList argumente;
        const char* meldung;
    } faelle[] = {
        {{"--drucken"}, "Unbekannter Befehl: --drucken"},
        {{"--dump", mappe, "-farbe"}, "Unbekannte Option: -farbe"},
        {{"--dump", mappe, "--farbe=rot"}, "Unbekannte Option: --farbe"},
        {{"--dump", mappe, "--password"}, "Nach --password fehlt das Passwort."},
        {{"--dump", mappe, home.filePath("zweite.zkd")}, "Unerwartetes Argument"},
        {{"--export-pdf", pdf, mappe, "--mode"}, "Nach --mode fehlt der Wert."},
        {{"--export-pdf", pdf, mappe, "--layout"}, "Nach --layout fehlt der Wert."},
        {{"--import-json", mappe, pdf, "--farbe"}, "Unbekannte Option: --farbe"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = starte(home.path(), fall.argumente);
        // Every wrong call ends with exit code 2, the German message on stderr and nothing on
        // stdout.
        EXPECT_EQ(lauf.exitCode, 2) << fall.meldung;
        EXPECT_TRUE(lauf.err.contains(QString::fromUtf8(fall.meldung))) << fall.meldung << "\n"
                                                                        << lauf.err.toStdString();
        EXPECT_TRUE(lauf.out.isEmpty()) << fall.meldung;
    }
    // None of the export calls may leave a PDF behind.
    EXPECT_FALSE(QFile::exists(pdf));
}

// Both spellings of an option with a value work, so do options in front of
// the file names.
TEST(CommandLine, OptionValuesWithBlankOrEqualsSign) {
    QTemporaryDir home;
    const QString mappe = MappenBauer()
                              .klasse(QStringLiteral("2c"))
                              .schueler(QStringLiteral("Anna"), QStringLiteral("Berg"))
                              .speichern(home.filePath(QStringLiteral("Klasse.zkd")),
                                         PasswordHash::of(QStringLiteral("Geheim1")));
    // The first form gives the value after a blank with the option behind the file. The second
    // uses "=" with the option in front of the file.
    for (const QStringList& argumente : {QStringList{"--dump", mappe, "--password", "Geheim1"},
                                         QStringList{"--dump", "--password=Geheim1", mappe}}) {
        const Lauf lauf = starte(home.path(), argumente);
        EXPECT_EQ(lauf.exitCode, 0) << lauf.err.toStdString();
        // The dump only shows the class "2c" when the password was accepted.
        EXPECT_EQ(alsJson(lauf.out)["KlassenDaten"].toObject()["Klasse"].toString(),
                  QStringLiteral("2c"));
    }
}
