// The print tab of the print window: the class list with its print
// counters, the print run on the printer or into a PDF file, the exposé and
// the printer set-up.

#include "ui/printing/TFormularPrinter.h"

#include "core/common/Waiter.h"
#include "core/print/DruckfensterMeldungen.h"
#include "core/print/Expose.h"
#include "core/print/PrintRun.h"
#include "ui/printing/Druckerzugang.h"
#include "ui/shell/Prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace {

// The smallest printable area the reports are laid out for (A4 portrait).
constexpr int kMindestBreite = 1900;
constexpr int kMindestHoehe = 2700;

} // namespace

// ---------------------------------------------------------------- class list

void TFormularPrinter::rebuildClassList() {
    // The marks stay with their pupils, so a run can be repeated or, after
    // a refused one, started again without marking anew.
    QSet<int> marked;
    for (int row : markedRows())
        marked.insert(slotInRow(row));
    const QSignalBlocker block(KlassenListe);
    KlassenListe->clear();
    // Each item keeps the slot of its pupil: two pupils of the same name
    // have entries of their own, and neither is found again by its text.
    for (const KlassenlistenEintrag& eintrag : klassenlisteMitZaehlern(m_klasse, m_folge)) {
        auto* item = new QListWidgetItem(eintrag.text, KlassenListe);
        item->setData(Qt::UserRole, eintrag.slot);
        item->setSelected(marked.contains(eintrag.slot));
    }
    updateStartButton();
}

void TFormularPrinter::Ruecksetzen() {
    for (int slot : m_klasse.schuelerSlots())
        m_klasse.Kinder[size_t(slot)].DruckAnzahl = 0;
    rebuildClassList();
}

QList<int> TFormularPrinter::markedRows() const {
    QList<int> rows;
    for (int row = 0; row < KlassenListe->count(); ++row) {
        if (KlassenListe->item(row)->isSelected())
            rows << row;
    }
    return rows;
}

int TFormularPrinter::slotInRow(int row) const {
    const QListWidgetItem* item = KlassenListe->item(row);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TFormularPrinter::probedruckToggled() {
    // A test print is one report: one mark, and never the whole class.
    const bool probe = CB_Probedruck->isChecked();
    if (probe) {
        const QList<int> rows = markedRows();
        const QSignalBlocker block(KlassenListe);
        KlassenListe->setSelectionMode(QAbstractItemView::SingleSelection);
        KlassenListe->clearSelection();
        if (!rows.isEmpty())
            KlassenListe->item(rows.constFirst())->setSelected(true);
        RB_Markierte->setChecked(true);
    } else {
        KlassenListe->setSelectionMode(QAbstractItemView::MultiSelection);
    }
    RB_Alle->setEnabled(!probe);
    updateStartButton();
}

// ---------------------------------------------------------------- PrintProgress

void TFormularPrinter::status(const QString& text) {
    StatusZeile->setText(m_abbrechen && !text.isEmpty()
                             ? QStringLiteral("Druck abgebrochen! Bitte warten...")
                             : text);
}

void TFormularPrinter::progress(int value) {
    ProgressBar1->setValue(std::clamp(value, 0, 100));
}

void TFormularPrinter::entry(int row) {
    if (row < 0 || row >= KlassenListe->count())
        return;
    KlassenListe->item(row)->setSelected(true);
    KlassenListe->scrollToItem(KlassenListe->item(row));
}

// ---------------------------------------------------------------- print run

void TFormularPrinter::lockForRun(bool running) {
    m_laeuft = running;
    B_Drucken->setVisible(!running);
    B_Abbrechen->setVisible(running);
    B_Abbrechen->setEnabled(running);
    // Nothing else may start a second run or change a setting meanwhile.
    for (QWidget* w : std::initializer_list<QWidget*>{
             KlassenListe, RB_Markierte, RB_Komplett, RB_Formular, CB_Probedruck, CB_Freigabe,
             CB_Entwertung, CB_Silbentrennung, B_Listen, B_Expose, B_Drucker, B_Pdf, B_Schliessen,
             BitBtn1})
        w->setEnabled(!running);
    if (running) {
        CB_Siegel->setEnabled(false);
        CB_Zusatztext->setEnabled(false);
        RB_Alle->setEnabled(false);
    } else {
        CB_Siegel->setEnabled(komplett());
        CB_Zusatztext->setEnabled(komplett());
        RB_Alle->setEnabled(!CB_Probedruck->isChecked());
        B_Listen->setEnabled(bool(m_env.listen));
    }
    updateTabs();
    updateStartButton();
}

void TFormularPrinter::B_DruckenClick() {
    runInto(false, QString());
}

void TFormularPrinter::B_AbbrechenClick() {
    if (!m_laeuft)
        return;
    m_abbrechen = true;
    B_Abbrechen->setEnabled(false);
    StatusZeile->setText(QStringLiteral("Druck abgebrochen! Bitte warten..."));
}

void TFormularPrinter::B_PdfClick() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Zeugnisse als PDF-Datei speichern");
    request.filter = QStringLiteral("PDF-Datei|*.pdf|Alle|*.*");
    request.defaultSuffix = QStringLiteral("pdf");
    request.mustExist = false;
    request.startDirectory = m_env.settingsDir;
    QString name = QStringLiteral("Zeugnisse ") + m_klasse.Daten.Klasse.trimmed();
    // A class name such as "3/4" must not become a folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    request.proposedName = name.trimmed() + QStringLiteral(".pdf");
    const QString path = m_env.prompter->saveFile(request);
    if (!path.isEmpty())
        runInto(true, path);
}

void TFormularPrinter::runInto(bool pdf, const QString& path) {
    if (m_laeuft)
        return;
    if (!komplett())
        storePlacement();
    storeControls();

    std::unique_ptr<Canvas> pdfCanvas;
    if (pdf)
        pdfCanvas = m_env.drucker->pdf(path);
    Canvas& canvas = pdf ? *pdfCanvas : m_env.drucker->drucker();

    PrintRunCallbacks callbacks;
    Prompter& prompter = *m_env.prompter;
    callbacks.freigabe = [&prompter](const QString& frage) {
        // "Alle" answers every further question with yes.
        const Prompter::Answer answer =
            prompter.ask(Message::Kind::Confirmation, frage,
                         Prompter::Button::Yes | Prompter::Button::Cancel | Prompter::Button::All);
        if (answer == Prompter::Answer::All)
            return FreigabeAntwort::Alle;
        return answer == Prompter::Answer::Yes ? FreigabeAntwort::Ja : FreigabeAntwort::Abbrechen;
    };
    callbacks.warnung = [&prompter](const Message& warnung) {
        return prompter.ask(warnung.kind, warnung.text,
                            Prompter::Button::Cancel | Prompter::Button::Ignore) ==
               Prompter::Answer::Ignore;
    };
    callbacks.meldung = [&prompter](const Message& meldung) {
        prompter.show(meldung);
    };
    callbacks.abgebrochen = [this] {
        // The cancel button and the status line stay live while a report is laid out.
        QCoreApplication::processEvents();
        return m_abbrechen;
    };

    QList<KlassenlistenEintrag> klassenliste;
    for (int row = 0; row < KlassenListe->count(); ++row)
        klassenliste.append({KlassenListe->item(row)->text(), slotInRow(row)});
    PrintRunSetup setup{.klasse = m_klasse,
                        .settings = m_settings,
                        .trennliste = &m_trennliste,
                        .zensurenGezeigt = m_zensurenGezeigt,
                        .zusatztext = MemoZusatz->toPlainText(),
                        .layout = m_layout,
                        .namensFolge = m_folge,
                        .klassenliste = klassenliste,
                        .markiert = markedRows()};

    PrintRun run(canvas, pdf ? DruckZiel::PdfDatei : DruckZiel::Drucker, *m_env.waiter, this,
                 callbacks);
    // The missing extra text and the test-print warning are asked while the
    // window is still as the teacher left it; only then is it locked.
    if (const std::optional<PrintRunResult::Ausgang> stop = run.checkFirst(setup)) {
        if (*stop == PrintRunResult::Ausgang::OhneZusatztext)
            PageControl1->setCurrentIndex(Zusatztext);
        return;
    }
    m_abbrechen = false;
    lockForRun(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every failure and every report left out was shown through the callbacks.
    run.printChecked(setup);
    QApplication::restoreOverrideCursor();
    m_abbrechen = false;
    lockForRun(false);
    StatusZeile->clear();
    ProgressBar1->setValue(0);
    rebuildClassList();
}

// ---------------------------------------------------------------- exposé, printer

void TFormularPrinter::B_ExposeClick() {
    storeControls();
    if (!m_env.drucker->druckdialog(this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<Message> failure = Expose::drucken(
        m_env.drucker->drucker(), m_settings, m_klasse.Daten, m_zensurenGezeigt, m_env.heute);
    QApplication::restoreOverrideCursor();
    if (failure)
        m_env.prompter->show(*failure);
}

void TFormularPrinter::B_DruckerClick() {
    // The reports are laid out for A4 portrait: the set-up comes again until
    // the paper is large enough. Cancelling it keeps the printer and paper
    // chosen before.
    m_env.drucker->merken();
    while (true) {
        if (!m_env.drucker->einrichten(this)) {
            m_env.drucker->zuruecksetzen();
            break;
        }
        const QRect area = m_env.drucker->drucker().printableArea(Canvas::Orientation::Portrait);
        if (area.width() >= kMindestBreite && area.height() >= kMindestHoehe)
            break;
        m_env.prompter->show(DruckfensterMeldungen::nurA4());
    }
    LabelDrucker->setText(QStringLiteral("Drucker: ") + m_env.drucker->druckername());
}
