/*
 * Checks the bundled example text-block library and its installation. The helper beispiel() parses
 * the JSON source with ExampleLibrary::ausJson, and every test compares against that result. The
 * tests check the block names, lengths, CP1252 encoding and section marks, and whether each text
 * becomes correctly gendered for a girl and a boy. They also check that ensureExampleLibrary
 * writes the library plus one list file per marked text section. Existing files must stay
 * untouched, and a folder that cannot be made must be reported as an error.
 */
#include "core/textblocks/ExampleLibrary.h"
#include "core/classfolder/ExampleClass.h"
#include "core/common/Cp1252.h"
#include "core/textblocks/BausteinFile.h"
#include "core/textblocks/Fachlisten.h"
#include "core/textblocks/TextFunctions.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Headings of sections 1, 2 and 4, in the same order as the section numbers the creation test
// walks through, so index i of both belongs together.
const QStringList kListen = {QStringLiteral("Arbeitsverhalten"), QStringLiteral("Sozialverhalten"),
                             QStringLiteral("Lernentwicklung")};

// EXPECT instead of ASSERT because gtest's ASSERT macros only work in functions returning void; on
// a parse failure an empty Beispiel is returned, so the later checks fail instead of crashing.
ExampleLibrary::Beispiel beispiel() {
    QFile quelle(ExampleLibrary::kQuelle);
    EXPECT_TRUE(quelle.open(QIODevice::ReadOnly));
    QString fehler;
    const std::optional<ExampleLibrary::Beispiel> b =
        ExampleLibrary::ausJson(quelle.readAll(), &fehler);
    EXPECT_TRUE(b) << fehler.toStdString();
    return b.value_or(ExampleLibrary::Beispiel());
}

// Names of occupied slots in slot order, so comparing two such lists also checks the order.
QStringList namen(const TBausteinFeld& feld) {
    QStringList result;
    for (int slot = 1; slot <= kBausteinSlots; ++slot) {
        if (feld.slot(slot).belegt())
            result << feld.slot(slot).Name;
    }
    return result;
}

TEST(ExampleLibrary, SourceIsAUsableLibrary) {
    const ExampleLibrary::Beispiel b = beispiel();
    EXPECT_EQ(b.ueberschriften[0], QStringLiteral("Arbeitsverhalten"));
    EXPECT_EQ(b.ueberschriften[1], QStringLiteral("Sozialverhalten"));
    EXPECT_TRUE(b.ueberschriften[2].isEmpty()); // the grade page has no list
    EXPECT_EQ(b.ueberschriften[3], QStringLiteral("Lernentwicklung"));

    // Between 50 and 80 blocks; the loop below walks slots 1 to anzahl, so the blocks must sit
    // packed from slot 1 without gaps, which the belegt() check verifies slot by slot.
    const int anzahl = b.feld.anzahlBelegt();
    EXPECT_GE(anzahl, 50);
    EXPECT_LE(anzahl, 80);
    QSet<QString> gesehen;
    for (int slot = 1; slot <= anzahl; ++slot) {
        const TBausteinMem& mem = b.feld.slot(slot);
        const std::string name = mem.Name.toStdString();
        EXPECT_TRUE(mem.belegt()) << slot;
        EXPECT_FALSE(gesehen.contains(mem.Name)) << name;
        gesehen.insert(mem.Name);
        // Topic and rating, as teachers name their blocks.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\S.* [1-6]$")).match(mem.Name).hasMatch())
            << name;
        // Name and text must fit the widths given by BausteinBreite.
        EXPECT_LE(mem.Name.size(), BausteinBreite::Name) << name;
        EXPECT_LE(mem.Text.size(), BausteinBreite::Text) << name;
        // Each text needs the placeholder '#' that ApplyNameAndPronouns replaces by the first
        // name.
        EXPECT_TRUE(mem.Text.contains(QLatin1Char('#'))) << name;
        // An empty result means every character of name and text can be written in CP1252.
        EXPECT_TRUE(Cp1252::unencodableCharacters(mem.Name + mem.Text).isEmpty()) << name;
        EXPECT_TRUE(mem.Text.endsWith(QLatin1Char('.'))) << name;
        // Marks 1, 2 and 4 are the three list sections; section 3, the grade page, and sections 5
        // to 8 must carry no block.
        const bool inListe = mem.hatMarke(1) || mem.hatMarke(2) || mem.hatMarke(4);
        EXPECT_TRUE(inListe) << name;
        for (int k : {3, 5, 6, 7, 8})
            EXPECT_FALSE(mem.hatMarke(k)) << name;
    }
    // Each of the three lists gets at least 12 blocks.
    for (int k : {1, 2, 4})
        EXPECT_GE(b.feld.anzahlBelegt(k), 12) << k;
}

TEST(ExampleLibrary, EveryBlockFitsGirlsAndBoys) {
    const ExampleLibrary::Beispiel b = beispiel();
    // Whole-word, case-insensitive, so a sentence-initial "Er" or "Sie" is caught too; a girl's
    // text must keep no masculine form and a boy's no feminine one.
    const QRegularExpression jungenform(
        QStringLiteral("\\b(er|sein|seine|seines|seiner|seinen|seinem|ihm|ihn)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression maedchenform(
        QStringLiteral("\\b(sie|ihr|ihre|ihres|ihrer|ihren|ihrem)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (int slot = 1; slot <= b.feld.anzahlBelegt(); ++slot) {
        const TBausteinMem& mem = b.feld.slot(slot);
        const QString anna = ApplyNameAndPronouns(mem.Text, QStringLiteral("Anna"), true);
        const QString max = ApplyNameAndPronouns(mem.Text, QStringLiteral("Max"), false);
        EXPECT_FALSE(anna.contains(QLatin1Char('#'))) << anna.toStdString();
        EXPECT_FALSE(jungenform.match(anna).hasMatch()) << anna.toStdString();
        EXPECT_FALSE(maedchenform.match(max).hasMatch()) << max.toStdString();
        // Inserted texts are tidied; the blocks are written tidy already.
        EXPECT_EQ(NormalizePunctuation(anna), anna);
    }
}

// Three sources must be refused: text that is not JSON, a block marked for section 9, and a
// section entry with number 0; only the first case checks that an error text was set.
TEST(ExampleLibrary, BrokenSourceIsRefused) {
    QString fehler;
    EXPECT_FALSE(ExampleLibrary::ausJson("kein json", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(ExampleLibrary::ausJson(
        R"({"Bausteine":[{"Name":"A","Abschnitte":[9],"Text":"x"}]})", &fehler));
    EXPECT_FALSE(ExampleLibrary::ausJson(R"({"Abschnitte":[{"Nummer":0}]})", &fehler));
}

// The folder "neu" does not exist yet; an empty optional from ensureExampleLibrary means success,
// an engaged one carries a Message.
TEST(ExampleLibrary, CreatesLibraryAndListsInAFreshFolder) {
    QTemporaryDir dir;
    const QString settings = dir.path() + QStringLiteral("/neu");
    EXPECT_FALSE(ensureExampleLibrary(settings));

    const BausteinFile::ReadResult bibliothek =
        BausteinFile::read(settings + QStringLiteral("/Beispiel Klasse 3.zbs"));
    ASSERT_TRUE(bibliothek.ok);
    const ExampleLibrary::Beispiel b = beispiel();
    // The written library must equal the parsed source block for block.
    EXPECT_EQ(bibliothek.feld, b.feld);

    const int abschnitte[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        const int k = abschnitte[i];
        const BausteinFile::ReadResult liste =
            BausteinFile::read(Fachlisten::dateiName(settings, kListen[i]));
        ASSERT_TRUE(liste.ok) << k;
        QStringList erwartet;
        for (int slot = 1; slot <= kBausteinSlots; ++slot) {
            if (b.feld.slot(slot).hatMarke(k))
                erwartet << b.feld.slot(slot).Name;
        }
        EXPECT_EQ(namen(liste.feld), erwartet) << k;
    }
    // Section 3 has no heading in the example, so no list file may appear for the grade page.
    EXPECT_FALSE(QFile::exists(Fachlisten::dateiName(settings, QStringLiteral("Zensuren"))));
}

// The lists written by ensureExampleLibrary must match the headings of the class from
// ensureExampleClass: clearing the marks and importing must give back the original library without
// a single question.
TEST(ExampleLibrary, ListsBelongToTheExampleClass) {
    QTemporaryDir dir;
    ASSERT_FALSE(ensureExampleLibrary(dir.path()));
    ASSERT_EQ(ensureExampleClass(dir.path()).status, KlasseFile::Status::Ok);
    const KlasseFile::LeseErgebnis klasse =
        KlasseFile::lesen(dir.filePath(kExampleClassFileName), QString(), {});
    ASSERT_EQ(klasse.status, KlasseFile::Status::Ok);
    BausteinFile::ReadResult bibliothek =
        BausteinFile::read(dir.filePath(ExampleLibrary::kDateiName));
    ASSERT_TRUE(bibliothek.ok);
    const TBausteinFeld original = bibliothek.feld;

    // Opening the class clears the marks and takes them back from its lists.
    bibliothek.feld.markenLoeschen();
    bool gefragt = false;
    const Fachlisten::ImportErgebnis ergebnis = Fachlisten::importieren(
        bibliothek.feld, klasse.klasse.Daten, dir.path(), [&](const Message&) {
            gefragt = true;
            return false;
        });
    EXPECT_FALSE(gefragt);
    EXPECT_FALSE(ergebnis.geaendert);
    EXPECT_EQ(bibliothek.feld, original);
}

// A file already at a list path keeps its content, while the missing lists are still created.
TEST(ExampleLibrary, NeverOverwritesWhatIsThere) {
    QTemporaryDir dir;
    const QString zbs = dir.filePath(QStringLiteral("Beispiel Klasse 3.zbs"));
    const QString eigeneListe =
        Fachlisten::dateiName(dir.path(), QStringLiteral("Sozialverhalten"));
    {
        QFile liste(eigeneListe);
        ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
        liste.write("eigene Liste");
    }
    EXPECT_FALSE(ensureExampleLibrary(dir.path()));
    QFile liste(eigeneListe);
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    EXPECT_EQ(liste.readAll(), QByteArray("eigene Liste"));
    EXPECT_TRUE(
        QFile::exists(Fachlisten::dateiName(dir.path(), QStringLiteral("Lernentwicklung"))));

    // The teacher's own library under that name stays, and its lists are not rewritten.
    TBausteinFeld eigene;
    // Belegt = 1 marks the slot as occupied.
    eigene.slot(1).Belegt = 1;
    eigene.slot(1).Name = QStringLiteral("Eigener 1");
    ASSERT_TRUE(BausteinFile::write(eigene, zbs, 0).ok);
    QFile::remove(Fachlisten::dateiName(dir.path(), QStringLiteral("Lernentwicklung")));
    // With a library of that name already present, nothing is written: the removed Lernentwicklung
    // list is not created again, since lists come only with a newly written library.
    EXPECT_FALSE(ensureExampleLibrary(dir.path()));
    EXPECT_EQ(BausteinFile::read(zbs).feld, eigene);
    EXPECT_FALSE(
        QFile::exists(Fachlisten::dateiName(dir.path(), QStringLiteral("Lernentwicklung"))));
}

TEST(ExampleLibrary, UnwritableFolderIsReported) {
    QTemporaryDir dir;
    // A plain file stands where a folder is needed, so "datei/x" cannot be created and an Error
    // message must come back.
    const QString sperre = dir.filePath(QStringLiteral("datei"));
    QFile datei(sperre);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const std::optional<Message> meldung = ensureExampleLibrary(sperre + QStringLiteral("/x"));
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->kind, Message::Kind::Error);
}

} // namespace
