/*
 * Tests a report print run driven through PrintRun over a recording canvas, with an immediate
 * waiter, a progress recorder and callbacks. The callbacks answer release questions, warnings,
 * messages and cancellation. Each test builds a fresh Harness, changes class data or print
 * options, and calls go with a target and the marked class-list rows. It then checks the outcome,
 * the printed (gedruckt) and refused (verweigert) pupil slots, and the jobs, pages, waits and
 * per-pupil print counters. Rows are turned into slots through klassenlisteMitZaehlern, so list
 * order, not slot order, decides the print order.
 */
#include "PrintFixture.h"

#include "core/print/CompletePrint.h"
#include "core/print/PrintProgress.h"
#include "core/print/PrintRun.h"
#include "core/print/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

using Kind = CanvasCall::Kind;
using Ausgang = PrintRunResult::Ausgang;

// Keeps every status text, progress value and list row the run reports, in call order.
class Recorder : public PrintProgress {
public:
    void status(const QString& text) override { statuses << text; }
    void progress(int value) override { values << value; }
    void entry(int row) override { rows << row; }
    QStringList statuses;
    QList<int> values;
    QList<int> rows;
};

// Holds all state of one run. Canvas, waiter totals and counters accumulate, so each case builds
// its own Harness.
struct Harness {
    TKlasse klasse = PrintFixture::klasse();
    SettingsRecord settings = PrintFixture::settings();
    RecordingCanvas canvas;
    ImmediateWaiter waiter;
    Recorder progress;
    QStringList questions;
    // Answers are used front first; once the queue is empty every further question gets Ja.
    QList<FreigabeAntwort> answers;
    QList<Message> messages;
    QList<Message> warnings;
    bool ignoreWarning = false;
    // -1 never cancels. Otherwise the run is told to stop once the canvas holds that many pages.
    int cancelAfterPages = -1;

    // marked holds class-list rows, not pupil slots; an empty list stands for no marking.
    PrintRunResult go(DruckZiel ziel, const QList<int>& marked = {}, const QString& zusatz = {}) {
        PrintRunCallbacks callbacks;
        callbacks.freigabe = [this](const QString& question) {
            questions << question;
            return answers.isEmpty() ? FreigabeAntwort::Ja : answers.takeFirst();
        };
        callbacks.warnung = [this](const Message& m) {
            warnings << m;
            // The return value decides whether the run goes on after the warning: false stops it
            // with NachProbedruckWarnung, true prints on.
            return ignoreWarning;
        };
        callbacks.meldung = [this](const Message& m) {
            messages << m;
        };
        callbacks.abgebrochen = [this] {
            return cancelAfterPages >= 0 && canvas.pageCount() >= cancelAfterPages;
        };
        PrintRun run(canvas, ziel, waiter, &progress, callbacks);
        const NamensFolge folge = NamensFolge::VornameNachname;
        // The class list is built with the same name order the setup passes, so rows in marked
        // refer to the list as sorted here.
        PrintRunSetup setup{klasse,  settings,
                            nullptr, true,
                            zusatz,  TFormularLayout::neu(settings.printFont(PrintFont::Other)),
                            folge,   klassenlisteMitZaehlern(klasse, folge),
                            marked};
        return run.run(setup);
    }
};

} // namespace

// Rows {1, 0} still print in list order: row 0 is Anna (slot 1), then row 1 is Jonas (slot 2).
TEST(PrintRun, MarkedPupilsInListOrderOneJobEachOnAPrinterWithItsPauses) {
    Harness run;
    // List (first name first): "Anna Berg" (slot 1), "Jonas Albrecht" (slot 2).
    const PrintRunResult result = run.go(DruckZiel::Drucker, {1, 0});
    EXPECT_EQ(result.ausgang, Ausgang::Fertig);
    EXPECT_EQ(result.gedruckt, (QList<int>{1, 2}));
    // On a printer each report is its own job with its own begin and end.
    EXPECT_EQ(run.canvas.callsOf(Kind::BeginJob).size(), 2);
    EXPECT_EQ(run.canvas.callsOf(Kind::BeginJob).first().text,
              QStringLiteral("Zeugnisse drucken..."));
    EXPECT_EQ(run.canvas.callsOf(Kind::EndJob).size(), 2);
    EXPECT_EQ(run.klasse.Kinder[1].DruckAnzahl, 1);
    EXPECT_EQ(run.klasse.Kinder[2].DruckAnzahl, 1);
    // 2 + 2 before, 2 formatting, 2 + 2 after the layout, 7 after each report.
    EXPECT_EQ(run.waiter.totalMilliseconds, 2 * 17000);
    EXPECT_TRUE(
        run.progress.statuses.contains(QStringLiteral("Formatiere Layout für Annas Zeugnis...")));
    EXPECT_TRUE(run.progress.statuses.contains(QStringLiteral("Warte auf o.k. vom Drucker...")));
    // The last status is empty, which leaves the status line clear after the run.
    EXPECT_EQ(run.progress.statuses.last(), QString());
    EXPECT_TRUE(run.questions.isEmpty());
    EXPECT_TRUE(run.progress.rows.isEmpty());

    // Form print: 11 s a report.
    Harness form;
    // With complete print off, one report waits 11000 ms in all.
    form.settings.setPrintOption(PrintOption::CompletePrint, false);
    EXPECT_EQ(form.go(DruckZiel::Drucker, {0}).gedruckt, QList<int>{1});
    EXPECT_EQ(form.waiter.totalMilliseconds, 11000);
    EXPECT_EQ(form.canvas.callsOf(Kind::BeginJob).first().text,
              QStringLiteral("Zeugnisse in Formular drucken..."));
}

TEST(PrintRun, AllPupilsIntoOnePdfDocumentWithoutPauses) {
    Harness run;
    run.settings.setPrintOption(PrintOption::MarkedOnly, false);
    // Without marking, the whole class goes into a single PDF job, one page per report.
    const PrintRunResult result = run.go(DruckZiel::PdfDatei);
    EXPECT_EQ(result.gedruckt, (QList<int>{1, 2}));
    EXPECT_EQ(run.canvas.callsOf(Kind::BeginJob).size(), 1);
    // One NewPage separates the two pages, and no wait happens at all.
    EXPECT_EQ(run.canvas.callsOf(Kind::NewPage).size(), 1);
    EXPECT_EQ(run.canvas.callsOf(Kind::EndJob).size(), 1);
    EXPECT_EQ(run.canvas.pageCount(), 2);
    EXPECT_TRUE(run.canvas.findText(QStringLiteral("Anna Berg"))->page == 1);
    EXPECT_TRUE(run.canvas.findText(QStringLiteral("Jonas Albrecht"))->page == 2);
    EXPECT_EQ(run.waiter.calls, 0);
    // This run reports list rows 0 and 1 as it reaches them; the marked printer run above reports
    // none.
    EXPECT_EQ(run.progress.rows, (QList<int>{0, 1}));
}

TEST(PrintRun, ReleaseQuestionAnswers) {
    {
        Harness run; // Ja for each
        run.settings.setPrintOption(PrintOption::ReleaseEach, true);
        EXPECT_EQ(run.go(DruckZiel::PdfDatei, {0, 1}).gedruckt, (QList<int>{1, 2}));
        // The question names the pupil between doubled carriage returns.
        EXPECT_EQ(run.questions,
                  (QStringList{QStringLiteral("Soll das Zeugnis von\r\rAnna Berg\r\rjetzt "
                                              "gedruckt werden ?"),
                               QStringLiteral("Soll das Zeugnis von\r\rJonas Albrecht\r\rjetzt "
                                              "gedruckt werden ?")}));
        EXPECT_TRUE(run.progress.statuses.contains(QStringLiteral("Warte auf Freigabe...")));
    }
    {
        Harness run; // Alle: no further question
        run.settings.setPrintOption(PrintOption::ReleaseEach, true);
        // Alle is asked once and then answers every later report.
        run.answers = {FreigabeAntwort::Alle};
        EXPECT_EQ(run.go(DruckZiel::PdfDatei, {0, 1}).gedruckt, (QList<int>{1, 2}));
        EXPECT_EQ(run.questions.size(), 1);
    }
    {
        Harness run; // Abbrechen at the second
        run.settings.setPrintOption(PrintOption::ReleaseEach, true);
        // Abbrechen at the second question ends the run as Abgebrochen. The first report's job is
        // already ended and counted, and the second is never counted.
        run.answers = {FreigabeAntwort::Ja, FreigabeAntwort::Abbrechen};
        const PrintRunResult result = run.go(DruckZiel::PdfDatei, {0, 1});
        EXPECT_EQ(result.ausgang, Ausgang::Abgebrochen);
        EXPECT_EQ(result.gedruckt, QList<int>{1});
        EXPECT_EQ(run.klasse.Kinder[2].DruckAnzahl, 0);
        EXPECT_EQ(run.canvas.callsOf(Kind::EndJob).size(), 1); // the page printed is kept
    }
    {
        // Without marking, the question does not name a pupil. Abbrechen before the first report
        // leaves no page at all.
        Harness run; // all pupils: "Nächstes Zeugnis drucken ?"; Abbrechen at once
        run.settings.setPrintOption(PrintOption::MarkedOnly, false);
        run.settings.setPrintOption(PrintOption::ReleaseEach, true);
        run.answers = {FreigabeAntwort::Abbrechen};
        const PrintRunResult result = run.go(DruckZiel::Drucker);
        EXPECT_EQ(run.questions, QStringList{QStringLiteral("Nächstes Zeugnis drucken ?")});
        EXPECT_TRUE(result.gedruckt.isEmpty());
        EXPECT_EQ(run.canvas.pageCount(), 0);
    }
}

TEST(PrintRun, CancelAfterTheFirstReportPrintsNoSecond) {
    Harness run;
    run.settings.setPrintOption(PrintOption::MarkedOnly, false);
    // Cancellation is seen once the first report's page exists, so only one job starts and only
    // Anna is counted.
    run.cancelAfterPages = 1;
    const PrintRunResult result = run.go(DruckZiel::Drucker);
    EXPECT_EQ(result.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(result.gedruckt, QList<int>{1});
    EXPECT_EQ(run.canvas.callsOf(Kind::BeginJob).size(), 1);
    EXPECT_EQ(run.klasse.Kinder[1].DruckAnzahl, 1);
    EXPECT_EQ(run.klasse.Kinder[2].DruckAnzahl, 0);
    // The waits after the cancel are skipped: 2 + 2 + 2 before the first
    // report's layout, none after it.
    EXPECT_EQ(run.waiter.totalMilliseconds, 6000);
}

TEST(PrintRun, ExtraTextAndTestPrintChecksComeFirst) {
    {
        Harness run;
        run.settings.setPrintOption(PrintOption::ExtraText, true);
        // Spaces, CR and LF alone count as no extra text. The run stops with one information
        // message before any page.
        const PrintRunResult result = run.go(DruckZiel::Drucker, {0}, QStringLiteral("  \r\n "));
        EXPECT_EQ(result.ausgang, Ausgang::OhneZusatztext);
        ASSERT_EQ(run.messages.size(), 1);
        EXPECT_EQ(run.messages.first().kind, Message::Kind::Information);
        EXPECT_EQ(run.messages.first().text,
                  QStringLiteral("Sie möchten einen zusätzlichen Text unter das Zeugnis "
                                 "drucken.\rEs steht aber kein Text zur Verfügung. Bitte tragen "
                                 "Sie den Text \rauf der Registerkarte \"Zusatztext\" ein. "));
        EXPECT_EQ(run.canvas.pageCount(), 0);
    }
    {
        Harness run;
        // A newly created class (NeuAngelegt 1) printed without a test print gets the warning
        // first.
        run.klasse.Daten.NeuAngelegt = 1;
        run.settings.setPrintOption(PrintOption::TestPrint, false);
        const PrintRunResult result = run.go(DruckZiel::Drucker, {0});
        EXPECT_EQ(result.ausgang, Ausgang::NachProbedruckWarnung);
        ASSERT_EQ(run.warnings.size(), 1);
        EXPECT_EQ(run.warnings.first().text,
                  QStringLiteral("Es wird dringend empfohlen, mindestens einen Probedruck "
                                 "anzufertigen !\rBitte markieren Sie dazu das Feld "
                                 "\"Probedruck\". Dies stellt sicher, \rdass zunächst immer nur "
                                 "ein Zeugnis gedruckt wird.\r\rBitte wählen Sie jetzt "
                                 "\"Abbrechen\" !"));
        // Stopping at the warning leaves NeuAngelegt set and prints nothing.
        EXPECT_EQ(run.klasse.Daten.NeuAngelegt, 1);
        EXPECT_EQ(run.canvas.pageCount(), 0);
    }
    {
        Harness run;
        run.klasse.Daten.NeuAngelegt = 1;
        run.settings.setPrintOption(PrintOption::TestPrint, false);
        run.ignoreWarning = true;
        EXPECT_EQ(run.go(DruckZiel::Drucker, {0}).gedruckt, QList<int>{1});
        // Going on past the warning prints and clears NeuAngelegt.
        EXPECT_EQ(run.klasse.Daten.NeuAngelegt, 0);
    }
    {
        Harness run; // a test print does not warn, and the first run clears NeuAngelegt
        run.klasse.Daten.NeuAngelegt = 1;
        EXPECT_EQ(run.go(DruckZiel::Drucker, {0}).gedruckt, QList<int>{1});
        EXPECT_TRUE(run.warnings.isEmpty());
        EXPECT_EQ(run.klasse.Daten.NeuAngelegt, 0);
    }
}

TEST(PrintRun, AReportThatDoesNotFitIsSkippedAndTheRunGoesOn) {
    Harness run;
    // 150 nine-letter words make about 38 lines at four a line, more than the section holds, so
    // Anna's report is refused.
    run.klasse.Kinder[1].Abschnitte[0].Text = PrintFixture::words(150);
    run.settings.setPrintOption(PrintOption::MarkedOnly, false);
    const PrintRunResult result = run.go(DruckZiel::PdfDatei);
    // A refused report does not stop the run: the outcome is still Fertig, Jonas prints, and Anna
    // stays uncounted.
    EXPECT_EQ(result.ausgang, Ausgang::Fertig);
    EXPECT_EQ(result.verweigert, QList<int>{1});
    EXPECT_EQ(result.gedruckt, QList<int>{2});
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_EQ(run.messages.first().kind, Message::Kind::Error);
    // The refusal text, two CRs, a singular heading and the pupil's name, sent once as an error.
    EXPECT_EQ(run.messages.first().text, CompletePrint::refusal().text + kCR + kCR +
                                             QStringLiteral("Nicht gedruckt wurde das Zeugnis "
                                                            "von:") +
                                             kCR + QStringLiteral("Anna Berg"));
    EXPECT_EQ(run.klasse.Kinder[1].DruckAnzahl, 0);
    EXPECT_EQ(run.canvas.pageCount(), 1);
    EXPECT_TRUE(run.progress.statuses.contains(QStringLiteral("Druck wurde abgebrochen...")));
}

// Many reports that do not fit: the others are printed, and one message at
// the end names every pupil left out, in class-list order.
TEST(PrintRun, ReportsThatDoNotFitAreNamedInOneMessageAtTheEnd) {
    // The same refusal rules are checked for both targets.
    for (const DruckZiel ziel : {DruckZiel::PdfDatei, DruckZiel::Drucker}) {
        Harness run;
        run.klasse.Daten.SchuelerAnzahl = 5;
        const QStringList vornamen{QStringLiteral("Cem"), QStringLiteral("Dana"),
                                   QStringLiteral("Emil")};
        for (int i = 0; i < 3; ++i) {
            // Slots 3 to 5 are copies of Jonas with new first names, so by first name the list
            // reads Anna(1), Cem(3), Dana(4), Emil(5), Jonas(2).
            TKindMem& kind = run.klasse.Kinder[size_t(3 + i)];
            kind = run.klasse.Kinder[2];
            kind.Vorname = vornamen.at(i);
        }
        run.klasse.Kinder[1].Abschnitte[0].Text = PrintFixture::words(150); // Anna Berg
        run.klasse.Kinder[4].Abschnitte[1].Text = PrintFixture::words(150); // Dana Albrecht
        run.settings.setPrintOption(PrintOption::MarkedOnly, false);
        const PrintRunResult result = run.go(ziel);
        // List (first name first): Anna, Cem, Dana, Emil, Jonas.
        EXPECT_EQ(result.ausgang, Ausgang::Fertig);
        // Refusals are gathered in list order and named in one message at the end with a plural
        // heading. The other three reports print in list order.
        EXPECT_EQ(result.verweigert, (QList<int>{1, 4}));
        EXPECT_EQ(result.gedruckt, (QList<int>{3, 5, 2}));
        ASSERT_EQ(run.messages.size(), 1);
        EXPECT_TRUE(run.messages.first().text.endsWith(
            QStringLiteral("Nicht gedruckt wurden die Zeugnisse von:") + kCR +
            QStringLiteral("Anna Berg") + kCR + QStringLiteral("Dana Albrecht")))
            << run.messages.first().text.toStdString();
        EXPECT_EQ(run.canvas.pageCount(), 3);
        EXPECT_EQ(run.klasse.Kinder[4].DruckAnzahl, 0);
        EXPECT_EQ(run.klasse.Kinder[5].DruckAnzahl, 1);
    }
}

// A printer that refuses a step of a job (starting it, a page, ending it):
// the teacher is told which report was not printed and why, the run stops,
// and only the reports that went through are counted.
TEST(PrintRun, APrinterThatRefusesAJobNamesTheReportAndCountsOnlyPrintedOnes) {
    using Step = RecordingCanvas::Step;
    // Each case makes the canvas refuse the nth begin or end. gedruckt holds what went through
    // before it, name is the report the refusal hit, and weitere tells whether reports were still
    // to follow.
    const Message refused = Message::error(QStringLiteral("Der Drucker nimmt keine Aufträge an."));
    struct Case {
        Step step;
        int nth;
        QList<int> gedruckt;
        QString name; // the report not printed
        bool weitere; // reports were still to follow
    };
    const QList<Case> cases{
        {Step::Begin, 1, {}, QStringLiteral("Anna Berg"), true},
        {Step::Begin, 2, {1}, QStringLiteral("Jonas Albrecht"), false},
        {Step::End, 1, {}, QStringLiteral("Anna Berg"), true},
        {Step::End, 2, {1}, QStringLiteral("Jonas Albrecht"), false},
    };
    for (const Case& c : cases) {
        // Complete print or form print must behave the same way.
        for (const bool complete : {true, false}) {
            Harness run;
            run.settings.setPrintOption(PrintOption::CompletePrint, complete);
            run.canvas.failOn(c.step, refused, c.nth);
            const PrintRunResult result = run.go(DruckZiel::Drucker, {0, 1});
            EXPECT_EQ(result.ausgang, Ausgang::Druckerfehler);
            EXPECT_EQ(result.gedruckt, c.gedruckt);
            ASSERT_EQ(run.messages.size(), 1);
            // The message must equal what druckerfehler builds from the refusal, the name and
            // weitere, and begin with the pupil's name.
            EXPECT_EQ(run.messages.first(), PrintRun::druckerfehler(refused, c.name, c.weitere));
            EXPECT_TRUE(
                run.messages.first().text.startsWith(QStringLiteral("Das Zeugnis von ") + c.name +
                                                     QStringLiteral(" wurde nicht gedruckt.")));
            EXPECT_TRUE(run.messages.first().text.contains(refused.text));
            EXPECT_EQ(run.klasse.Kinder[1].DruckAnzahl, c.gedruckt.contains(1) ? 1 : 0);
            // Jonas is never counted: in every case his job either fails or never starts.
            EXPECT_EQ(run.klasse.Kinder[2].DruckAnzahl, 0);
        }
    }
}

// Into a PDF file: a page or the file itself that fails loses the whole
// file; the message names every report it held and none is counted.
TEST(PrintRun, APdfFileThatIsNotWrittenNamesItsReportsAndCountsNone) {
    using Step = RecordingCanvas::Step;
    const Message refused = Message::error(QStringLiteral("Die Datei ist voll."));
    // A PDF failure in any step loses the whole file and counts no pupil.
    for (const Step step : {Step::Begin, Step::NewPage, Step::End}) {
        Harness run;
        run.settings.setPrintOption(PrintOption::MarkedOnly, false);
        run.canvas.failOn(step, refused);
        const PrintRunResult result = run.go(DruckZiel::PdfDatei);
        EXPECT_EQ(result.ausgang, Ausgang::Druckerfehler);
        EXPECT_TRUE(result.gedruckt.isEmpty());
        EXPECT_EQ(run.klasse.Kinder[1].DruckAnzahl, 0);
        EXPECT_EQ(run.klasse.Kinder[2].DruckAnzahl, 0);
        ASSERT_EQ(run.messages.size(), 1);
        // A failed begin happens before Jonas's page, so only Anna is named, in the singular. A
        // failed page or end names both.
        const QString names = step == Step::Begin
                                  ? QStringLiteral("Nicht gespeichert wurde das Zeugnis von:") +
                                        kCR + QStringLiteral("Anna Berg")
                                  : QStringLiteral("Nicht gespeichert wurden die Zeugnisse von:") +
                                        kCR + QStringLiteral("Anna Berg") + kCR +
                                        QStringLiteral("Jonas Albrecht");
        EXPECT_EQ(run.messages.first().text, refused.text + kCR + kCR + names);
        // The canvas must not be left with an open job after the failure.
        EXPECT_FALSE(run.canvas.isActive());
    }
}

TEST(PrintRun, ClassListEntriesFindTheirPupils) {
    TKlasse klasse = PrintFixture::klasse();
    // Slots 3 to 5 are variants of Anna, so the namesakes and near-names are sorted and labelled
    // together.
    klasse.Daten.SchuelerAnzahl = 5;
    klasse.Kinder[3] = klasse.Kinder[1];
    klasse.Kinder[3].Vorname = QStringLiteral("Annabell");
    klasse.Kinder[4] = klasse.Kinder[1];
    klasse.Kinder[4].Nachname = QStringLiteral("Bergmann");
    // A second "Berg, Anna", told apart by her date of birth.
    klasse.Kinder[5] = klasse.Kinder[1];
    klasse.Kinder[5].Geburtsdatum = QStringLiteral("01.02.2017");
    klasse.Kinder[3].DruckAnzahl = 2;
    klasse.Kinder[5].DruckAnzahl = 12;
    const NamensFolge folge = NamensFolge::NachnameVorname;
    // Sorted by surname then first name. Namesakes get their birth date in parentheses, and a
    // pupil printed before gets "count × [name]". Each entry keeps its slot, so rows map to slots.
    EXPECT_EQ(klassenlisteMitZaehlern(klasse, folge),
              (QList<KlassenlistenEintrag>{{"Albrecht, Jonas", 2},
                                           {"12 × [Berg, Anna (01.02.2017)]", 5},
                                           {"Berg, Anna (14.03.2018)", 1},
                                           {"2 × [Berg, Annabell]", 3},
                                           {"Bergmann, Anna", 4}}));
}

// Two pupils of the same name: each entry prints its own pupil's report,
// marked alone or in a run of the whole class.
TEST(PrintRun, NamesakesPrintTheirOwnReports) {
    // A second Anna Berg with a different birth date and different section texts, so each page
    // shows whose report it is.
    const auto namesakes = [](Harness& run) {
        run.klasse.Daten.SchuelerAnzahl = 3;
        TKindMem& zweite = run.klasse.Kinder[3];
        zweite = run.klasse.Kinder[1];
        zweite.Geburtsdatum = QStringLiteral("01.02.2017");
        zweite.Abschnitte[0].Text = QStringLiteral("Anna malt gern.");
        zweite.Abschnitte[1].Text = QStringLiteral("Anna singt laut.");
    };
    // List (first name first): "Anna Berg (01.02.2017)" (slot 3),
    // "Anna Berg (14.03.2018)" (slot 1), "Jonas Albrecht" (slot 2).
    struct Case {
        int row;
        int slot;
        const char* text;
        const char* notText;
    };
    // Row 0 is the 2017 Anna in slot 3 and row 1 the 2018 Anna in slot 1; each must show only her
    // own text.
    const Case cases[] = {{0, 3, "Anna malt gern.", "Anna arbeitet gern."},
                          {1, 1, "Anna arbeitet gern.", "Anna malt gern."}};
    for (const Case& c : cases) {
        Harness run;
        namesakes(run);
        EXPECT_EQ(run.go(DruckZiel::Drucker, {c.row}).gedruckt, QList<int>{c.slot}) << c.row;
        EXPECT_EQ(run.klasse.Kinder[size_t(c.slot)].DruckAnzahl, 1) << c.row;
        EXPECT_TRUE(run.canvas.findText(QString::fromUtf8(c.text))) << c.row;
        EXPECT_FALSE(run.canvas.findText(QString::fromUtf8(c.notText))) << c.row;
    }

    Harness all;
    namesakes(all);
    all.settings.setPrintOption(PrintOption::MarkedOnly, false);
    // A whole-class PDF prints both namesakes in list order, slot 3 on page 1 and slot 1 on page
    // 2, each counted once.
    EXPECT_EQ(all.go(DruckZiel::PdfDatei).gedruckt, (QList<int>{3, 1, 2}));
    EXPECT_EQ(all.canvas.findText(QStringLiteral("Anna malt gern."))->page, 1);
    EXPECT_EQ(all.canvas.findText(QStringLiteral("Anna arbeitet gern."))->page, 2);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(all.klasse.Kinder[size_t(slot)].DruckAnzahl, 1) << slot;
}

// Messages naming pupils that were not printed tell namesakes apart as the
// class list does; the release question keeps the plain name.
TEST(PrintRun, FailureMessagesTellNamesakesApart) {
    // Both Annas share first and last name, so messages must tell them apart by birth date.
    const auto namesakes = [](Harness& run) {
        run.klasse.Daten.SchuelerAnzahl = 3;
        run.klasse.Kinder[3] = run.klasse.Kinder[1];
        run.klasse.Kinder[3].Geburtsdatum = QStringLiteral("01.02.2017");
        run.settings.setPrintOption(PrintOption::MarkedOnly, false);
    };
    const QString anna2017 = QStringLiteral("Anna Berg (01.02.2017)");
    const QString anna2018 = QStringLiteral("Anna Berg (14.03.2018)");
    for (const DruckZiel ziel : {DruckZiel::PdfDatei, DruckZiel::Drucker}) {
        Harness run;
        namesakes(run);
        run.klasse.Kinder[1].Abschnitte[0].Text = PrintFixture::words(150);
        run.klasse.Kinder[3].Abschnitte[0].Text = PrintFixture::words(150);
        const PrintRunResult result = run.go(ziel);
        // Refused in list order: the 2017 Anna (slot 3) before the 2018 Anna (slot 1).
        EXPECT_EQ(result.verweigert, (QList<int>{3, 1}));
        EXPECT_EQ(result.gedruckt, QList<int>{2});
        ASSERT_EQ(run.messages.size(), 1);
        EXPECT_EQ(run.messages.first().text,
                  CompletePrint::refusal().text + kCR + kCR +
                      QStringLiteral("Nicht gedruckt wurden die Zeugnisse von:") + kCR + anna2017 +
                      kCR + anna2018);
    }
    {
        // A printer refusing the second report of the list.
        const Message refused = Message::error(QStringLiteral("Kein Papier."));
        Harness run;
        namesakes(run);
        run.settings.setPrintOption(PrintOption::ReleaseEach, true);
        // The second job in the list is the 2018 Anna, and Jonas still follows, so weitere is
        // true.
        run.canvas.failOn(RecordingCanvas::Step::Begin, refused, 2);
        run.go(DruckZiel::Drucker);
        ASSERT_EQ(run.messages.size(), 1);
        EXPECT_EQ(run.messages.first(), PrintRun::druckerfehler(refused, anna2018, true));
        // Without marking, the release question does not name the pupil.
        EXPECT_EQ(run.questions.first(), PrintRun::naechstesZeugnisFrage());
    }
    {
        // A PDF file that cannot be ended names both namesakes it held.
        const Message refused = Message::error(QStringLiteral("Die Datei ist voll."));
        Harness run;
        namesakes(run);
        // A PDF end failure passes all three names joined by CR, and their count, to dateifehler.
        run.canvas.failOn(RecordingCanvas::Step::End, refused);
        run.go(DruckZiel::PdfDatei);
        ASSERT_EQ(run.messages.size(), 1);
        EXPECT_EQ(
            run.messages.first(),
            PrintRun::dateifehler(
                refused, anna2017 + kCR + anna2018 + kCR + QStringLiteral("Jonas Albrecht"), 3));
    }
}
