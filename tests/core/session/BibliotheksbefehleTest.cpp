// The library's file commands and its save question on the session.
#include "core/session/Bibliotheksbefehle.h"

#include "core/session/SitzungDateiFixture.h"
#include "core/textblocks/BausteinFile.h"

#include <QFileInfo>
#include <QSignalSpy>

namespace {

using Answer = Rueckfrager::Answer;

// Each test writes its own library files through BausteinFile and reads them back through the
// commands. This way the session's file name is set exactly as a user's "open" would set it.
class BibliotheksbefehleTest : public SitzungDateiFixture {
protected:
    // A library file of one block, `name`.
    QString schreibeBibliothek(const QString& datei, const QString& name) {
        // Slot 1 is marked occupied by hand, so the written file holds exactly this one block.
        TBausteinFeld feld;
        feld.slot(1).Belegt = 1;
        feld.slot(1).Name = name;
        feld.slot(1).Text = QStringLiteral("# ist da.");
        const QString ziel = pfad(datei);
        // A failed write shows up as a failure here rather than as a confusing read error later.
        EXPECT_TRUE(BausteinFile::write(feld, ziel, 0).ok);
        return ziel;
    }
    // The session holds the library `Eigene.zbs` with the block "Eigener".
    QString oeffneEigene() {
        const QString datei =
            schreibeBibliothek(QStringLiteral("Eigene.zbs"), QStringLiteral("Eigener"));
        // The file is read through the command, not set up directly. The later save tests need the
        // session to know this file.
        EXPECT_TRUE(Bibliotheksbefehle(sitzung).lesen(datei));
        return datei;
    }
    // The name in slot 1 is the quickest way to tell which library the session holds.
    QString ersterName() const { return sitzung.bibliothek().Feld.slot(1).Name; }
};

// Reading tells the window once that the library was replaced and once that its file changed. It
// also leaves the library unchanged.
TEST_F(BibliotheksbefehleTest, ReadingALibraryTellsTheWindow) {
    const QString datei =
        schreibeBibliothek(QStringLiteral("Eigene.zbs"), QStringLiteral("Eigener"));
    QSignalSpy ersetzt(&sitzung, &Sitzung::bibliothekErsetzt);
    QSignalSpy dateiname(&sitzung, &Sitzung::bibliotheksDateiGeaendert);
    EXPECT_TRUE(Bibliotheksbefehle(sitzung).lesen(datei));
    EXPECT_EQ(ersterName(), QStringLiteral("Eigener"));
    EXPECT_FALSE(sitzung.bibliothekGeaendert());
    EXPECT_EQ(ersetzt.count(), 1);
    ASSERT_EQ(dateiname.count(), 1);
    // The paths are compared as QFileInfo, so two spellings of the same file still match.
    EXPECT_EQ(QFileInfo(dateiname.at(0).at(0).toString()), QFileInfo(datei));
}

// The save question before another library is opened: Yes saves and goes
// on, No goes on, Cancel stops with the cancel mark.
TEST_F(BibliotheksbefehleTest, SaveQuestionBeforeOpening) {
    const QString andere =
        schreibeBibliothek(QStringLiteral("Andere.zbs"), QStringLiteral("Fremder"));
    const struct {
        Answer antwort;
        bool gespeichert;
        bool geoeffnet;
    } faelle[] = {
        {Answer::Yes, true, true},
        {Answer::No, false, true},
        {Answer::Cancel, false, false},
    };
    // Each case reopens Eigene.zbs and renames block 1 in memory only, then marks the library as
    // changed. The file therefore still says "Eigener" unless Yes wrote it.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(int(fall.antwort));
        fragen.gezeigt.clear();
        const QString eigene = oeffneEigene();
        sitzung.bibliothek().Feld.slot(1).Name = QStringLiteral("Umbenannt");
        sitzung.setBibliothekGeaendert(true);
        fragen.antworten.enqueue(fall.antwort);
        if (fall.geoeffnet)
            fragen.dateien.enqueue(andere);

        Bibliotheksbefehle(sitzung).oeffnen();

        EXPECT_EQ(fragen.texte(), QStringList{BausteinFile::aenderungenSpeichernFrage(false).text});
        EXPECT_EQ(BausteinFile::read(eigene).feld.slot(1).Name,
                  fall.gespeichert ? QStringLiteral("Umbenannt") : QStringLiteral("Eigener"));
        EXPECT_EQ(ersterName(),
                  fall.geoeffnet ? QStringLiteral("Fremder") : QStringLiteral("Umbenannt"));
        EXPECT_EQ(sitzung.abbruchMarke(), !fall.geoeffnet);
        EXPECT_TRUE(fragen.dateien.isEmpty());
    }
}

// "Neu": an empty library without a file, named at once; the old file is
// not written over by a later save.
TEST_F(BibliotheksbefehleTest, NewLibraryHasNoFile) {
    const QString eigene = oeffneEigene();
    // `neu` opens "Speichern unter" at once. The queued empty name cancels it, leaving an empty
    // library with no file.
    fragen.dateien.enqueue(QString()); // "Speichern unter" cancelled
    Bibliotheksbefehle(sitzung).neu();
    EXPECT_EQ(sitzung.bibliothek().Feld.anzahlBelegt(), 0);
    EXPECT_TRUE(sitzung.bibliothek().DateiName.isEmpty());
    EXPECT_FALSE(sitzung.bibliothekGeaendert());
    ASSERT_EQ(fragen.dateiDialoge.size(), 1);
    EXPECT_EQ(fragen.dateiDialoge[0].title, BausteinFile::kTitelSpeichernUnter);

    // Saving now asks for a name; cancelled, the cancel mark is set.
    fragen.dateien.enqueue(QString());
    // With no file name, saving asks with the "ohne Namen" title. Cancelling returns false and
    // sets the cancel mark, and Eigene.zbs is not written over.
    EXPECT_FALSE(Bibliotheksbefehle(sitzung).speichern());
    EXPECT_TRUE(sitzung.abbruchMarke());
    EXPECT_EQ(fragen.dateiDialoge[1].title, BausteinFile::kTitelOhneNamen);
    EXPECT_EQ(BausteinFile::read(eigene).feld.slot(1).Name, QStringLiteral("Eigener"));

    // The name is given without a suffix, and the file appears as "Leer.zbs". The settings then
    // remember the library's new file name.
    const QString ziel = pfad(QStringLiteral("Leer"));
    fragen.dateien.enqueue(ziel);
    EXPECT_TRUE(Bibliotheksbefehle(sitzung).speichern());
    EXPECT_TRUE(QFileInfo::exists(ziel + QStringLiteral(".zbs")));
    EXPECT_EQ(sitzung.settings().lastBausteinFile(), sitzung.bibliothek().DateiName);
}

// An unchanged library closes without a question. A changed one asks, and Cancel refuses to close
// and sets the cancel mark.
TEST_F(BibliotheksbefehleTest, ClosingAsksOnlyForAChangedLibrary) {
    oeffneEigene();
    EXPECT_TRUE(Bibliotheksbefehle(sitzung).schliessenFragen());
    EXPECT_TRUE(fragen.gezeigt.isEmpty());

    sitzung.setBibliothekGeaendert(true);
    fragen.antworten.enqueue(Answer::Cancel);
    EXPECT_FALSE(Bibliotheksbefehle(sitzung).schliessenFragen());
    EXPECT_TRUE(sitzung.abbruchMarke());
    EXPECT_EQ(fragen.gezeigt[0].message, BausteinFile::aenderungenSpeichernFrage(false));
}

} // namespace
