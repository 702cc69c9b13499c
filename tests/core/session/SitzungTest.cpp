/*
 * Checks the session object on its own: the empty state at start, change signals that fire only on
 * real changes, the rule that a template is available only while its file exists, and taking over
 * the print results. A scripted Rueckfrager stands in for the dialogs.
 */
#include "core/session/Sitzung.h"

#include "core/session/SkriptRueckfrager.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SitzungTest : ::testing::Test {
    SkriptRueckfrager fragen;
    Sitzung sitzung{fragen};
};

TEST_F(SitzungTest, StartsWithoutFolderWithEmptyUnmodifiedDocuments) {
    EXPECT_FALSE(sitzung.hasFolder());
    EXPECT_FALSE(sitzung.mappeGeaendert());
    EXPECT_FALSE(sitzung.bibliothekGeaendert());
    EXPECT_FALSE(sitzung.hasVorlage());
    EXPECT_FALSE(sitzung.undo().canUndo());
}

// Each flag announces a change once, and only a real change.
TEST_F(SitzungTest, FlagsSignalOnlyRealChanges) {
    QSignalSpy mappe(&sitzung, &Sitzung::mappeGeaendertChanged);
    QSignalSpy bibliothek(&sitzung, &Sitzung::bibliothekGeaendertChanged);
    QSignalSpy ordner(&sitzung, &Sitzung::hasFolderChanged);

    // The two true calls send one signal, and false on a clean library sends none. The two
    // setHasFolder calls send one, and the final false sends the second folder signal.
    sitzung.setMappeGeaendert(true);
    sitzung.setMappeGeaendert(true);
    sitzung.setBibliothekGeaendert(false);
    sitzung.setHasFolder(true);
    sitzung.setHasFolder(true);
    sitzung.setMappeGeaendert(false);

    ASSERT_EQ(mappe.count(), 2);
    EXPECT_TRUE(mappe.at(0).at(0).toBool());
    EXPECT_FALSE(mappe.at(1).at(0).toBool());
    EXPECT_EQ(bibliothek.count(), 0);
    EXPECT_EQ(ordner.count(), 1);
    EXPECT_TRUE(sitzung.hasFolder());
    // The session's flag also sets Geaendert in the folder itself.
    EXPECT_FALSE(sitzung.mappe().Geaendert);
}

// The template folder counts as available only while its file exists.
TEST_F(SitzungTest, TemplateFolderIsAvailableOnlyWhileItsFileExists) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorjahr.zkd"));
    // The file does not exist yet, so the loaded template counts as present but not available.
    sitzung.mappe().Klasse.Daten.VorlageDatei = path;
    TKlasse vorlage;
    vorlage.reset();
    sitzung.setVorlage(vorlage);
    EXPECT_TRUE(sitzung.hasVorlage());
    EXPECT_FALSE(sitzung.vorlageVerfuegbar());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Creating an empty file is enough to make the template available.
    EXPECT_TRUE(sitzung.vorlageVerfuegbar());

    // Clearing the template ends both its presence and its availability.
    sitzung.clearVorlage();
    EXPECT_FALSE(sitzung.hasVorlage());
    EXPECT_FALSE(sitzung.vorlageVerfuegbar());
}

// The print window's results come back whole, and the folder is marked
// modified so the raised counters are saved.
TEST_F(SitzungTest, PrintResultsReplaceFolderAndSettingsAndMarkTheFolderModified) {
    QSignalSpy mappe(&sitzung, &Sitzung::mappeGeaendertChanged);
    TKlasse gedruckt;
    gedruckt.reset();
    gedruckt.Daten.Klasse = QStringLiteral("4b");
    gedruckt.Kinder[1].DruckAnzahl = 2;
    SettingsRecord settings = SettingsRecord::defaults(QString());
    settings.setImmerAnhangen(true);

    // The printed class and the settings replace the session's own, and the folder is marked as
    // changed with a single signal.
    sitzung.druckErgebnisUebernehmen(gedruckt, settings);

    EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse, QStringLiteral("4b"));
    EXPECT_EQ(sitzung.mappe().Klasse.Kinder[1].DruckAnzahl, 2);
    EXPECT_TRUE(sitzung.settings().immerAnhangen());
    EXPECT_TRUE(sitzung.mappeGeaendert());
    ASSERT_EQ(mappe.count(), 1);
    EXPECT_TRUE(mappe.at(0).at(0).toBool());
}

} // namespace
