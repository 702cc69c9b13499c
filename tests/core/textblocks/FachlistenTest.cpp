/*
 * Tests the subject lists that record which text blocks belong to which section.
 * Fachlisten::dateiName derives a list file path from a section heading. exportieren writes one
 * list per active text section, and importieren reads the lists back and sets the marks on blocks
 * found by exact name. For a listed block that is missing, importieren asks a callback whether to
 * take it back into the library. The FachlistenTest fixture shares a temporary folder and a small
 * library with blocks in slots 1, 2, 5 and 6.
 */
#include "core/textblocks/Fachlisten.h"
#include "core/classfolder/TKlasse.h"
#include "core/textblocks/BausteinFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Line separator used when building the expected question text.
const QChar CR = kCR;

// Builds an occupied block with the given section marks set.
TBausteinMem baustein(const QString& name, const QString& text, std::initializer_list<int> marken) {
    TBausteinMem mem;
    mem.Belegt = 1;
    mem.Name = name;
    mem.Text = text;
    for (int k : marken)
        mem.setzeMarke(k, true);
    return mem;
}

// Sections as in the example class, plus an inactive one.
KlassenDaten beispielAbschnitte() {
    KlassenDaten daten;
    const QString ueberschriften[] = {QStringLiteral("Arbeitsverhalten"),
                                      QStringLiteral("Sozialverhalten"), QStringLiteral("Zensuren"),
                                      QStringLiteral("Lernentwicklung"),
                                      QStringLiteral("Bemerkungen")};
    // Five sections with headings; the first four are active, Bemerkungen is not.
    for (int k = 0; k < 5; ++k) {
        daten.Ueberschrift[size_t(k)] = ueberschriften[k];
        daten.AbschnittAktiv[size_t(k)] = k < 4 ? 1 : 0;
    }
    return daten;
}

// A heading of 25 characters stays whole, while a longer one is cut to 20 characters plus "~". A
// backslash turns into "_", and the other characters not allowed in file names are dropped.
// Example: "a/b/c/d/e/f/g/h/i/j/k/l/m/n" has 27 characters, is cut to "a/b/c/d/e/f/g/h/i/j/" plus
// "~", and losing the slashes then leaves "abcdefghij~".
TEST(FachlistenDateiName, FollowsTheHeading) {
    const QString dir = QStringLiteral("/home/lehrer/.local/share/Klassenpilot");
    struct Fall {
        QString ueberschrift;
        QString name;
    };
    const Fall faelle[] = {
        {QStringLiteral("Arbeitsverhalten"), QStringLiteral("Arbeitsverhalten.zbt")},
        // 25 characters stay whole, 26 are shortened to 20 and "~".
        {QStringLiteral("Lern- und Arbeitsverhalte"),
         QStringLiteral("Lern- und Arbeitsverhalte.zbt")},
        {QStringLiteral("Lern- und Arbeitsverhalten"), QStringLiteral("Lern- und Arbeitsver~.zbt")},
        {QStringLiteral("Deutsch\\Lesen"), QStringLiteral("Deutsch_Lesen.zbt")},
        {QStringLiteral("Sozial: \"gut\"/*?<>|"), QStringLiteral("Sozial gut.zbt")},
        // The cut comes before the cleaning: the name can end up shorter.
        {QStringLiteral("a/b/c/d/e/f/g/h/i/j/k/l/m/n"), QStringLiteral("abcdefghij~.zbt")},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Fachlisten::dateiName(dir, fall.ueberschrift), dir + QLatin1Char('/') + fall.name)
            << fall.ueberschrift.toStdString();
    // Doubled and trailing slashes in the folder are collapsed.
    EXPECT_EQ(Fachlisten::dateiName(QStringLiteral("/tmp//x/"), QStringLiteral("A")),
              QStringLiteral("/tmp/x/A.zbt"));
}

class FachlistenTest : public ::testing::Test {
protected:
    // Slot 5 is marked only for section 3 and slot 6 only for the inactive section 5, so neither
    // appears in any exported list.
    void SetUp() override {
        feld.slot(1) = baustein(QStringLiteral("Mühe 4"), QStringLiteral("# bemüht sich."), {1});
        feld.slot(2) =
            baustein(QStringLiteral("Streit 3"), QStringLiteral("# streitet oft."), {2, 4});
        feld.slot(5) = baustein(QStringLiteral("Note"), QStringLiteral("Note gut."), {3});
        feld.slot(6) = baustein(QStringLiteral("Alt"), QStringLiteral("nur in 5"), {5});
    }
    QString liste(const QString& ueberschrift) const {
        return Fachlisten::dateiName(dir.path(), ueberschrift);
    }
    QTemporaryDir dir;
    TBausteinFeld feld;
};

// Zensuren is active and has a heading but still gets no list, so section 3 is passed over;
// "Streit 3", marked 2 and 4, shows up in two lists.
TEST_F(FachlistenTest, ExportWritesEveryActiveTextSection) {
    const KlassenDaten daten = beispielAbschnitte();
    EXPECT_TRUE(Fachlisten::exportieren(feld, daten, dir.path()).isEmpty());

    EXPECT_FALSE(QFile::exists(liste(QStringLiteral("Zensuren"))));
    EXPECT_FALSE(QFile::exists(liste(QStringLiteral("Bemerkungen"))));
    struct Fall {
        QString ueberschrift;
        QStringList namen;
    };
    const Fall faelle[] = {
        {QStringLiteral("Arbeitsverhalten"), {QStringLiteral("Mühe 4")}},
        {QStringLiteral("Sozialverhalten"), {QStringLiteral("Streit 3")}},
        {QStringLiteral("Lernentwicklung"), {QStringLiteral("Streit 3")}},
    };
    for (const Fall& fall : faelle) {
        const BausteinFile::ReadResult gelesen = BausteinFile::read(liste(fall.ueberschrift));
        ASSERT_TRUE(gelesen.ok) << fall.ueberschrift.toStdString();
        QStringList namen;
        for (int slot = 1; slot <= kBausteinSlots; ++slot) {
            if (gelesen.feld.slot(slot).belegt())
                namen << gelesen.feld.slot(slot).Name;
        }
        EXPECT_EQ(namen, fall.namen) << fall.ueberschrift.toStdString();
    }
}

TEST_F(FachlistenTest, ExportReportsWhatCouldNotBeWritten) {
    KlassenDaten daten = beispielAbschnitte();
    // A folder in the way of one list file.
    QDir().mkpath(liste(QStringLiteral("Sozialverhalten")));
    // A folder at the Sozialverhalten path makes that one write fail: exactly one message naming
    // the path, and the export goes on to write Lernentwicklung.
    const QList<Message> meldungen = Fachlisten::exportieren(feld, daten, dir.path());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].text.contains(liste(QStringLiteral("Sozialverhalten"))));
    EXPECT_TRUE(QFile::exists(liste(QStringLiteral("Lernentwicklung"))));
}

TEST_F(FachlistenTest, ImportRestoresTheMarksByExactName) {
    const KlassenDaten daten = beispielAbschnitte();
    ASSERT_TRUE(Fachlisten::exportieren(feld, daten, dir.path()).isEmpty());

    // Marks cleared as on opening a class; slot 1 differs from the listed name only in case.
    TBausteinFeld geladen = feld;
    geladen.markenLoeschen();
    // Names are compared exactly: a block renamed only in case is another block.
    geladen.slot(1).Name = QStringLiteral("mühe 4");
    QList<Message> fragen;
    const Fachlisten::ImportErgebnis ergebnis =
        Fachlisten::importieren(geladen, daten, dir.path(), [&](const Message& frage) {
            fragen << frage;
            return false;
        });
    EXPECT_FALSE(ergebnis.geaendert);
    EXPECT_EQ(ergebnis.aufgenommen, 0);
    ASSERT_EQ(fragen.size(), 1);
    EXPECT_EQ(fragen[0].kind, Message::Kind::Confirmation);
    EXPECT_EQ(fragen[0].text,
              QStringLiteral("In der Fachliste des Bewertungsabschnitts Arbeitsverhalten") + CR +
                  QStringLiteral("sollte sich der Textbaustein ") + CR + CR +
                  QStringLiteral("Mühe 4:") + CR + QStringLiteral("# bemüht sich.") + CR + CR +
                  QStringLiteral("befinden. Dieser Textbaustein ist nicht vorhanden.") + CR + CR +
                  QStringLiteral("Möchten Sie diesen Textbaustein wieder in die "
                                 "Textbausteinedatei aufnehmen ?"));

    // After the refusal the renamed block stays unmarked, "Streit 3" regains marks 2 and 4 from
    // two lists, and slot 5 loses mark 3 for good because section 3 has no list; no block was
    // added, so four slots stay occupied.
    EXPECT_FALSE(geladen.slot(1).hatMarke(1));
    EXPECT_TRUE(geladen.slot(2).hatMarke(2));
    EXPECT_TRUE(geladen.slot(2).hatMarke(4));
    EXPECT_FALSE(geladen.slot(2).hatMarke(1));
    EXPECT_FALSE(geladen.slot(5).hatMarke(3));
    EXPECT_EQ(geladen.anzahlBelegt(), 4);
}

TEST_F(FachlistenTest, ImportTakesBackMissingBlocksOnYes) {
    const KlassenDaten daten = beispielAbschnitte();
    ASSERT_TRUE(Fachlisten::exportieren(feld, daten, dir.path()).isEmpty());

    // Own blocks in slots 1 and 3 leave slots 2 and 4 as the first free ones. "Mühe 4" from the
    // first list goes into slot 2, and "Streit 3" from the second list into slot 4. In the
    // Lernentwicklung list "Streit 3" is then found by name and only gets mark 4.
    TBausteinFeld geladen;
    geladen.slot(1) = baustein(QStringLiteral("Eigener"), QStringLiteral("eigener Text"), {});
    geladen.slot(3) = baustein(QStringLiteral("Noch einer"), QStringLiteral("Text"), {});
    int gefragt = 0;
    const Fachlisten::ImportErgebnis ergebnis =
        Fachlisten::importieren(geladen, daten, dir.path(), [&](const Message&) {
            ++gefragt;
            return true;
        });
    // "Streit 3" is asked for once: in the second list it is found again.
    EXPECT_EQ(gefragt, 2);
    EXPECT_TRUE(ergebnis.geaendert);
    EXPECT_EQ(ergebnis.aufgenommen, 2);
    EXPECT_EQ(geladen.slot(2).Name, QStringLiteral("Mühe 4"));
    EXPECT_EQ(geladen.slot(2).Text, QStringLiteral("# bemüht sich."));
    // Marken holds mark k at index k-1.
    EXPECT_EQ(geladen.slot(2).Marken, (std::array<quint8, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(geladen.slot(4).Name, QStringLiteral("Streit 3"));
    EXPECT_EQ(geladen.slot(4).Marken, (std::array<quint8, 8>{0, 1, 0, 1, 0, 0, 0, 0}));
}

// With every slot occupied there is no room, so even yes-answers store nothing.
TEST_F(FachlistenTest, ImportIntoAFullLibraryStoresNothing) {
    const KlassenDaten daten = beispielAbschnitte();
    ASSERT_TRUE(Fachlisten::exportieren(feld, daten, dir.path()).isEmpty());
    TBausteinFeld voll;
    for (int slot = 1; slot <= kBausteinSlots; ++slot)
        voll.slot(slot) = baustein(QString::number(slot), QStringLiteral("Text"), {});
    const TBausteinFeld vorher = voll;
    const Fachlisten::ImportErgebnis ergebnis =
        Fachlisten::importieren(voll, daten, dir.path(), [](const Message&) { return true; });
    EXPECT_EQ(voll, vorher);
    EXPECT_EQ(ergebnis.aufgenommen, 0);
}

// The Arbeitsverhalten list holds foreign content and the other lists were never exported; both
// are skipped without a question or a change of marks.
TEST_F(FachlistenTest, ImportPassesOverForeignAndMissingFiles) {
    KlassenDaten daten = beispielAbschnitte();
    {
        QFile fremd(liste(QStringLiteral("Arbeitsverhalten")));
        ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
        fremd.write(QByteArray("\x10KBW-Zeugnis V1.0") + QByteArray(400, 'x'));
    }
    TBausteinFeld geladen = feld;
    geladen.markenLoeschen();
    const TBausteinFeld vorher = geladen;
    bool gefragt = false;
    Fachlisten::importieren(geladen, daten, dir.path(), [&](const Message&) {
        gefragt = true;
        return true;
    });
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(geladen, vorher);
}

} // namespace
