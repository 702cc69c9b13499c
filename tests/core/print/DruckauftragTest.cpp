#include "core/print/Druckauftrag.h"

#include "core/layout/FeldCode.h"
#include "core/layout/KpfFile.h"
#include "core/print/PrintFixture.h"
#include "core/print/ZusatztextDatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Where a path in the table points.
enum class Ort {
    Leer,        // no path at all
    Klasse,      // the folder's text file, which is there
    Einstellung, // the settings' text file, which is there
    Eigene,      // a file of the caller's own, which is there
    Fehlt,       // a file that is not there
    Ordner,      // a folder
    MitNull,     // a damaged name with a NUL character in it
};

class DruckauftragTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(
            ZusatztextDatei::schreiben(QStringLiteral("Text der Klasse"), pfad(Ort::Klasse)).ok);
        ASSERT_TRUE(ZusatztextDatei::schreiben(QStringLiteral("Text der Einstellungen"),
                                               pfad(Ort::Einstellung))
                        .ok);
        ASSERT_TRUE(
            ZusatztextDatei::schreiben(QStringLiteral("Eigener Text"), pfad(Ort::Eigene)).ok);
        ASSERT_TRUE(QDir().mkpath(pfad(Ort::Ordner)));
        // The part before the NUL names a file that is there: a name cut
        // short there would find it.
        ASSERT_TRUE(ZusatztextDatei::schreiben(QStringLiteral("Falsche Datei"),
                                               m_dir.filePath(QStringLiteral("kurz")))
                        .ok);
    }

    QString pfad(Ort ort) const {
        switch (ort) {
        case Ort::Leer:
            return QString();
        case Ort::Klasse:
            return m_dir.filePath(QStringLiteral("Klasse.txt"));
        case Ort::Einstellung:
            return m_dir.filePath(QStringLiteral("Einstellung.txt"));
        case Ort::Eigene:
            return m_dir.filePath(QStringLiteral("Eigene.txt"));
        case Ort::Fehlt:
            return m_dir.filePath(QStringLiteral("weg/Fehlt.txt"));
        case Ort::Ordner:
            return m_dir.filePath(QStringLiteral("Ordner"));
        case Ort::MitNull:
            return m_dir.filePath(QStringLiteral("kurz")) + QChar(0) + QStringLiteral(".txt");
        }
        return QString();
    }

    QTemporaryDir m_dir;
};

} // namespace

// Which extra-text file applies: the folder's own when it is there, else the
// settings' file; a file the caller names wins over both. The window takes
// the file at opening, the command line when it prints: both through the
// same function.
TEST_F(DruckauftragTest, TheExtraTextComesFromTheFileThatApplies) {
    const struct Fall {
        Ort klasse;
        Ort einstellung;
        Ort eigene;
        Ort erwartet;
        QString text; // empty: the job cannot be printed
    } faelle[] = {
        {Ort::Klasse, Ort::Einstellung, Ort::Leer, Ort::Klasse, "Text der Klasse"},
        {Ort::Leer, Ort::Einstellung, Ort::Leer, Ort::Einstellung, "Text der Einstellungen"},
        // The folder names a file that went missing: the settings' file.
        {Ort::Fehlt, Ort::Einstellung, Ort::Leer, Ort::Einstellung, "Text der Einstellungen"},
        {Ort::Ordner, Ort::Einstellung, Ort::Leer, Ort::Einstellung, "Text der Einstellungen"},
        {Ort::MitNull, Ort::Einstellung, Ort::Leer, Ort::Einstellung, "Text der Einstellungen"},
        {Ort::Klasse, Ort::Einstellung, Ort::Eigene, Ort::Eigene, "Eigener Text"},
        {Ort::Fehlt, Ort::Fehlt, Ort::Leer, Ort::Fehlt, ""},
        {Ort::Leer, Ort::Leer, Ort::Leer, Ort::Leer, ""},
    };
    for (const Fall& fall : faelle) {
        const std::string name = "Klasse " + std::to_string(int(fall.klasse)) + ", Einstellung " +
                                 std::to_string(int(fall.einstellung)) + ", eigene " +
                                 std::to_string(int(fall.eigene));
        TKlasse k = PrintFixture::klasse();
        k.Daten.ZusatztextDatei = pfad(fall.klasse);
        SettingsRecord s = PrintFixture::settings();
        s.setExtraTextFile(pfad(fall.einstellung));
        s.setPrintOption(PrintOption::ExtraText, true);
        if (fall.eigene == Ort::Leer)
            EXPECT_EQ(zusatztextDateiFuer(k.Daten, s), pfad(fall.erwartet)) << name;

        Druckwahl wahl;
        wahl.komplett = true;
        wahl.zusatztextDatei = pfad(fall.eigene);
        const Druckauftrag auftrag = druckauftragFuer(k, s, wahl);
        EXPECT_TRUE(auftrag.mitZusatztext) << name;
        EXPECT_EQ(auftrag.zusatztextDatei, pfad(fall.erwartet)) << name;
        EXPECT_EQ(auftrag.zusatztext.trimmed(), fall.text) << name;
        EXPECT_EQ(auftrag.fehler.isEmpty(), !fall.text.isEmpty()) << name;
        EXPECT_TRUE(auftrag.optionen.printOption(PrintOption::ExtraText)) << name;
    }
}

// The extra text goes under the report in complete print only, when the
// settings ask for it or the caller names a file; form print has no seal
// circle either. The stored settings keep the teacher's choice.
TEST_F(DruckauftragTest, ExtraTextAndSealCircleByModeAndChoice) {
    const struct Fall {
        bool komplett;
        bool zusatzEin;
        bool eigeneDatei;
        bool mitZusatztext;
        bool siegel;
    } faelle[] = {
        {true, true, false, true, true},   {true, false, false, false, true},
        {true, false, true, true, true},   {false, true, false, false, false},
        {false, true, true, false, false}, {false, false, false, false, false},
    };
    for (const Fall& fall : faelle) {
        const std::string name = "komplett " + std::to_string(fall.komplett) + ", ein " +
                                 std::to_string(fall.zusatzEin) + ", eigene " +
                                 std::to_string(fall.eigeneDatei);
        TKlasse k = PrintFixture::klasse();
        SettingsRecord s = PrintFixture::settings();
        s.setExtraTextFile(pfad(Ort::Einstellung));
        s.setPrintOption(PrintOption::ExtraText, fall.zusatzEin);
        s.setPrintOption(PrintOption::SealCircle, true);
        s.setPrintOption(PrintOption::CompletePrint, !fall.komplett);
        Druckwahl wahl;
        wahl.komplett = fall.komplett;
        if (fall.eigeneDatei)
            wahl.zusatztextDatei = pfad(Ort::Eigene);
        const Druckauftrag auftrag = druckauftragFuer(k, s, wahl);
        EXPECT_EQ(auftrag.komplett, fall.komplett) << name;
        EXPECT_EQ(auftrag.optionen.printOption(PrintOption::CompletePrint), fall.komplett) << name;
        EXPECT_EQ(auftrag.mitZusatztext, fall.mitZusatztext) << name;
        EXPECT_EQ(auftrag.optionen.printOption(PrintOption::ExtraText), fall.mitZusatztext) << name;
        EXPECT_EQ(auftrag.zusatztext.isEmpty(), !fall.mitZusatztext) << name;
        EXPECT_EQ(auftrag.optionen.printOption(PrintOption::SealCircle), fall.siegel) << name;
        EXPECT_TRUE(auftrag.fehler.isEmpty()) << name;
    }
}

// The text the teacher typed is printed as typed, not read again.
TEST_F(DruckauftragTest, TheTypedTextIsPrintedAsTyped) {
    TKlasse k = PrintFixture::klasse();
    k.Daten.ZusatztextDatei = pfad(Ort::Klasse);
    SettingsRecord s = PrintFixture::settings();
    s.setPrintOption(PrintOption::ExtraText, true);
    Druckwahl wahl;
    wahl.zusatztext = QStringLiteral("Geändert, nicht gespeichert");
    const Druckauftrag auftrag = druckauftragFuer(k, s, wahl);
    EXPECT_EQ(auftrag.zusatztext, QStringLiteral("Geändert, nicht gespeichert"));
    EXPECT_EQ(auftrag.zusatztextDatei, pfad(Ort::Klasse));
    EXPECT_TRUE(auftrag.fehler.isEmpty());
}

// Which pupils: the marked rows in class-list order (each once), or all.
TEST_F(DruckauftragTest, MarkedRowsOrEveryPupilInClassListOrder) {
    TKlasse k = PrintFixture::klasse(); // list: Albrecht (slot 2), Berg (slot 1)
    SettingsRecord s = PrintFixture::settings();
    s.setNamensFolge(NamensFolge::NachnameVorname);
    const struct Fall {
        bool nurMarkierte;
        QList<int> markiert;
        QList<int> zeilen;
        QList<int> schueler;
    } faelle[] = {
        {true, {1, 0, 1, 7, -1}, {0, 1}, {2, 1}},
        {true, {1}, {1}, {1}},
        {true, {}, {}, {}},
        {false, {1}, {0, 1}, {2, 1}},
    };
    for (const Fall& fall : faelle) {
        Druckwahl wahl;
        wahl.nurMarkierte = fall.nurMarkierte;
        wahl.markiert = fall.markiert;
        const Druckauftrag auftrag = druckauftragFuer(k, s, wahl);
        EXPECT_EQ(auftrag.zeilen, fall.zeilen) << fall.markiert.size();
        EXPECT_EQ(auftrag.schueler(), fall.schueler) << fall.markiert.size();
        EXPECT_EQ(auftrag.optionen.printOption(PrintOption::MarkedOnly), fall.nurMarkierte);
    }
    ASSERT_EQ(druckauftragFuer(k, s, {}).klassenliste.size(), 2);
    EXPECT_EQ(druckauftragFuer(k, s, {}).klassenliste.first().text,
              QStringLiteral("Albrecht, Jonas"));
}

// A run nobody watches asks nothing; one the teacher watches asks as the
// settings say.
TEST_F(DruckauftragTest, AnUnattendedRunAsksNoQuestion) {
    TKlasse k = PrintFixture::klasse();
    SettingsRecord s = PrintFixture::settings();
    s.setPrintOption(PrintOption::ReleaseEach, true);
    s.setPrintOption(PrintOption::TestPrint, false);
    for (const bool ohneFragen : {false, true}) {
        Druckwahl wahl;
        wahl.ohneFragen = ohneFragen;
        const Druckauftrag auftrag = druckauftragFuer(k, s, wahl);
        EXPECT_EQ(auftrag.optionen.printOption(PrintOption::ReleaseEach), !ohneFragen);
        EXPECT_EQ(auftrag.optionen.printOption(PrintOption::TestPrint), ohneFragen);
    }
}

// Form print: the designer's layout, else the caller's file, else the
// folder's file when it is there, else the standard positions.
TEST_F(DruckauftragTest, TheLayoutOfAFormPrint) {
    TFormularLayout eigenes = TFormularLayout::neu(TSchriftMem::make("Arial", 10));
    TFeldPos name = eigenes.feld(FeldCode::Name);
    name.X = 777;
    eigenes.setFeld(FeldCode::Name, name);
    const QString datei = m_dir.filePath(QStringLiteral("Formular.kpf"));
    ASSERT_TRUE(KpfFile::write(datei, eigenes).written);
    const QString kaputt = m_dir.filePath(QStringLiteral("kaputt.kpf"));
    ASSERT_TRUE(ZusatztextDatei::schreiben(QStringLiteral("kein Formular"), kaputt).ok);
    TFormularLayout gezeigt = eigenes;
    name.X = 555;
    gezeigt.setFeld(FeldCode::Name, name);
    const qint32 standard =
        TFormularLayout::neu(TSchriftMem::make("Arial", 10)).feld(FeldCode::Name).X;

    const struct Fall {
        QString mappe;
        QString eigene;
        bool designer;
        qint32 x;
        QString datei;
        int hinweise;
        int fehler;
    } faelle[] = {
        {datei, QString(), false, 777, datei, 0, 0},
        {pfad(Ort::Fehlt), QString(), false, standard, QString(), 1, 0},
        {QString(), datei, false, 777, datei, 0, 0},
        {datei, kaputt, false, standard, kaputt, 0, 1},
        {datei, QString(), true, 555, QString(), 0, 0},
    };
    for (const Fall& fall : faelle) {
        TKlasse k = PrintFixture::klasse();
        k.Daten.FormularDatei = fall.mappe;
        Druckwahl wahl;
        wahl.komplett = false;
        wahl.layoutDatei = fall.eigene;
        if (fall.designer)
            wahl.layout = gezeigt;
        const Druckauftrag auftrag = druckauftragFuer(k, PrintFixture::settings(), wahl);
        EXPECT_EQ(auftrag.layout.feld(FeldCode::Name).X, fall.x) << fall.mappe.toStdString();
        EXPECT_EQ(auftrag.layoutDatei, fall.datei);
        EXPECT_EQ(auftrag.hinweise.size(), fall.hinweise);
        EXPECT_EQ(auftrag.fehler.size(), fall.fehler);
    }
}
