// "&Drucken..." in the main window: the print window gets copies, and the
// folder comes back with the raised print counters and is saved.

#include "core/classfolder/KlasseFile.h"
#include "ui/printing/PrintWindowFixture.h"
#include "ui/support/Kontrolle.h"
#include "ui/support/ShellFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

// Fixture that starts the main window on a sample class folder, with the fake printer as the
// printer the print window gets.
class MainWindowPrintTest : public ShellFixture {
protected:
    // Writes the sample folder and the settings to disk first, then starts the main window with
    // that folder as its command-line file; the window is kept in m_form, so the returned
    // reference stays valid for the whole test.
    Hauptfenster& startWithPrinter() {
        m_path = writeFolder(beispielKlasse());
        writeSettings();
        Hauptfenster::Environment env = environment();
        env.commandLineFile = m_path;
        env.drucker = &m_drucker;
        m_form = std::make_unique<Hauptfenster>(env);
        EXPECT_TRUE(m_form->start());
        return *m_form;
    }

    // Runs `action` on the print window once it is shown modally.
    void whenPrintWindow(std::function<void(TFormularPrinter&)> action) {
        // The print window runs modally, so the click that opens it does not return until the
        // window closes; this timer fires inside that modal loop every 10 ms, and after 300 tries
        // without a print window (about 3 seconds) it records a failure.
        auto* timer = new QTimer;
        // The lambda is not mutable, so the try count lives behind a shared pointer that every
        // call of the lambda can raise.
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, [timer, action, tries] {
            auto* window = qobject_cast<TFormularPrinter*>(QApplication::activeModalWidget());
            if (!window && ++*tries < 300)
                return;
            // Stopping and deleting the timer before acting makes the action run at most once.
            timer->stop();
            timer->deleteLater();
            if (!window) {
                ADD_FAILURE() << "the print window did not come";
                return;
            }
            try {
                action(*window);
            } catch (const std::exception&) {
                // A control was missing (the failure is recorded): the
                // window closes so the test can end.
                window->done(QDialog::Rejected);
            }
        });
        // Started before the test opens the print window, so the first tick already falls inside
        // the modal loop.
        timer->start(10);
    }

    // Handed to the main window through its environment; the test counts the print jobs it
    // recorded.
    FakeDrucker m_drucker;
    QString m_path;
};

TEST_F(MainWindowPrintTest, PrintCountersComeBackAndTheFolderIsSaved) {
    Hauptfenster& form = startWithPrinter();
    ASSERT_TRUE(kontrolle<QAction>(form, "M_Zeugnisdrucken")->isEnabled());
    ASSERT_TRUE(kontrolle<QToolButton>(form, "SpeedButton9")->isEnabled());
    EXPECT_EQ(kontrolle<QAction>(form, "M_Zeugnisdrucken")->shortcut(), QKeySequence(Qt::Key_F4));
    // Taken before printing, so the test expects exactly one job and a counter of 1 for each of
    // these slots.
    const QList<int> slots_ = form.mappe().Klasse.schuelerSlots();
    ASSERT_FALSE(slots_.isEmpty());

    bool gradesShown = false;
    // Turns the test print off, prints every pupil with "Lübeck" as the place, then closes the
    // window so the main window's flow can go on.
    whenPrintWindow([&](TFormularPrinter& window) {
        gradesShown = !kontrolle<QPushButton>(window, "B_Autoformat")->isHidden();
        kontrolle<QCheckBox>(window, "CB_Probedruck")->setChecked(false);
        kontrolle<QRadioButton>(window, "RB_Alle")->setChecked(true);
        kontrolle<QLineEdit>(window, "EditOrt")->setText(QStringLiteral("Lübeck"));
        QTest::mouseClick(kontrolle<QPushButton>(window, "B_Drucken"), Qt::LeftButton);
        QTest::mouseClick(kontrolle<QPushButton>(window, "B_Schliessen"), Qt::LeftButton);
    });
    ASSERT_EQ(form.mappe().Klasse.Daten.NeuAngelegt, 0); // no test-print warning
    // Blocks until the print window is closed, so gradesShown and the counters below are already
    // set by then.
    kontrolle<QToolButton>(form, "SpeedButton9")->click();

    EXPECT_TRUE(gradesShown);
    EXPECT_EQ(m_drucker.printer.callsOf(CanvasCall::Kind::BeginJob).size(), slots_.size());
    for (int slot : slots_)
        EXPECT_EQ(form.mappe().Klasse.Kinder[size_t(slot)].DruckAnzahl, 1) << slot;
    EXPECT_EQ(form.mappe().Klasse.Daten.Ort, QStringLiteral("Lübeck"));
    EXPECT_FALSE(form.settings().printOption(PrintOption::TestPrint));
    // Not changed after the print, because the folder was saved; the file read below shows that
    // the counters reached the disk.
    EXPECT_FALSE(form.mappe().Geaendert);

    // Saved: the file holds the counters.
    const auto read = KlasseFile::lesen(m_path, {}, {});
    ASSERT_EQ(read.status, KlasseFile::Status::Ok);
    for (int slot : slots_)
        EXPECT_EQ(read.klasse.Kinder[size_t(slot)].DruckAnzahl, 1) << slot;
    EXPECT_EQ(read.klasse.Daten.Ort, QStringLiteral("Lübeck"));
}

TEST_F(MainWindowPrintTest, PrintingComesBackEvenWithoutAPrint) {
    Hauptfenster& form = startWithPrinter();
    const TKlasse before = form.mappe().Klasse;
    whenPrintWindow([](TFormularPrinter& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    // Opens the print window through the menu action this time; Escape closes it without a print,
    // and the folder must come back unchanged and unsaved.
    kontrolle<QAction>(form, "M_Zeugnisdrucken")->trigger();
    EXPECT_TRUE(m_drucker.printer.calls().isEmpty());
    EXPECT_FALSE(form.mappe().Geaendert);
    EXPECT_EQ(form.mappe().Klasse.Daten.Ort, before.Daten.Ort);
}
