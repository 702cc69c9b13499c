/*
 * Builds and runs the "Drucken" tab of the print window. It works on the shared DruckKopien:
 * zeigen loads its controls from the settings copy, speichern writes them back, and the tab keeps
 * its class list in step with the class folder's pupils and print counters. While a run goes, the
 * window locks the tab with sperren(true) and reports through the PrintProgress calls status,
 * progress and entry. abbrechen only sets a flag that the run reads through abgebrochen(), and
 * laufBeendet puts the tab back in order afterwards. Printing itself is only asked for through
 * signals.
 */
#include "ui/printing/DruckSeite.h"

#include "core/print/DruckfensterMeldungen.h"
#include "core/print/PrintRun.h"
#include "render/SchriftConversion.h"
#include "ui/printing/Druckerzugang.h"
#include "ui/shell/Named.h"
#include "ui/shell/Prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The smallest printable area the reports are laid out for (A4 portrait).
constexpr int kMindestBreite = 1900;
constexpr int kMindestHoehe = 2700;

} // namespace

DruckSeite::DruckSeite(const DruckUmgebung& umgebung, DruckKopien& kopien, QWidget* parent)
    : QWidget(parent)
    , m_env(umgebung)
    , m_kopien(kopien) {
    // Several rows can be marked at once until a test print switches the list to single selection
    // (see probedruckUmgeschaltet).
    KlassenListe = named(new QListWidget(this), "KlassenListe");
    KlassenListe->setSelectionMode(QAbstractItemView::MultiSelection);
    // With this policy the list's right-click menu is made of its own actions, so "Rücksetzen"
    // appears there.
    KlassenListe->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* ruecksetzen = new QAction(QStringLiteral("Rücksetzen"), KlassenListe);
    ruecksetzen->setObjectName(QStringLiteral("PU_Ruecksetzen"));
    ruecksetzen->setToolTip(QStringLiteral("Setzt die Druckzähler wieder auf Null..."));
    KlassenListe->addAction(ruecksetzen);
    connect(ruecksetzen, &QAction::triggered, this, &DruckSeite::ruecksetzen);
    // Every change of the marks re-checks whether a run can start.
    connect(KlassenListe, &QListWidget::itemSelectionChanged, this,
            &DruckSeite::startknopfAktualisieren);

    auto* auswahl = new QGroupBox(QStringLiteral("Druckauswahl"), this);
    RB_Markierte =
        named(new QRadioButton(QStringLiteral("&markierte Zeugnisse"), auswahl), "RB_Markierte");
    RB_Alle = named(new QRadioButton(QStringLiteral("alle &Zeugnisse"), auswahl), "RB_Alle");
    auto* auswahlLayout = new QVBoxLayout(auswahl);
    auswahlLayout->addWidget(RB_Markierte);
    auswahlLayout->addWidget(RB_Alle);
    // The two radio buttons exclude each other, so this one toggle signal covers every change of
    // the selection choice.
    connect(RB_Alle, &QRadioButton::toggled, this, &DruckSeite::startknopfAktualisieren);

    auto* modus = new QGroupBox(QStringLiteral("Druckmodus"), this);
    RB_Komplett =
        named(new QRadioButton(QStringLiteral("Zeugnis &komplett drucken"), modus), "RB_Komplett");
    RB_Formular = named(new QRadioButton(QStringLiteral("Zeugnis in &Formular drucken"), modus),
                        "RB_Formular");
    auto* modusLayout = new QVBoxLayout(modus);
    modusLayout->addWidget(RB_Komplett);
    modusLayout->addWidget(RB_Formular);
    // The mode buttons also exclude each other, so RB_Komplett toggles on each change of mode. The
    // window reacts to modusGewechselt, and zeigen blocks this signal on purpose.
    connect(RB_Komplett, &QRadioButton::toggled, this, &DruckSeite::modusGewechselt);

    CB_Probedruck =
        named(new QCheckBox(QStringLiteral("&Probedruck (Einzeldruck)"), this), "CB_Probedruck");
    CB_Freigabe =
        named(new QCheckBox(QStringLiteral("&Jeden Druck einzeln freigeben"), this), "CB_Freigabe");
    CB_Entwertung =
        named(new QCheckBox(QStringLiteral("Ent&wertungslinien einfügen"), this), "CB_Entwertung");
    CB_Silbentrennung = named(new QCheckBox(QStringLiteral("Silbentrennung &verwenden"), this),
                              "CB_Silbentrennung");
    CB_Siegel = named(new QCheckBox(QStringLiteral("&Siegelkreis drucken"), this), "CB_Siegel");
    CB_Zusatztext =
        named(new QCheckBox(QStringLiteral("&Zusatztext drucken"), this), "CB_Zusatztext");
    connect(CB_Probedruck, &QCheckBox::toggled, this, &DruckSeite::probedruckUmgeschaltet);
    connect(CB_Zusatztext, &QCheckBox::toggled, this, &DruckSeite::zusatztextUmgeschaltet);

    B_Listen = named(new QPushButton(QStringLiteral("&Listen..."), this), "B_Listen");
    B_Expose = named(new QPushButton(QStringLiteral("E&xposé..."), this), "B_Expose");
    B_Expose->setToolTip(QStringLiteral("Druckt aus, welche Schriften verwendet werden..."));
    B_Drucker =
        named(new QPushButton(QStringLiteral("Drucker&einstellungen..."), this), "B_Drucker");
    B_Drucken = named(new QPushButton(QStringLiteral("Zeugnisse &drucken"), this), "B_Drucken");
    B_Abbrechen = named(new QPushButton(QStringLiteral("Druck abbrechen"), this), "B_Abbrechen");
    // The cancel button only shows while a run goes; sperren swaps it with the start button.
    B_Abbrechen->hide();
    B_Pdf = named(new QPushButton(QStringLiteral("Als &PDF speichern..."), this), "B_Pdf");
    B_Pdf->setToolTip(QStringLiteral("Schreibt die Zeugnisse in eine PDF-Datei..."));
    // No button here becomes the default, so pressing Return in the window does not set off a
    // print, a PDF or a dialog.
    for (QPushButton* b : {B_Listen, B_Expose, B_Drucker, B_Drucken, B_Abbrechen, B_Pdf})
        b->setAutoDefault(false);
    // The button is usable only when the environment provides the documentation prints; sperren
    // restores the same rule after a run.
    B_Listen->setEnabled(bool(m_env.listen));
    if (!m_env.listen)
        B_Listen->setToolTip(QStringLiteral("Die Dokumentationsdrucke sind in dieser Version "
                                            "noch nicht enthalten."));
    connect(B_Listen, &QPushButton::clicked, this, &DruckSeite::listenGewuenscht);
    connect(B_Expose, &QPushButton::clicked, this, &DruckSeite::exposeGewuenscht);
    connect(B_Drucker, &QPushButton::clicked, this, &DruckSeite::druckerEinrichten);
    connect(B_Drucken, &QPushButton::clicked, this, &DruckSeite::druckenGewuenscht);
    connect(B_Abbrechen, &QPushButton::clicked, this, &DruckSeite::abbrechen);
    connect(B_Pdf, &QPushButton::clicked, this, &DruckSeite::pdfWaehlen);

    LabelDrucker = named(new QLabel(this), "LabelDrucker");
    StatusZeile = named(new QLabel(this), "StatusZeile");
    StatusZeile->setFrameShape(QFrame::StyledPanel);
    StatusZeile->setMinimumWidth(260);
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    // The range 0..100 matches the clamp in progress().
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Klassenliste:"), this));
    left->addWidget(KlassenListe);
    auto* options = new QVBoxLayout;
    options->addWidget(auswahl);
    options->addWidget(modus);
    for (QCheckBox* box :
         {CB_Probedruck, CB_Freigabe, CB_Entwertung, CB_Silbentrennung, CB_Siegel, CB_Zusatztext})
        options->addWidget(box);
    options->addStretch();
    auto* commands = new QVBoxLayout;
    for (QPushButton* b : {B_Listen, B_Expose, B_Drucker})
        commands->addWidget(b);
    commands->addWidget(LabelDrucker);
    commands->addStretch();
    commands->addWidget(B_Pdf);
    commands->addWidget(B_Drucken);
    commands->addWidget(B_Abbrechen);
    auto* top = new QHBoxLayout;
    // Stretch factors 2:2:1 give the list and the options twice the width of the button column.
    top->addLayout(left, 2);
    top->addLayout(options, 2);
    top->addLayout(commands, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusZeile, 2);
    bottom->addWidget(ProgressBar1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
}

// ---------------------------------------------------------------- settings

void DruckSeite::zeigen() {
    // Only controls are set here; nothing is written back until speichern.
    const SettingsRecord& s = m_kopien.settings;
    // The class list reads like the main window's, in the teacher's list font.
    KlassenListe->setFont(SchriftConversion::toQFont(s.windowFont(WindowFont::ClassList)));
    (s.printOption(PrintOption::MarkedOnly) ? RB_Markierte : RB_Alle)->setChecked(true);
    {
        // The mode is set without its switch: the window applies it.
        const QSignalBlocker block(RB_Komplett);
        (s.printOption(PrintOption::CompletePrint) ? RB_Komplett : RB_Formular)->setChecked(true);
    }
    CB_Freigabe->setChecked(s.printOption(PrintOption::ReleaseEach));
    CB_Entwertung->setChecked(s.printOption(PrintOption::VoidLines));
    CB_Silbentrennung->setChecked(s.printOption(PrintOption::Hyphenation));
    // The seal and extra-text choices go only into the two memories. modusAnwenden(true, …) copies
    // them into the boxes, and in form mode the boxes stay cleared.
    m_siegelMerker = s.printOption(PrintOption::SealCircle);
    m_zusatzMerker = s.printOption(PrintOption::ExtraText);
    // setChecked emits toggled only when the state changes, so the explicit call below brings the
    // selection mode and RB_Alle in line even when the box keeps its old state.
    CB_Probedruck->setChecked(s.printOption(PrintOption::TestPrint));
    probedruckUmgeschaltet();
    druckerZeigen();
}

void DruckSeite::speichern() {
    SettingsRecord& s = m_kopien.settings;
    s.setPrintOption(PrintOption::MarkedOnly, RB_Markierte->isChecked());
    // Must come after zeigen has set the mode buttons; komplett() only reads RB_Komplett.
    s.setPrintOption(PrintOption::CompletePrint, komplett());
    s.setPrintOption(PrintOption::ReleaseEach, CB_Freigabe->isChecked());
    s.setPrintOption(PrintOption::TestPrint, CB_Probedruck->isChecked());
    s.setPrintOption(PrintOption::VoidLines, CB_Entwertung->isChecked());
    s.setPrintOption(PrintOption::Hyphenation, CB_Silbentrennung->isChecked());
    // In form print the two boxes are cleared for the time being; the
    // teacher's choice for the complete print is kept.
    s.setPrintOption(PrintOption::SealCircle, komplett() ? CB_Siegel->isChecked() : m_siegelMerker);
    s.setPrintOption(PrintOption::ExtraText,
                     komplett() ? CB_Zusatztext->isChecked() : m_zusatzMerker);
}

bool DruckSeite::komplett() const {
    return RB_Komplett->isChecked();
}

bool DruckSeite::zusatztextAn() const {
    return CB_Zusatztext->isChecked();
}

void DruckSeite::modusAnwenden(bool voll, bool wechsel) {
    // Complete print: both boxes become usable again and show the remembered choices.
    if (voll) {
        CB_Siegel->setEnabled(true);
        CB_Zusatztext->setEnabled(true);
        CB_Siegel->setChecked(m_siegelMerker);
        CB_Zusatztext->setChecked(m_zusatzMerker);
        return;
    }
    // Only a real switch copies the boxes into the memories. On the first apply after zeigen the
    // boxes may still hold old states, and the memories loaded from the settings must win.
    if (wechsel) {
        m_siegelMerker = CB_Siegel->isChecked();
        m_zusatzMerker = CB_Zusatztext->isChecked();
    }
    CB_Siegel->setChecked(false);
    CB_Siegel->setEnabled(false);
    CB_Zusatztext->setChecked(false);
    CB_Zusatztext->setEnabled(false);
}

// ---------------------------------------------------------------- class list

void DruckSeite::klassenlisteAufbauen() {
    // The marks stay with their pupils, so a run can be repeated or, after
    // a refused one, started again without marking anew.
    QSet<int> marked;
    // Marks are remembered by pupil slot, not by row, because the rebuilt list may order or label
    // its rows differently.
    for (int row : markierteZeilen())
        marked.insert(slotInZeile(row));
    // The blocker keeps clear() and each setSelected from firing itemSelectionChanged once per
    // row; the button state is updated once at the end.
    const QSignalBlocker block(KlassenListe);
    KlassenListe->clear();
    // Each item keeps the slot of its pupil: two pupils of the same name
    // have entries of their own, and neither is found again by its text.
    for (const KlassenlistenEintrag& eintrag :
         klassenlisteMitZaehlern(m_kopien.klasse, m_kopien.folge)) {
        auto* item = new QListWidgetItem(eintrag.text, KlassenListe);
        item->setData(Qt::UserRole, eintrag.slot);
        // A slot that is no longer in the folder simply loses its mark.
        item->setSelected(marked.contains(eintrag.slot));
    }
    startknopfAktualisieren();
}

void DruckSeite::ruecksetzen() {
    // Only the copy of the folder is changed. The main window takes it back when the print window
    // closes.
    for (int slot : m_kopien.klasse.schuelerSlots())
        m_kopien.klasse.Kinder[size_t(slot)].DruckAnzahl = 0;
    // Rebuilding shows the zeroed counters and keeps the current marks.
    klassenlisteAufbauen();
}

QList<int> DruckSeite::markierteZeilen() const {
    QList<int> rows;
    // Rows are scanned from top to bottom, so the result is in ascending order.
    for (int row = 0; row < KlassenListe->count(); ++row) {
        if (KlassenListe->item(row)->isSelected())
            rows << row;
    }
    return rows;
}

int DruckSeite::slotInZeile(int row) const {
    const QListWidgetItem* item = KlassenListe->item(row);
    // A row outside the list gives 0, the same as "no pupil".
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void DruckSeite::probedruckUmgeschaltet() {
    // A test print is one report: one mark, and never the whole class.
    const bool probe = CB_Probedruck->isChecked();
    if (probe) {
        // The marks are read before the mode change, because clearSelection below removes them.
        const QList<int> rows = markierteZeilen();
        const QSignalBlocker block(KlassenListe);
        KlassenListe->setSelectionMode(QAbstractItemView::SingleSelection);
        KlassenListe->clearSelection();
        // Only the topmost mark survives; for example, with rows 2, 5 and 7 marked, row 2 stays
        // selected.
        if (!rows.isEmpty())
            KlassenListe->item(rows.constFirst())->setSelected(true);
        // A test print always prints marked reports; RB_Alle is also disabled just below.
        RB_Markierte->setChecked(true);
    } else {
        KlassenListe->setSelectionMode(QAbstractItemView::MultiSelection);
    }
    RB_Alle->setEnabled(!probe);
    startknopfAktualisieren();
}

void DruckSeite::startknopfAktualisieren() {
    // Example: "markierte Zeugnisse" with no row selected leaves both start buttons disabled,
    // while "alle Zeugnisse" enables them even with an empty selection.
    const bool something = RB_Alle->isChecked() || !KlassenListe->selectedItems().isEmpty();
    B_Drucken->setEnabled(!m_laeuft && something);
    B_Pdf->setEnabled(!m_laeuft && something);
}

// ---------------------------------------------------------------- run

void DruckSeite::sperren(bool laeuft) {
    m_laeuft = laeuft;
    // A cancel left over from the previous run must not stop the new one at once.
    if (laeuft)
        m_abbrechen = false;
    B_Drucken->setVisible(!laeuft);
    B_Abbrechen->setVisible(laeuft);
    B_Abbrechen->setEnabled(laeuft);
    // Nothing else may start a second run or change a setting meanwhile.
    for (QWidget* w : std::initializer_list<QWidget*>{
             KlassenListe, RB_Markierte, RB_Komplett, RB_Formular, CB_Probedruck, CB_Freigabe,
             CB_Entwertung, CB_Silbentrennung, B_Listen, B_Expose, B_Drucker, B_Pdf})
        w->setEnabled(!laeuft);
    // RB_Alle, the seal box and the extra-text box are not in the list above, because on unlock
    // they follow their own rules rather than simply becoming enabled.
    if (laeuft) {
        CB_Siegel->setEnabled(false);
        CB_Zusatztext->setEnabled(false);
        RB_Alle->setEnabled(false);
    } else {
        CB_Siegel->setEnabled(komplett());
        CB_Zusatztext->setEnabled(komplett());
        RB_Alle->setEnabled(!CB_Probedruck->isChecked());
        // The loop above enabled B_Listen unconditionally, so it is set back to whether the
        // documentation prints exist.
        B_Listen->setEnabled(bool(m_env.listen));
    }
    // This also sets B_Drucken and B_Pdf from the selection again, overriding the plain enable
    // given to B_Pdf in the loop.
    startknopfAktualisieren();
}

void DruckSeite::abbrechen() {
    // Pressing the button outside a run does nothing.
    if (!m_laeuft)
        return;
    // The run is not stopped here; it sees the flag through abgebrochen(). The button is disabled
    // so the cancel is asked for only once.
    m_abbrechen = true;
    B_Abbrechen->setEnabled(false);
    StatusZeile->setText(QStringLiteral("Druck abgebrochen! Bitte warten..."));
}

void DruckSeite::laufBeendet() {
    // Cleared so that the status line no longer replaces messages with the cancel notice.
    m_abbrechen = false;
    StatusZeile->clear();
    ProgressBar1->setValue(0);
    // Rebuilding shows the print counters the run has raised, and the marks stay with their
    // pupils.
    klassenlisteAufbauen();
}

void DruckSeite::status(const QString& text) {
    // Once cancelled, later run messages do not overwrite the cancel notice. An empty text still
    // clears the line.
    StatusZeile->setText(m_abbrechen && !text.isEmpty()
                             ? QStringLiteral("Druck abgebrochen! Bitte warten...")
                             : text);
}

void DruckSeite::progress(int value) {
    // Example: 120 shows as 100 and -5 as 0.
    ProgressBar1->setValue(std::clamp(value, 0, 100));
}

void DruckSeite::entry(int row) {
    // Rows outside the list are ignored.
    if (row < 0 || row >= KlassenListe->count())
        return;
    KlassenListe->item(row)->setSelected(true);
    // The row just being printed is marked and scrolled into view.
    KlassenListe->scrollToItem(KlassenListe->item(row));
}

// ---------------------------------------------------------------- PDF, printer

void DruckSeite::pdfWaehlen() {
    Prompter::FileRequest request;
    request.title = QStringLiteral("Zeugnisse als PDF-Datei speichern");
    request.filter = QStringLiteral("PDF-Datei|*.pdf|Alle|*.*");
    request.defaultSuffix = QStringLiteral("pdf");
    request.mustExist = false;
    // The dialog opens in the settings directory.
    request.startDirectory = m_env.settingsDir;
    QString name = QStringLiteral("Zeugnisse ") + m_kopien.klasse.Daten.Klasse.trimmed();
    // A class name such as "3/4" must not become a folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    // Trimming after the replacement matters for an empty class name: "Zeugnisse " becomes
    // "Zeugnisse.pdf".
    request.proposedName = name.trimmed() + QStringLiteral(".pdf");
    const QString path = m_env.prompter->saveFile(request);
    // An empty path means the dialog was cancelled, and nothing is emitted.
    if (!path.isEmpty())
        emit pdfGewuenscht(path);
}

void DruckSeite::druckerEinrichten() {
    // The reports are laid out for A4 portrait: the set-up comes again until
    // the paper is large enough. Cancelling it keeps the printer and paper
    // chosen before.
    Druckerzugang& drucker = *m_env.drucker;
    // The choice is remembered once, before the first attempt, so a cancel after one or more
    // papers that are too small goes back to what was chosen before the whole set-up.
    drucker.merken();
    while (true) {
        if (!drucker.einrichten(window())) {
            drucker.zuruecksetzen();
            break;
        }
        // Only the portrait printable area is checked against the two minimums. Both width and
        // height must reach them.
        const QRect area = drucker.drucker().printableArea(Canvas::Orientation::Portrait);
        if (area.width() >= kMindestBreite && area.height() >= kMindestHoehe)
            break;
        m_env.prompter->show(DruckfensterMeldungen::nurA4());
    }
    // The label is refreshed after both a finished and a cancelled set-up.
    druckerZeigen();
}

void DruckSeite::druckerZeigen() {
    LabelDrucker->setText(QStringLiteral("Drucker: ") + m_env.drucker->druckername());
}
