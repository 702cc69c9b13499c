// The print tab of the print window: the run with its locked controls,
// status line, release question, pacing and cancel; PDF files; the exposé;
// the printer set-up; the class list with its counters.

#include "ui/printing/PrintWindowFixture.h"

#include "render/PdfCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using A = Prompter::Answer;

// Counts the jobs a canvas began: on the printer each report is a job of its own, while a PDF run
// is one job with one page per report.
int jobs(const RecordingCanvas& canvas) {
    return int(canvas.callsOf(CanvasCall::Kind::BeginJob).size());
}

} // namespace

class PrintRunWindowTest : public PrintWindowFixture {};

// The waiter's hook clicks Abbrechen during the first pause that shows the waiting status, then
// counts any pauses that follow.
TEST_F(PrintRunWindowTest, CancellingAfterTheFirstReportPrintsNoSecond) {
    TFormularPrinter& w = open();
    auto* drucken = kontrolle<QPushButton>(w, "B_Drucken");
    auto* abbrechen = kontrolle<QPushButton>(w, "B_Abbrechen");
    auto* schliessen = kontrolle<QPushButton>(w, "B_Schliessen");
    auto* liste = kontrolle<QListWidget>(w, "KlassenListe");
    auto* status = kontrolle<QLabel>(w, "StatusZeile");
    ASSERT_TRUE(kontrolle<QRadioButton>(w, "RB_Alle")->isChecked());
    ASSERT_TRUE(drucken->isEnabled());
    // -1 means Abbrechen has not been clicked yet; from 0 up it counts the pauses after the click.
    int waitsAfterCancel = -1;
    QString statusWhileRunning;
    bool lockedWhileRunning = false;
    // The hook is called inside each pause of the run, that is, while the click on Drucken further
    // down is still running.
    m_waiter.hook = [&](int) {
        if (waitsAfterCancel >= 0) {
            ++waitsAfterCancel;
            return;
        }
        // While the run waits, Abbrechen must be visible, Drucken hidden, the list and Schliessen
        // disabled and the basic settings tab hidden.
        if (status->text() == QStringLiteral("Warte auf o.k. vom Drucker...")) {
            lockedWhileRunning = abbrechen->isVisible() && !drucken->isVisible() &&
                                 !liste->isEnabled() && !schliessen->isEnabled() &&
                                 !w.seiteSichtbar(TFormularPrinter::Grundeinstellungen);
            QTest::mouseClick(abbrechen, Qt::LeftButton);
            statusWhileRunning = status->text();
            waitsAfterCancel = 0;
        }
    };
    w.show();
    // Returns only after the run has ended, because the waiter calls the hook at once instead of
    // pausing.
    QTest::mouseClick(drucken, Qt::LeftButton);
    // The first report's job had already begun when Abbrechen was clicked, so exactly one job
    // exists.
    EXPECT_EQ(jobs(m_drucker.printer), 1);
    EXPECT_TRUE(lockedWhileRunning);
    EXPECT_EQ(statusWhileRunning, QStringLiteral("Druck abgebrochen! Bitte warten..."));
    // Waits after the cancel are skipped.
    EXPECT_EQ(waitsAfterCancel, 0);
    // Only the first pupil of the list (Adler) was printed and counted.
    EXPECT_EQ(w.klasse().Kinder[2].DruckAnzahl, 1);
    // Slots follow the order in which klasse() adds the pupils: 1 Berg, 2 Adler, 3 Cordes; the
    // list shows them sorted by surname, so Adler is row 0.
    EXPECT_EQ(w.klasse().Kinder[1].DruckAnzahl, 0);
    EXPECT_EQ(w.klasse().Kinder[3].DruckAnzahl, 0);
    // The window is idle again, with the counter in the class list.
    EXPECT_FALSE(drucken->isHidden());
    EXPECT_TRUE(abbrechen->isHidden());
    EXPECT_TRUE(schliessen->isEnabled());
    EXPECT_TRUE(w.seiteSichtbar(TFormularPrinter::Grundeinstellungen));
    // A printed pupil's entry shows the counter in front and the name in brackets.
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("1 × [Adler, Anna]"));
    EXPECT_TRUE(status->text().isEmpty());
}

TEST_F(PrintRunWindowTest, AFullRunPacesEveryReportAndCountsIt) {
    TFormularPrinter& w = open();
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    EXPECT_EQ(jobs(m_drucker.printer), 3);
    EXPECT_EQ(m_drucker.printer.calls().first().text, QStringLiteral("Zeugnisse drucken..."));
    // Complete print: 2 + 2 + 2 before, 2 + 2 + 7 after each report.
    EXPECT_EQ(m_waiter.waits.size(), 3 * 6);
    int total = 0;
    for (int ms : m_waiter.waits)
        total += ms;
    // Six pauses of 2 + 2 + 2 + 2 + 2 + 7 seconds make 17000 ms per report, so 51000 ms for the
    // three reports.
    EXPECT_EQ(total, 3 * 17000);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(w.klasse().Kinder[size_t(slot)].DruckAnzahl, 1);
    // Row 2 is Cordes, the last in sorted order.
    EXPECT_EQ(kontrolle<QListWidget>(w, "KlassenListe")->item(2)->text(),
              QStringLiteral("1 × [Cordes, Carla]"));

    // "Rücksetzen" sets every counter back to 0.
    kontrolle<QListWidget>(w, "KlassenListe")->actions().first()->trigger();
    EXPECT_EQ(w.klasse().Kinder[1].DruckAnzahl, 0);
    EXPECT_EQ(kontrolle<QListWidget>(w, "KlassenListe")->item(2)->text(),
              QStringLiteral("Cordes, Carla"));
}

// With ReleaseEach, each report asks before it prints; the answer "All" for the second report
// (Berg) stops the questions, so Cordes prints without being asked.
TEST_F(PrintRunWindowTest, ReleaseQuestionWithJaAbbrechenAlle) {
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::ReleaseEach, true);
    s.setPrintOption(PrintOption::MarkedOnly, true);
    TFormularPrinter& w = open(klasse(), s);
    EXPECT_FALSE(kontrolle<QPushButton>(w, "B_Drucken")->isEnabled()); // nothing marked yet
    for (int row = 0; row < 3; ++row)
        kontrolle<QListWidget>(w, "KlassenListe")->item(row)->setSelected(true);
    ASSERT_TRUE(kontrolle<QPushButton>(w, "B_Drucken")->isEnabled());
    m_prompter.answer(A::Yes, QStringLiteral("Anna Adler"));
    m_prompter.answer(A::All, QStringLiteral("Jonas Berg"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    EXPECT_EQ(jobs(m_drucker.printer), 3);
    const auto& asked = m_prompter.shown();
    // Two questions only: Adler answered Yes, and Berg's "All" released every report after it.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.at(0).text, QStringLiteral("Soll das Zeugnis von\r\rAnna Adler\r\rjetzt "
                                               "gedruckt werden ?"));
    EXPECT_EQ(asked.at(0).buttons,
              Prompter::Button::Yes | Prompter::Button::Cancel | Prompter::Button::All);

    // Abbrechen stops before anything is printed.
    m_drucker.printer.clear();
    // All three rows are marked again for the second run, whose first question gets Cancel.
    for (int row = 0; row < 3; ++row)
        kontrolle<QListWidget>(w, "KlassenListe")->item(row)->setSelected(true);
    m_prompter.answer(A::Cancel, QStringLiteral("Anna Adler"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    EXPECT_EQ(jobs(m_drucker.printer), 0);
}

// A test print allows only one marked pupil, and on a new folder (NeuAngelegt 1) a real print
// first warns that no test print was made.
TEST_F(PrintRunWindowTest, TestPrintAllowsOneMarkAndNewFolderWarns) {
    TKlasse k = klasse();
    k.Daten.NeuAngelegt = 1;
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::TestPrint, true);
    TFormularPrinter& w = open(k, s);
    EXPECT_TRUE(kontrolle<QRadioButton>(w, "RB_Markierte")->isChecked());
    EXPECT_FALSE(kontrolle<QRadioButton>(w, "RB_Alle")->isEnabled());
    kontrolle<QListWidget>(w, "KlassenListe")->item(0)->setSelected(true);
    kontrolle<QListWidget>(w, "KlassenListe")->item(1)->setSelected(true);
    // Marking a second row leaves just one row marked.
    EXPECT_EQ(kontrolle<QListWidget>(w, "KlassenListe")->selectedItems().size(), 1);

    // Without the test print a new folder gets the warning; only Ignorieren prints.
    QTest::mouseClick(kontrolle<QCheckBox>(w, "CB_Probedruck"), Qt::LeftButton);
    ASSERT_FALSE(kontrolle<QCheckBox>(w, "CB_Probedruck")->isChecked());
    ASSERT_TRUE(kontrolle<QPushButton>(w, "B_Drucken")->isEnabled())
        << kontrolle<QListWidget>(w, "KlassenListe")->selectedItems().size();
    // Cancel on the warning prints nothing; the same warning answered with Ignore prints the one
    // marked report and clears NeuAngelegt.
    m_prompter.answer(A::Cancel, QStringLiteral("mindestens einen Probedruck"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    EXPECT_EQ(jobs(m_drucker.printer), 0);
    EXPECT_EQ(m_prompter.shown().last().buttons,
              Prompter::Button::Cancel | Prompter::Button::Ignore);
    m_prompter.answer(A::Ignore, QStringLiteral("mindestens einen Probedruck"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    EXPECT_EQ(jobs(m_drucker.printer), 1);
    EXPECT_EQ(w.klasse().Daten.NeuAngelegt, 0);
}

// The extra text option is on, but the text is empty, so Drucken must stop with a message and
// switch to that tab.
TEST_F(PrintRunWindowTest, EmptyExtraTextStopsAndShowsItsTab) {
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::ExtraText, true);
    TFormularPrinter& w = open(klasse(), s);
    ASSERT_TRUE(w.seiteSichtbar(TFormularPrinter::Zusatztext));
    // The check comes before the window is locked for the run: behind the
    // message the print tab is as the teacher left it.
    bool lockedBehindMessage = true;
    auto* drucken = kontrolle<QPushButton>(w, "B_Drucken");
    auto* abbrechen = kontrolle<QPushButton>(w, "B_Abbrechen");
    auto* schliessen = kontrolle<QPushButton>(w, "B_Schliessen");
    auto* liste = kontrolle<QListWidget>(w, "KlassenListe");
    // Runs when the message is shown and records whether any control already looks locked for a
    // run.
    m_prompter.onShow = [&](const ScriptedPrompter::Shown&) {
        lockedBehindMessage = abbrechen->isVisible() || !drucken->isVisible() ||
                              !liste->isEnabled() || !schliessen->isEnabled() ||
                              !w.seiteSichtbar(TFormularPrinter::Zusatztext);
    };
    w.show();
    m_prompter.answer(A::Ok, QStringLiteral("Es steht aber kein Text zur Verfügung"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    EXPECT_FALSE(lockedBehindMessage);
    EXPECT_EQ(jobs(m_drucker.printer), 0);
    EXPECT_EQ(kontrolle<QTabWidget>(w, "PageControl1")->currentIndex(),
              int(TFormularPrinter::Zusatztext));
    // Stopping before the run leaves the folder's NeuAngelegt flag as it was.
    EXPECT_EQ(w.klasse().Daten.NeuAngelegt, klasse().Daten.NeuAngelegt);
}

// Exporting to PDF asks for a file name proposed from the class "3b", writes one job of three
// pages into pdfFile, never pauses and still raises the counters.
TEST_F(PrintRunWindowTest, PdfFileGetsEveryReportWithoutPacing) {
    TFormularPrinter& w = open();
    const QString file = path(QStringLiteral("Zeugnisse 3b.pdf"));
    m_prompter.saveFileAnswer(file);
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Pdf"), Qt::LeftButton);
    const auto& request = m_prompter.shown().last().request;
    EXPECT_EQ(request.filter, QStringLiteral("PDF-Datei|*.pdf|Alle|*.*"));
    EXPECT_EQ(request.proposedName, QStringLiteral("Zeugnisse 3b.pdf"));
    EXPECT_EQ(m_drucker.pdfPaths, QStringList{file});
    EXPECT_EQ(jobs(m_drucker.pdfFile), 1);
    EXPECT_EQ(m_drucker.pdfFile.pageCount(), 3);
    EXPECT_EQ(jobs(m_drucker.printer), 0);
    EXPECT_TRUE(m_waiter.waits.isEmpty());
    EXPECT_EQ(w.klasse().Kinder[3].DruckAnzahl, 1);
}

// "Als PDF speichern" of reports that do not fit: the others go into the
// file, and one message at the end names the pupils left out.
TEST_F(PrintRunWindowTest, ReportsThatDoNotFitAreNamedInOneMessageAfterThePdfRun) {
    // 150 nine-letter words fill one text section with far more than a report has room for: Berg
    // in section 0 and Cordes in section 1.
    TKlasse k = klasse();
    QStringList words;
    for (int i = 0; i < 150; ++i)
        words << QStringLiteral("abcdefghi");
    k.Kinder[1].Abschnitte[0].Text = words.join(QLatin1Char(' ')); // Berg
    k.Kinder[3].Abschnitte[1].Text = words.join(QLatin1Char(' ')); // Cordes
    TFormularPrinter& w = open(k);
    m_prompter.saveFileAnswer(path(QStringLiteral("Zeugnisse 3b.pdf")));
    m_prompter.answer(A::Ok, QStringLiteral("Nicht gedruckt wurden die Zeugnisse von:"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Pdf"), Qt::LeftButton);
    // The single scripted answer was used, so exactly one message came up, after the run rather
    // than once for each report.
    EXPECT_EQ(m_prompter.remainingSteps(), 0);
    const QStringList texts = m_prompter.messageTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Berg")));
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Cordes")));
    EXPECT_FALSE(texts.first().contains(QStringLiteral("Adler")));
    // Only Adler's report fits, giving one page and one raised counter.
    EXPECT_EQ(m_drucker.pdfFile.pageCount(), 1);
    EXPECT_EQ(w.klasse().Kinder[2].DruckAnzahl, 1);
    EXPECT_EQ(w.klasse().Kinder[1].DruckAnzahl, 0);
    EXPECT_EQ(w.klasse().Kinder[3].DruckAnzahl, 0);
}

// realPdf makes the fake printer hand out a PdfCanvas that writes an actual file at the path
// given.
TEST_F(PrintRunWindowTest, PdfFileIsWrittenForReal) {
    m_drucker.realPdf = [](const QString& p) {
        return std::make_unique<PdfCanvas>(p);
    };
    TFormularPrinter& w = open();
    const QString file = path(QStringLiteral("echt.pdf"));
    m_prompter.saveFileAnswer(file);
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Pdf"), Qt::LeftButton);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counting "/Type /Page" followed by a newline or a space finds the page objects but not
    // "/Type /Pages"; three reports give three pages.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 3);
}

// The exposé prints only when the print dialog is accepted: a refused dialog gives no job, an
// accepted one gives a single job with the exposé text.
TEST_F(PrintRunWindowTest, ExposeAfterThePrintDialog) {
    TFormularPrinter& w = open();
    m_drucker.printDialogAnswer = false;
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Expose"), Qt::LeftButton);
    EXPECT_EQ(jobs(m_drucker.printer), 0);
    m_drucker.printDialogAnswer = true;
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Expose"), Qt::LeftButton);
    ASSERT_EQ(jobs(m_drucker.printer), 1);
    EXPECT_EQ(m_drucker.printer.calls().first().text, QStringLiteral("Druck-Expose drucken..."));
    EXPECT_TRUE(m_drucker.printer.findText(QStringLiteral("Druck-Exposé")));
}

TEST_F(PrintRunWindowTest, PrinterSetUpComesAgainUntilThePaperIsA4) {
    TFormularPrinter& w = open();
    // Same kind of rectangle as the A4 one, but shorter (2640 against 2886), so the window does
    // not take it as A4.
    const QRect letterLike(40, 40, 2080, 2640);
    const QRect a4(42, 42, 2016, 2886);
    m_drucker.setupAreas = {letterLike, a4};
    m_prompter.answer(A::Ok, QStringLiteral("Papiergröße Din A4 Hochformat"));
    // The first set-up yields letterLike; the window shows the A4 message (answered Ok) and opens
    // the set-up again, which yields a4, so there are two set-ups in all.
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucker"), Qt::LeftButton);
    EXPECT_EQ(m_drucker.setups, 2);
    EXPECT_EQ(m_drucker.printer.printableArea(), a4);

    // Cancelled after a too small paper: the paper chosen before stays.
    m_drucker.setupAreas = {letterLike};
    m_prompter.answer(A::Ok, QStringLiteral("Papiergröße Din A4 Hochformat"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucker"), Qt::LeftButton);
    EXPECT_EQ(m_drucker.printer.printableArea(), a4);
    EXPECT_EQ(kontrolle<QLabel>(w, "LabelDrucker")->text(), QStringLiteral("Drucker: Testdrucker"));
}

TEST_F(PrintRunWindowTest, RefusingPrinterIsReportedAndNothingCounted) {
    TFormularPrinter& w = open();
    // The printer refuses its next job with this error; the window must report it, count nobody
    // and become idle again.
    m_drucker.printer.failNextBegin(
        Message::error(QStringLiteral("Es ist kein Drucker eingerichtet.")));
    m_prompter.answer(A::Ok, QStringLiteral("kein Drucker"));
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(w.klasse().Kinder[size_t(slot)].DruckAnzahl, 0);
    EXPECT_FALSE(kontrolle<QPushButton>(w, "B_Drucken")->isHidden());
}

// Two pupils of the same name have entries of their own: marking one prints
// that pupil's report, and the whole class prints both.
TEST_F(PrintRunWindowTest, NamesakesEachPrintTheirOwnReport) {
    TKlasse k = klasse();
    // Four pupils are in use, so slot 4 is part of the class.
    k.Daten.SchuelerAnzahl = 4;
    // The first text of each, as the report draws it.
    const QString erster = QStringLiteral("# arbeitet sorgfältig und ausdauernd.");
    const QString zweiter = QStringLiteral("# malt gern.");
    // A second Jonas Berg (the first one is born on 01.03.2015).
    k.Kinder[4] = k.Kinder[1];
    k.Kinder[4].Geburtsdatum = QStringLiteral("04.03.2015");
    k.Kinder[4].Abschnitte[0].Text = zweiter;
    SettingsRecord s = settings();
    s.setPrintOption(PrintOption::MarkedOnly, true);
    TFormularPrinter& w = open(k, s);

    struct Case {
        QString entry;
        int slot;
        QString text;
        QString notText;
    };
    // Both entries carry the birth date, which tells the namesakes apart in the list; each case
    // marks one entry and expects only that pupil's text.
    const Case cases[] = {{QStringLiteral("Berg, Jonas (04.03.2015)"), 4, zweiter, erster},
                          {QStringLiteral("Berg, Jonas (01.03.2015)"), 1, erster, zweiter}};
    for (const Case& c : cases) {
        m_drucker.printer.clear();
        const QList<QListWidgetItem*> items =
            kontrolle<QListWidget>(w, "KlassenListe")->findItems(c.entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << c.entry.toStdString();
        kontrolle<QListWidget>(w, "KlassenListe")->clearSelection();
        items.first()->setSelected(true);
        QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
        EXPECT_EQ(jobs(m_drucker.printer), 1) << c.entry.toStdString();
        EXPECT_TRUE(m_drucker.printer.findText(c.text)) << c.entry.toStdString();
        EXPECT_FALSE(m_drucker.printer.findText(c.notText)) << c.entry.toStdString();
        EXPECT_EQ(w.klasse().Kinder[size_t(c.slot)].DruckAnzahl, 1) << c.entry.toStdString();
        // The entry keeps its pupil with the new counter in front.
        EXPECT_EQ(
            kontrolle<QListWidget>(w, "KlassenListe")
                ->findItems(QStringLiteral("1 × [") + c.entry + QLatin1Char(']'), Qt::MatchExactly)
                .size(),
            1);
    }

    // "Alle": every pupil once, both namesakes among them.
    m_drucker.printer.clear();
    kontrolle<QRadioButton>(w, "RB_Alle")->setChecked(true);
    QTest::mouseClick(kontrolle<QPushButton>(w, "B_Drucken"), Qt::LeftButton);
    // Four jobs with "Alle"; slots 1 and 4 reach 2 because each was already printed once in the
    // loop above.
    EXPECT_EQ(jobs(m_drucker.printer), 4);
    EXPECT_TRUE(m_drucker.printer.findText(zweiter));
    EXPECT_TRUE(m_drucker.printer.findText(erster));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(w.klasse().Kinder[size_t(slot)].DruckAnzahl, slot == 2 || slot == 3 ? 1 : 2)
            << slot;
}
