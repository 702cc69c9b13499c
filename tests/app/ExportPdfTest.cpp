// --export-pdf run as the real program on the example class, the PDF read
// back with the poppler tools.
#include "core/classfolder/KlasseFile.h"
#include "core/layout/FeldCode.h"
#include "core/layout/KpfFile.h"
#include "render/PdfTools.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The program's run, as far as these tests look at it.
struct Result {
    // -1 stays when no exit code is taken over from the run.
    int exitCode = -1;
    QString err;
};

// Keeps only the exit code and stderr of the run.
Result program(const QString& home, const QStringList& arguments) {
    const Lauf lauf = starte(home, arguments);
    return {lauf.exitCode, lauf.err};
}

// Reads the page count from the PDF's info. It returns -1 when the value is not a number, so a
// missing PDF cannot match an expected count.
int pages(const QString& pdf) {
    bool ok = false;
    const int count = PdfTools::info(pdf, QStringLiteral("Pages")).toInt(&ok);
    return ok ? count : -1;
}

using PdfTools::tenths;
using PdfTools::Word;
using PdfTools::words;

// The example class folder created by legeBeispieleAn.
const QString kExample = QStringLiteral("Beispiel Klasse 3.zkd");

} // namespace

TEST(ExportPdf, TheExampleClassPrintsOnePagePerPupilInClassListOrder) {
    QTemporaryDir home;
    legeBeispieleAn(home.path());
    const QString pdf = home.filePath(QStringLiteral("klasse.pdf"));
    const Result result =
        program(home.path(), {QStringLiteral("--export-pdf"), pdf, home.filePath(kExample)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // 24 pages are expected for the example class.
    EXPECT_EQ(pages(pdf), 24);
    const QList<Word> all = words(pdf);
    // Last name first is the default order: Albrecht, Jonas comes first.
    const auto onPage = [&](int page, const QString& text) {
        return std::any_of(all.begin(), all.end(),
                           [&](const Word& w) { return w.page == page && w.text == text; });
    };
    EXPECT_TRUE(onPage(1, QStringLiteral("Albrecht")));
    EXPECT_TRUE(onPage(1, QStringLiteral("Arbeitsverhalten")));
    EXPECT_TRUE(onPage(1, QStringLiteral("Musterstadt,")));
    EXPECT_TRUE(onPage(2, QStringLiteral("Arslan")));
    // The nickname is left out of the official name.
    EXPECT_FALSE(std::any_of(all.begin(), all.end(), [](const Word& w) {
        return w.text.contains(QLatin1String("(Alex"));
    }));
}

TEST(ExportPdf, FormModePlacesAFieldAtItsXAndBaseLine) {
    QTemporaryDir home;
    legeBeispieleAn(home.path());
    TFormularLayout layout;
    layout.setZeilenabstand(44);
    layout.setLinkerRand(20);
    layout.setRechterRand(20);
    // Every field is switched off first, so only the two fields set below are printed.
    for (int code : FeldCode::all()) {
        TFeldPos off;
        off.Benutzen = false;
        layout.setFeld(code, off);
    }
    TFeldPos name; // left-aligned, short form: "Jonas Albrecht"
    name.X = 312;
    name.Y = 547;
    layout.setFeld(FeldCode::Name, name);
    TFeldPos klasse;
    klasse.X = 1500;
    klasse.Y = 900;
    klasse.setAusrichtung(TFeldPos::Ausrichtung::Rechts);
    // The long form is used here. Name is the only other field on, so the word "Klasse" checked at
    // the end must come from this field.
    klasse.Kurzform = false;
    layout.setFeld(FeldCode::Klasse, klasse);
    const QString kpf = home.filePath(QStringLiteral("Formular 1.kpf"));
    // The layout is written next to the example and passed with --layout in formular mode.
    ASSERT_TRUE(KpfFile::write(kpf, layout).written);

    const QString pdf = home.filePath(QStringLiteral("formular.pdf"));
    const Result result =
        program(home.path(), {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--mode"),
                              QStringLiteral("formular"), QStringLiteral("--layout"), kpf,
                              home.filePath(kExample)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(pages(pdf), 24);
    const QList<Word> all = words(pdf);
    const auto find = [&](const QString& text) {
        const auto it = std::find_if(all.begin(), all.end(),
                                     [&](const Word& w) { return w.page == 1 && w.text == text; });
        EXPECT_NE(it, all.end()) << text.toStdString();
        return it == all.end() ? Word() : *it;
    };
    // The box of a word runs from the ascent above to the descent below the
    // base line; Liberation Sans (the face of the default "Arial"): ascent
    // 0.905 em, descent 0.212 em.
    const auto baseLine = [](const Word& w) {
        // The box height is ascent plus descent, 1.117 em, and its lowest 0.212 / 1.117 of it lies
        // below the base line. For a box 111.7 high ending at 568.2, the base line is 568.2 - 21.2
        // = 547.0.
        return tenths(w.yMax) - tenths(w.yMax - w.yMin) * 0.212 / (0.905 + 0.212);
    };
    const Word jonas = find(QStringLiteral("Jonas"));
    // A tolerance of 3 allows for rounding in the coordinates read back.
    EXPECT_NEAR(tenths(jonas.xMin), 312, 3.0);
    EXPECT_NEAR(baseLine(jonas), 547, 3.0);
    // Right-aligned: the text ends at x.
    const Word klasseWord = find(QStringLiteral("3a"));
    // Right alignment is checked at the right edge of the box, not the left.
    EXPECT_NEAR(tenths(klasseWord.xMax), 1500, 3.0);
    EXPECT_NEAR(baseLine(klasseWord), 900, 3.0);
    EXPECT_EQ(find(QStringLiteral("Klasse")).page, 1);
}

TEST(ExportPdf, BadInputIsRefusedInGerman) {
    QTemporaryDir home;
    legeBeispieleAn(home.path());
    const QString pdf = home.filePath(QStringLiteral("x.pdf"));
    const QString folder = home.filePath(kExample);
    struct Case {
        QStringList arguments;
        QString message;
    };
    // In order: no class folder, an unknown mode, a folder that does not exist, a missing extra
    // text file, and a class folder passed as the layout.
    const Case cases[] = {
        {{QStringLiteral("--export-pdf"), pdf}, QStringLiteral("Aufruf:")},
        {{QStringLiteral("--export-pdf"), pdf, QStringLiteral("--mode"), QStringLiteral("bunt"),
          folder},
         QStringLiteral("Unbekannter Druckmodus")},
        {{QStringLiteral("--export-pdf"), pdf, home.filePath(QStringLiteral("fehlt.zkd"))},
         QStringLiteral("existiert nicht")},
        {{QStringLiteral("--export-pdf"), pdf, QStringLiteral("--zusatztext"),
          home.filePath(QStringLiteral("fehlt.txt")), folder},
         QStringLiteral("Die Zusatztext-Datei")},
        {{QStringLiteral("--export-pdf"), pdf, QStringLiteral("--mode"), QStringLiteral("formular"),
          QStringLiteral("--layout"), folder, folder},
         QStringLiteral("keine Formulardatei")},
    };
    for (const Case& c : cases) {
        const Result result = program(home.path(), c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        // The check runs after every case, so no refused call may write the PDF.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST(ExportPdf, TheExtraTextFileIsPrintedUnderEveryReport) {
    QTemporaryDir home;
    legeBeispieleAn(home.path());
    const QString text = home.filePath(QStringLiteral("Zusatz.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two lines with CRLF endings; the test looks for the last word of the second line.
    file.write("Dieses Zeugnis wurde mit Sorgfalt erstellt.\r\nBitte aufbewahren.\r\n");
    file.close();
    const QString pdf = home.filePath(QStringLiteral("klasse.pdf"));
    const Result result =
        program(home.path(), {QStringLiteral("--export-pdf"), pdf, QStringLiteral("--zusatztext"),
                              text, home.filePath(kExample)});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QList<Word> all = words(pdf);
    // One occurrence per report, so 24 for 24 pages.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const Word& w) { return w.text == QLatin1String("aufbewahren."); }),
              24);
}

// Reports whose texts do not fit are left out, the others are exported, and
// stderr names the pupils left out in one message.
TEST(ExportPdf, ReportsThatDoNotFitAreNamedInOneMessageOnStderr) {
    QTemporaryDir home;
    legeBeispieleAn(home.path());
    const QString first = home.filePath(QStringLiteral("erst.pdf"));
    // The unchanged example must export first, so that the failure below is caused by the long
    // texts alone.
    ASSERT_EQ(program(home.path(), {QStringLiteral("--export-pdf"), first, home.filePath(kExample)})
                  .exitCode,
              0);
    // Read with an empty password.
    KlasseFile::LeseErgebnis read = KlasseFile::lesen(home.filePath(kExample), QString(), {});
    ASSERT_EQ(read.status, KlasseFile::Status::Ok);
    TKlasse klasse = read.klasse;
    QStringList words;
    // 150 words of nine letters joined by blanks make 150 × 9 + 149 = 1499 characters for the
    // first section.
    for (int i = 0; i < 150; ++i)
        words << QStringLiteral("abcdefghi");
    const QList<int> schueler = klasse.schuelerSlots();
    ASSERT_GE(schueler.size(), 3);
    QStringList names;
    // The first and third pupils get the long text; their last names must appear in the error
    // message.
    for (const int slot : {schueler.at(0), schueler.at(2)}) {
        TKindMem& kind = klasse.Kinder[size_t(slot)];
        kind.Abschnitte[0].Text = words.join(QLatin1Char(' '));
        names << kind.Nachname;
    }
    const QString folder = home.filePath(QStringLiteral("Lang.zkd"));
    ASSERT_EQ(KlasseFile::schreiben(klasse, folder, {}).status, KlasseFile::Status::Ok);

    const QString pdf = home.filePath(QStringLiteral("lang.pdf"));
    const Result result = program(home.path(), {QStringLiteral("--export-pdf"), pdf, folder});
    // Exit code 2 reports the pupils left out, yet the PDF is still written with the other
    // reports: two fewer pages than pupils.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(pages(pdf), int(schueler.size()) - 2);
    // The "does not fit" message appears once for both pupils, not once per pupil.
    EXPECT_EQ(result.err.count(QStringLiteral("passt der Text nicht auf das Zeugnis")), 1)
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("Nicht gedruckt wurden die Zeugnisse von:")));
    for (const QString& name : names)
        EXPECT_TRUE(result.err.contains(name)) << name.toStdString();
}
