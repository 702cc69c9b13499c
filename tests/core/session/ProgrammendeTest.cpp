// The closing sequence on the session: questions, and what is written.
#include "core/session/Programmende.h"

#include "core/session/Mappenbefehle.h"
#include "core/session/SitzungDateiFixture.h"
#include "core/settings/SettingsFile.h"
#include "core/shell/StartMessages.h"
#include "core/textblocks/BausteinFile.h"
#include "core/texttools/LocalStrFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

using Answer = Rueckfrager::Answer;

// Fixture that adds the paths of the settings file and the hyphenation list, both inside the
// temporary home folder that the base fixture sets as KLASSENPILOT_HOME.
class ProgrammendeTest : public SitzungDateiFixture {
protected:
    QString settingsDatei() const { return SettingsFile::filePath(m_home.path()); }
    QString localStr() const { return LocalStrFile::pfad(m_home.path()); }
};

TEST_F(ProgrammendeTest, TheClosingQuestionNamesTheLock) {
    // A No to the closing question makes frage return false, and the session sets abbruchMarke to
    // show that the program stays open.
    fragen.antworten.enqueue(Answer::No);
    EXPECT_FALSE(Programmende(sitzung).frage());
    EXPECT_TRUE(sitzung.abbruchMarke());

    // With the password lock on, the closing question is closeWithLock instead of closeQuestion,
    // and it offers only Yes and No, with no Cancel.
    sitzung.settings().setPasswordLock(true);
    fragen.antworten.enqueue(Answer::Yes);
    EXPECT_TRUE(Programmende(sitzung).frage());
    EXPECT_FALSE(sitzung.abbruchMarke());
    ASSERT_EQ(fragen.gezeigt.size(), 2);
    EXPECT_EQ(fragen.gezeigt[0].message, StartMessages::closeQuestion());
    EXPECT_EQ(fragen.gezeigt[1].message, StartMessages::closeWithLock());
    EXPECT_TRUE(
        fragen.gezeigt[1].buttons.testFlags(Rueckfrager::Button::Yes | Rueckfrager::Button::No));
    EXPECT_FALSE(fragen.gezeigt[1].buttons.testFlag(Rueckfrager::Button::Cancel));
}

// Folder question, then library question; a cancelled folder question
// skips the library's and keeps the program open, yet the settings and
// the hyphenation list are written all the same.
TEST_F(ProgrammendeTest, SaveQuestionsThenTheSettingsAreWritten) {
    // Each case lists the answers given after the closing question, how many save questions
    // appear, whether abschliessen returns true, and whether the folder reached the disk. For
    // example, {No, Cancel} shows both questions, keeps the program open and saves nothing.
    const struct {
        QList<Answer> antworten;
        int fragenGezeigt;
        bool schliesst;
        bool gespeichert; // the folder was written
    } faelle[] = {
        {{Answer::Cancel}, 1, false, false},
        {{Answer::No, Answer::Cancel}, 2, false, false},
        {{Answer::No, Answer::No}, 2, true, false},
        {{Answer::Yes, Answer::No}, 2, true, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.antworten.size());
        // Both files are removed first, so the checks for their existence at the end prove that
        // this pass wrote them.
        QFile::remove(settingsDatei());
        QFile::remove(localStr());
        fragen.gezeigt.clear();
        const QString mappe = schreibeMappe(beispielKlasse());
        ASSERT_TRUE(Mappenbefehle(sitzung).lesen(mappe));
        // The folder and the library are both marked as changed, so both save questions come up.
        sitzung.setHasFolder(true);
        sitzung.mappe().Klasse.Kinder[1].Abschnitte[0].Text = QStringLiteral("getippt");
        sitzung.setMappeGeaendert(true);
        sitzung.setBibliothekGeaendert(true);
        // This Yes is used up by frage; the answers of the case go to abschliessen.
        fragen.antworten.enqueue(Answer::Yes); // "wirklich beenden ?"
        for (Answer antwort : fall.antworten)
            fragen.antworten.enqueue(antwort);

        Programmende ende(sitzung);
        ASSERT_TRUE(ende.frage());
        EXPECT_EQ(ende.abschliessen(m_home.path()), fall.schliesst);

        // Index 0 is the closing question, so the save questions start at index 1.
        ASSERT_EQ(fragen.gezeigt.size(), 1 + fall.fragenGezeigt);
        EXPECT_EQ(fragen.gezeigt[1].message, StartMessages::saveFolderQuestion());
        if (fall.fragenGezeigt > 1)
            EXPECT_EQ(fragen.gezeigt[2].message, BausteinFile::aenderungenSpeichernFrage(false));
        EXPECT_EQ(sitzung.abbruchMarke(), !fall.schliesst);
        EXPECT_EQ(liesMappe(mappe).Kinder[1].Abschnitte[0].Text == QStringLiteral("getippt"),
                  fall.gespeichert);
        // Writing the folder clears its changed flag. Answering No or Cancel leaves the flag set.
        EXPECT_EQ(sitzung.mappeGeaendert(), !fall.gespeichert);
        ASSERT_TRUE(QFileInfo::exists(settingsDatei()));
        QSettings store(pfad(QStringLiteral("store.ini")), QSettings::IniFormat);
        // The absolute path of the folder is recorded as the last folder file in every case, saved
        // or not.
        EXPECT_EQ(SettingsFile::read(m_home.path(), store).record.lastFolderFile(),
                  QFileInfo(mappe).absoluteFilePath());
        EXPECT_TRUE(QFileInfo::exists(localStr()));
    }
}

// A hyphenation list that could not be read is kept, not written over.
TEST_F(ProgrammendeTest, AnUnreadableHyphenationListIsKept) {
    {
        QFile file(localStr());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kaputt");
    }
    // With keepLocalStr set, the close leaves the existing hyphenation list alone and still writes
    // the settings.
    sitzung.setKeepLocalStr(true);
    EXPECT_TRUE(Programmende(sitzung).abschliessen(m_home.path()));
    QFile file(localStr());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kaputt"));
    EXPECT_TRUE(QFileInfo::exists(settingsDatei()));
}

} // namespace
