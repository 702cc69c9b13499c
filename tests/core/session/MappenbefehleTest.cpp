// The class folder's file commands on the session, without a window.
#include "core/session/Mappenbefehle.h"

#include "core/classfolder/EinrichtenRegeln.h"
#include "core/classfolder/KlasseFile.h"
#include "core/session/SitzungDateiFixture.h"
#include "core/settings/PasswordHash.h"
#include "core/shell/StartMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

using Answer = Rueckfrager::Answer;

// Each test writes its folder files with `schreibeMappe` into the fixture's directory. It scripts
// the questions, file names and passwords in `fragen`, and watches the session's signals.
class MappenbefehleTest : public SitzungDateiFixture {
protected:
    // The session holds the example folder read from `Klasse.zkd`.
    QString oeffneBeispiel() {
        const QString datei = schreibeMappe(beispielKlasse());
        EXPECT_TRUE(Mappenbefehle(sitzung).lesen(datei));
        // The has-folder state is set explicitly, so commands that check for an open folder see
        // one.
        sitzung.setHasFolder(true);
        return datei;
    }
};

TEST_F(MappenbefehleTest, ReadingAFolderReplacesItAndTellsTheWindow) {
    // Before reading, the session has a changed flag, one undo step and a template. Reading must
    // clear all three.
    sitzung.setMappeGeaendert(true);
    TUndoBuf schritt;
    schritt.Schueler = 1;
    sitzung.undo().record(schritt);
    TKlasse vorlage;
    vorlage.reset();
    sitzung.setVorlage(vorlage);
    const QString datei = schreibeMappe(beispielKlasse());
    QSignalSpy ersetzt(&sitzung, &Sitzung::mappeWirdErsetzt);
    QSignalSpy zeigen(&sitzung, &Sitzung::mappeNeuZeigen);
    QSignalSpy dateiname(&sitzung, &Sitzung::mappeDateiGeaendert);

    EXPECT_TRUE(Mappenbefehle(sitzung).lesen(datei));

    // "3a" and the pupil "Ben" in slot 2 come from `beispielKlasse()`. They prove the file's
    // content replaced the session's.
    EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse, QStringLiteral("3a"));
    EXPECT_EQ(sitzung.mappe().Klasse.Kinder[2].Vorname, QStringLiteral("Ben"));
    EXPECT_FALSE(sitzung.mappeGeaendert());
    EXPECT_FALSE(sitzung.hasVorlage());
    EXPECT_FALSE(sitzung.undo().canUndo());
    // The folder's file and directory are stored as absolute paths, and the settings remember the
    // same two values for the next start.
    EXPECT_EQ(sitzung.mappe().DateiName, QFileInfo(datei).absoluteFilePath());
    EXPECT_EQ(sitzung.mappe().Verzeichnis, QFileInfo(datei).absolutePath());
    EXPECT_EQ(sitzung.settings().lastFolderFile(), QFileInfo(datei).absoluteFilePath());
    EXPECT_EQ(sitzung.settings().lastFolderDir(), QFileInfo(datei).absolutePath());
    EXPECT_EQ(ersetzt.count(), 1);
    EXPECT_EQ(zeigen.count(), 1);
    ASSERT_EQ(dateiname.count(), 1);
    EXPECT_EQ(dateiname.at(0).at(0).toString(), QFileInfo(datei).absoluteFilePath());
    // The changed flag was set, yet a direct read shows no save question.
    EXPECT_TRUE(fragen.gezeigt.isEmpty());
}

// A foreign, damaged or protected file is refused with its message, and the
// open folder stays as it was, with its flag and its file.
TEST_F(MappenbefehleTest, RefusedFilesKeepTheOpenFolder) {
    const QString offen = oeffneBeispiel();
    // The changed flag and the typed text are the state every refused file must leave untouched.
    sitzung.setMappeGeaendert(true);
    sitzung.mappe().Klasse.Kinder[1].Abschnitte[0].Text = QStringLiteral("getippt");

    const QString fremd = pfad(QStringLiteral("fremd.zkd"));
    {
        QFile file(fremd);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 20000 bytes of 'x' make a file that is not in the folder format at all.
        file.write(QByteArray(20000, 'x'));
    }
    // A correctly encoded example with one byte altered is recognised as a folder but fails the
    // damage check.
    QByteArray daten = KlasseFile::kodieren(beispielKlasse(), {}).daten;
    daten[KlasseFile::kGrundGroesse] = 1; // the pupils' password copy now holds a character
    const QString kaputt = pfad(QStringLiteral("kaputt.zkd"));
    {
        QFile file(kaputt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(daten);
    }
    // This folder is protected with a password other than anything the test enters.
    const QString geschuetzt = schreibeMappe(beispielKlasse(), QStringLiteral("zu.zkd"),
                                             PasswordHash::of(QStringLiteral("anderes")));

    const struct {
        QString datei;
        std::optional<QString> passwort; // the entry asked for, if any
        QString meldung;                 // part of the message shown, if any
    } faelle[] = {
        {fremd, {}, QStringLiteral("keine Zeugnismappe des Klassenpiloten")},
        {kaputt, {}, QStringLiteral("beschädigt oder manipuliert")},
        {geschuetzt, QStringLiteral("falsch"), QStringLiteral("Falsches Passwort !")},
        {geschuetzt, QString(), QString()},
    };
    // The foreign and damaged files are refused without a password prompt. The protected one is
    // tried with the wrong entry "falsch", and then with the password dialog cancelled, which
    // shows no message.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        fragen.gezeigt.clear();
        // An empty password in the table is queued as `std::nullopt`, the answer of a cancelled
        // password dialog.
        if (fall.passwort)
            fragen.passwoerter.enqueue(fall.passwort->isEmpty() ? std::nullopt : fall.passwort);
        QSignalSpy ersetzt(&sitzung, &Sitzung::mappeWirdErsetzt);

        EXPECT_FALSE(Mappenbefehle(sitzung).lesen(fall.datei));

        // The queued password was used up, so a password was asked for exactly in the protected
        // cases.
        EXPECT_TRUE(fragen.passwoerter.isEmpty());
        if (fall.meldung.isEmpty()) {
            EXPECT_TRUE(fragen.gezeigt.isEmpty());
        } else {
            ASSERT_EQ(fragen.gezeigt.size(), 1);
            EXPECT_TRUE(fragen.texte().first().contains(fall.meldung))
                << fragen.texte().first().toStdString();
        }
        // No `mappeWirdErsetzt` signal means the open folder was never torn down, not even for a
        // moment.
        EXPECT_EQ(ersetzt.count(), 0);
        EXPECT_EQ(sitzung.mappe().DateiName, QFileInfo(offen).absoluteFilePath());
        EXPECT_EQ(sitzung.mappe().Klasse.Kinder[1].Abschnitte[0].Text, QStringLiteral("getippt"));
        EXPECT_TRUE(sitzung.mappeGeaendert());
    }
}

// A folder protected with the start password opens without a question;
// with another password it opens after the right entry.
TEST_F(MappenbefehleTest, ProtectedFoldersOpenWithTheirPassword) {
    const QString hash = PasswordHash::of(QStringLiteral("geheim"));
    const QString datei = schreibeMappe(beispielKlasse(), QStringLiteral("zu.zkd"), hash);

    // The file's hash equals the start password, so it opens without asking.
    sitzung.setStartPassword(hash);
    EXPECT_TRUE(Mappenbefehle(sitzung).lesen(datei));
    EXPECT_TRUE(fragen.gezeigt.isEmpty());

    sitzung.setStartPassword(PasswordHash::of(QStringLiteral("anderes")));
    sitzung.mappe().Klasse.reset();
    // With a different start password, the right entry "geheim" has to be given once.
    fragen.passwoerter.enqueue(QStringLiteral("geheim"));
    EXPECT_TRUE(Mappenbefehle(sitzung).lesen(datei));
    EXPECT_TRUE(fragen.passwoerter.isEmpty());
    EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse, QStringLiteral("3a"));
}

TEST_F(MappenbefehleTest, SaveWritesTheFolderAndClearsTheFlag) {
    const QString datei = oeffneBeispiel();
    sitzung.mappe().Klasse.Kinder[1].Abschnitte[0].Text = QStringLiteral("Neu geschrieben.");
    sitzung.setMappeGeaendert(true);
    QSignalSpy sichern(&sitzung, &Sitzung::anzeigeSichern);
    QSignalSpy geschrieben(&sitzung, &Sitzung::mappeWirdGeschrieben);

    // The folder already has a file, so no file dialog appears, and the typed text reaches the
    // file.
    EXPECT_TRUE(Mappenbefehle(sitzung).speichern());

    EXPECT_FALSE(sitzung.mappeGeaendert());
    EXPECT_EQ(liesMappe(datei).Kinder[1].Abschnitte[0].Text, QStringLiteral("Neu geschrieben."));
    // The window stored its controls before the folder was written.
    EXPECT_EQ(sichern.count(), 1);
    // One `anzeigeSichern` and one `mappeWirdGeschrieben` per save. The existing comment above
    // states the order between them.
    EXPECT_EQ(geschrieben.count(), 1);
    EXPECT_TRUE(fragen.dateiDialoge.isEmpty());
}

// A folder without a file is named first ("Unbekannt"); cancelling the
// dialog sets the cancel mark and keeps the flag.
TEST_F(MappenbefehleTest, SavingAFolderWithoutFileAsksForAName) {
    sitzung.mappe().Klasse = beispielKlasse();
    sitzung.setMappeGeaendert(true);
    // The folder has no file. The queued empty name cancels the naming dialog, so saving fails and
    // the changed flag stays set.
    fragen.dateien.enqueue(QString());
    EXPECT_FALSE(Mappenbefehle(sitzung).speichern());
    EXPECT_TRUE(sitzung.abbruchMarke());
    EXPECT_TRUE(sitzung.mappeGeaendert());
    ASSERT_EQ(fragen.dateiDialoge.size(), 1);
    EXPECT_EQ(fragen.dateiDialoge[0].title,
              QStringLiteral("Bitte geben Sie dieser Zeugnismappe einen Namen..."));
    EXPECT_EQ(fragen.dateiDialoge[0].proposedName, QStringLiteral("Unbekannt"));
    // The dialog allows a file that does not exist yet, since it is naming a new file.
    EXPECT_FALSE(fragen.dateiDialoge[0].mustExist);

    // The second try with a real name writes the folder and clears the flag.
    const QString ziel = pfad(QStringLiteral("Meine Klasse"));
    fragen.dateien.enqueue(ziel);
    EXPECT_TRUE(Mappenbefehle(sitzung).speichern());
    EXPECT_FALSE(sitzung.mappeGeaendert());
    // A name without suffix gets ".zkd".
    EXPECT_EQ(sitzung.mappe().DateiName, ziel + QStringLiteral(".zkd"));
    EXPECT_TRUE(QFileInfo::exists(ziel + QStringLiteral(".zkd")));
}

TEST_F(MappenbefehleTest, SaveAsProposesClassYearAndHalf) {
    oeffneBeispiel();
    const QString ziel = pfad(QStringLiteral("Kopie.zkd"));
    // The proposed name is built from the example's class "3a" followed by its year and half,
    // "1999-00-2".
    fragen.dateien.enqueue(ziel);
    Mappenbefehle(sitzung).speichernUnter();
    ASSERT_EQ(fragen.dateiDialoge.size(), 1);
    EXPECT_EQ(fragen.dateiDialoge[0].proposedName, QStringLiteral("Klasse 3a 1999-00-2"));
    EXPECT_EQ(fragen.dateiDialoge[0].title,
              QStringLiteral("Zeugnismappe unter neuem Namen speichern..."));
    EXPECT_EQ(sitzung.mappe().DateiName, ziel);

    // Cancelled: nothing happens, and it is no cancelled command.
    fragen.dateien.enqueue(QString());
    // Unlike `speichern`, a cancelled "speichern unter" does not set the cancel mark and keeps the
    // old file name.
    Mappenbefehle(sitzung).speichernUnter();
    EXPECT_EQ(sitzung.mappe().DateiName, ziel);
    EXPECT_FALSE(sitzung.abbruchMarke());
}

// The save question before another folder is opened: Yes saves and goes
// on, No goes on without saving, Cancel stops with the cancel mark.
TEST_F(MappenbefehleTest, SaveQuestionBeforeOpening) {
    TKlasse andere = beispielKlasse();
    andere.Daten.Klasse = QStringLiteral("4c");
    // The other folder's class "4c" shows which folder the session holds after each case.
    const QString andereDatei = schreibeMappe(andere, QStringLiteral("Andere.zkd"));
    const struct {
        Answer antwort;
        bool gespeichert;
        bool geoeffnet;
    } faelle[] = {
        {Answer::Yes, true, true},
        {Answer::No, false, true},
        {Answer::Cancel, false, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.antwort));
        fragen.gezeigt.clear();
        fragen.dateiDialoge.clear();
        // Each case reopens the example and types a change, so the save question is asked.
        const QString datei = oeffneBeispiel();
        sitzung.mappe().Klasse.Kinder[1].Abschnitte[0].Text = QStringLiteral("getippt");
        sitzung.setMappeGeaendert(true);
        fragen.antworten.enqueue(fall.antwort);
        if (fall.geoeffnet)
            fragen.dateien.enqueue(andereDatei);

        Mappenbefehle(sitzung).oeffnen();

        // Exactly one question, with Yes, No and Cancel. Only Yes writes "getippt" into
        // Klasse.zkd, and only Yes and No lead to the file dialog.
        ASSERT_EQ(fragen.gezeigt.size(), 1);
        EXPECT_EQ(fragen.gezeigt[0].message, StartMessages::openSaveQuestion());
        EXPECT_EQ(fragen.gezeigt[0].buttons,
                  Rueckfrager::Button::Yes | Rueckfrager::Button::No | Rueckfrager::Button::Cancel);
        EXPECT_EQ(liesMappe(datei).Kinder[1].Abschnitte[0].Text == QStringLiteral("getippt"),
                  fall.gespeichert);
        EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse,
                  fall.geoeffnet ? QStringLiteral("4c") : QStringLiteral("3a"));
        EXPECT_EQ(sitzung.abbruchMarke(), !fall.geoeffnet);
        EXPECT_EQ(fragen.dateiDialoge.size(), fall.geoeffnet ? 1 : 0);
    }
}

// The shown pupil is stored before the flag is looked at: a change still in
// the controls is asked about too.
TEST_F(MappenbefehleTest, SaveQuestionSeesWhatTheWindowStores) {
    oeffneBeispiel();
    // The folder is opened unchanged. The handler makes it changed only when the window is told to
    // store its controls. The question can therefore appear only if the flag is read after
    // `anzeigeSichern` is emitted.
    QObject::connect(&sitzung, &Sitzung::anzeigeSichern, &sitzung,
                     [this] { sitzung.setMappeGeaendert(true); });
    fragen.antworten.enqueue(Answer::Cancel);
    // Cancel returns false and sets the cancel mark.
    EXPECT_FALSE(Mappenbefehle(sitzung).speichernFragen(false));
    EXPECT_EQ(fragen.texte(), QStringList{StartMessages::saveFolderQuestion().text});
    EXPECT_TRUE(sitzung.abbruchMarke());
}

TEST_F(MappenbefehleTest, NewFolderAfterTheSaveQuestion) {
    const struct {
        Answer antwort;
        bool gespeichert;  // the changed folder was written first
        bool eingerichtet; // the basic-settings dialog ran
    } faelle[] = {
        {Answer::Yes, true, true},
        {Answer::No, false, true},
        {Answer::Cancel, false, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.antwort));
        fragen.gezeigt.clear();
        const QString datei = oeffneBeispiel();
        sitzung.mappe().Klasse.Kinder[1].Abschnitte[0].Text = QStringLiteral("getippt");
        sitzung.setMappeGeaendert(true);
        fragen.antworten.enqueue(fall.antwort);
        // Records whether the basic-settings callback ran. With Cancel it must not run at all.
        bool gelaufen = false;
        if (fall.eingerichtet)
            fragen.dateien.enqueue(QString()); // "Speichern unter" of the new folder
        // The callback turns on the first page and gives it a heading, so the new folder has one.
        // It returns true to accept.
        Mappenbefehle(sitzung).neu([&](TKlasse& klasse) {
            gelaufen = true;
            // The dialog gets a reset folder.
            EXPECT_TRUE(klasse.Daten.Klasse.isEmpty());
            klasse.Daten.AbschnittAktiv[0] = 1;
            klasse.Daten.Ueberschrift[0] = QStringLiteral("Verhalten");
            return true;
        });
        EXPECT_EQ(gelaufen, fall.eingerichtet);
        EXPECT_EQ(fragen.gezeigt[0].message, StartMessages::saveFolderQuestion());
        EXPECT_EQ(liesMappe(datei).Kinder[1].Abschnitte[0].Text == QStringLiteral("getippt"),
                  fall.gespeichert);
        // The callback never sets a class, so an empty class shows that the new folder replaced
        // the example.
        EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse.isEmpty(), fall.eingerichtet);
        EXPECT_EQ(sitzung.abbruchMarke(), !fall.eingerichtet);
    }
}

// An accepted new folder with a heading is marked new and changed, is
// named at once and prints a test print first; one without heading is told
// so and leaves the window without a folder.
TEST_F(MappenbefehleTest, AcceptedNewFolder) {
    // A backup counter of 5 and one undo step are set beforehand. Accepting a new folder resets
    // the counter to 0 and empties the undo history.
    sitzung.settings().setBackupCounter(5);
    sitzung.undo().record(TUndoBuf{});
    const QString ziel = pfad(QStringLiteral("Neu.zkd"));
    // The queued file name answers the naming dialog that opens at once for the new folder, which
    // is why the file exists right after `neu`.
    fragen.dateien.enqueue(ziel);
    QSignalSpy zeigen(&sitzung, &Sitzung::mappeNeuZeigen);
    Mappenbefehle(sitzung).neu([](TKlasse& klasse) {
        klasse = beispielKlasse();
        return true;
    });
    EXPECT_EQ(sitzung.mappe().Klasse.Daten.NeuAngelegt, 1);
    EXPECT_TRUE(sitzung.mappeGeaendert());
    EXPECT_EQ(sitzung.mappe().DateiName, ziel);
    EXPECT_TRUE(QFileInfo::exists(ziel));
    EXPECT_TRUE(sitzung.settings().printOption(PrintOption::TestPrint));
    EXPECT_EQ(sitzung.settings().backupCounter(), 0);
    EXPECT_EQ(sitzung.settings().basicSettingsStartPage(), 1);
    EXPECT_FALSE(sitzung.undo().canUndo());
    // Two `mappeNeuZeigen` signals come during the single `neu` call.
    EXPECT_EQ(zeigen.count(), 2);

    sitzung.setHasFolder(true);
    fragen.antworten.enqueue(Answer::No); // the save question of the changed new folder
    // The first new folder is still marked changed, so the queued No answers its save question.
    // This callback turns off every page, so the folder has no heading. The message is then shown,
    // the session ends up without a folder, and no file name is given.
    Mappenbefehle(sitzung).neu([](TKlasse& klasse) {
        klasse.Daten.Klasse = QStringLiteral("ohne");
        klasse.Daten.AbschnittAktiv.fill(0);
        return true;
    });
    EXPECT_EQ(fragen.texte().last(), Einrichten::keineUeberschriften().text);
    EXPECT_FALSE(sitzung.hasFolder());
    EXPECT_EQ(sitzung.mappe().Klasse.Daten.Klasse, QStringLiteral("ohne"));
    EXPECT_TRUE(sitzung.mappe().DateiName.isEmpty());
}

TEST_F(MappenbefehleTest, TemplateFolderIsReadWhenItsFileExists) {
    TKlasse alt = beispielKlasse();
    alt.Daten.Klasse = QStringLiteral("2a");
    // A template path to a missing file leaves the session without a template.
    sitzung.mappe().Klasse.Daten.VorlageDatei = pfad(QStringLiteral("fehlt.zkd"));
    QSignalSpy vorlage(&sitzung, &Sitzung::vorlageGeaendert);
    Mappenbefehle(sitzung).vorlageLesen();
    EXPECT_FALSE(sitzung.hasVorlage());

    // Once the file exists, the template is read, and its class "2a" shows it came from Alt.zkd.
    // `vorlageGeaendert` is emitted twice over the two calls.
    sitzung.mappe().Klasse.Daten.VorlageDatei = schreibeMappe(alt, QStringLiteral("Alt.zkd"));
    Mappenbefehle(sitzung).vorlageLesen();
    ASSERT_TRUE(sitzung.hasVorlage());
    EXPECT_EQ(sitzung.vorlage().Daten.Klasse, QStringLiteral("2a"));
    EXPECT_EQ(vorlage.count(), 2);
}

} // namespace
