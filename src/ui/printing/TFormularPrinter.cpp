/*
 * Builds the print window from seven tab pages that all work on the shared copies in m_kopien
 * (class folder, settings, hyphenation list), then fills every page while m_fuellt is set so the
 * change handlers fired by that fill return early. Switching between complete print and form print
 * first writes the spacing, margins and line options of the old mode back to where they belong,
 * keyed by m_komplettGezeigt, then shows the new mode's values and tabs. A print turns the tabs
 * into a Druckauftrag, asks the early questions through checkFirst while the window is still
 * unlocked, and then runs PrintRun with callbacks that route questions and messages through the
 * Prompter. Closing always goes through schliessen, which cancels a running print first and
 * otherwise stores the controls and asks about unsaved changes; schliessenOhneFrage guards with
 * m_geschlossen so done() runs only once.
 */
#include "ui/printing/TFormularPrinter.h"

#include "core/print/Expose.h"
#include "core/print/PrintRun.h"
#include "ui/printing/DruckSeite.h"
#include "ui/printing/Druckerzugang.h"
#include "ui/printing/FormularDesigner.h"
#include "ui/printing/GrundeinstellungenSeite.h"
#include "ui/printing/KomplettLayoutSeite.h"
#include "ui/printing/LinienSeite.h"
#include "ui/printing/VorschauSeite.h"
#include "ui/printing/ZusatztextSeite.h"
#include "ui/shell/DialogKnopf.h"
#include "ui/shell/Hourglass.h"
#include "ui/shell/Prompter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace {

// Colour of the strip beside the tabs: dark red in complete print, green in form print (set in
// modusAnwenden).
const QColor kDunkelrot(0x80, 0x00, 0x00);
const QColor kGruen(0x00, 0x80, 0x00);

} // namespace

// m_kopien is built from the passed folder, settings and list, plus the name order that the
// settings give at construction time.
TFormularPrinter::TFormularPrinter(const Environment& environment, const TKlasse& klasse,
                                   const SettingsRecord& settings, const TTrennliste& trennliste,
                                   bool zensurenGezeigt, QWidget* parent)
    : QDialog(parent)
    , m_env(environment)
    , m_kopien{klasse, settings, trennliste, zensurenGezeigt, settings.namensFolge()} {
    // Prompter, waiter and printer access are dereferenced without further checks here and in
    // drucken and expose.
    Q_ASSERT(m_env.prompter && m_env.waiter && m_env.drucker);
    Hourglass hourglass;
    setObjectName(QStringLiteral("TFormularPrinter"));
    setWindowTitle(QStringLiteral("Drucken"));

    Prompter& prompter = *m_env.prompter;
    m_druck = new DruckSeite(m_env, m_kopien);
    m_grund = new GrundeinstellungenSeite(prompter);
    m_kopf = new KomplettLayoutSeite(prompter);
    // The designer gets a callback rather than a font value, so each call reads whatever the
    // "Other" font on the Grundeinstellungen page is at that moment.
    m_designer = new FormularDesigner(m_env, m_kopien,
                                      [this] { return m_grund->schrift(PrintFont::Other); });
    m_vorschau = new VorschauSeite;
    m_linien = new LinienSeite(prompter);
    m_zusatz = new ZusatztextSeite(m_env, m_kopien);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // This order must match enum Seite, because tab indices and Seite values are used
    // interchangeably in seitenZeigen, seiteGewechselt, seiteSichtbar and hilfe.
    const std::array<QWidget*, 7> pages = {m_druck,    m_grund,  m_kopf,  m_designer,
                                           m_vorschau, m_linien, m_zusatz};
    const QStringList captions = {QStringLiteral("Drucken"),
                                  QStringLiteral("Grundeinstellungen"),
                                  QStringLiteral("Layout für Komplettdruck"),
                                  QStringLiteral("Formular einrichten"),
                                  QStringLiteral("Seitenansicht"),
                                  QStringLiteral("Linienoptionen"),
                                  QStringLiteral("Zusatztext")};
    for (int i = 0; i < int(pages.size()); ++i) {
        QWidget* page = pages.at(size_t(i));
        // The pages are named TabSheet1 to TabSheet7 in tab order.
        page->setObjectName(QStringLiteral("TabSheet") + QString::number(i + 1));
        // On the smallest screens a page scrolls instead of being cut off.
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        PageControl1->addTab(scroll, captions.at(i));
    }
    // Connected only after all tabs exist, so the currentChanged sent when the first tab is added
    // never reaches seiteGewechselt; m_letzteSeite already starts at Drucken.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormularPrinter::seiteGewechselt);

    Farbstreifen = new QFrame(this);
    Farbstreifen->setObjectName(QStringLiteral("Farbstreifen"));
    Farbstreifen->setFixedWidth(8);
    Farbstreifen->setAutoFillBackground(true);
    BitBtn1 = dialogKnopf(this, "BitBtn1", QStringLiteral("&Handbuch"));
    B_Schliessen = dialogKnopf(this, "B_Schliessen", QStringLiteral("&Schließen"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormularPrinter::hilfe);
    // The close button runs the same question sequence as Esc (reject) and the title-bar close
    // (closeEvent).
    connect(B_Schliessen, &QPushButton::clicked, this, [this] {
        if (schliessen())
            schliessenOhneFrage();
    });
    auto* right = new QVBoxLayout;
    right->addWidget(PageControl1);
    right->addLayout(knopfLeiste(BitBtn1, {B_Schliessen}));
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 6, 6);
    main->addWidget(Farbstreifen);
    main->addLayout(right);

    connect(m_druck, &DruckSeite::modusGewechselt, this, &TFormularPrinter::modusGewechselt);
    connect(m_druck, &DruckSeite::zusatztextUmgeschaltet, this, &TFormularPrinter::seitenZeigen);
    // A printer run passes an empty path; only the PDF signal supplies a file path.
    connect(m_druck, &DruckSeite::druckenGewuenscht, this, [this] { drucken(false, QString()); });
    connect(m_druck, &DruckSeite::pdfGewuenscht, this,
            [this](const QString& path) { drucken(true, path); });
    connect(m_druck, &DruckSeite::exposeGewuenscht, this, &TFormularPrinter::expose);
    connect(m_druck, &DruckSeite::listenGewuenscht, this, &TFormularPrinter::listen);
    connect(m_grund, &GrundeinstellungenSeite::abstaendeGeaendert, this,
            &TFormularPrinter::abstaendeGeaendert);
    // New spacing from the designer is shown only while the spin boxes show form-print values; in
    // complete print they show the settings, which must not be overwritten by the form's values.
    connect(m_designer, &FormularDesigner::abstaendeNeu, this, [this] {
        if (!m_komplettGezeigt)
            abstaendeZeigen();
    });

    // Every control from the print settings and the class folder.
    m_fuellt = true;
    // The class list is built only after the print page has shown its own state, and the spacing
    // is shown before modusAnwenden, which relies on m_komplettGezeigt.
    m_druck->zeigen();
    m_grund->zeigen(m_kopien.settings, m_kopien.klasse.Daten);
    m_kopf->zeigen(m_kopien.settings);
    m_druck->klassenlisteAufbauen();
    m_zusatz->oeffnen();
    m_designer->oeffnen();
    abstaendeZeigen();
    // wechsel is false because this is the first application of the mode, not a switch from
    // another one.
    modusAnwenden(komplett(), false);
    m_fuellt = false;

    // As large as the pages want, within the screen.
    QSize size = sizeHint().expandedTo(QSize(900, 640));
    // Example: a sizeHint of 800×500 grows to 900×640; on a screen whose available area is
    // 1280×600 it is then cut to 900×600.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableSize());
    resize(size);
}

TFormularPrinter::~TFormularPrinter() = default;

// ---------------------------------------------------------------- state

const TFormularLayout& TFormularPrinter::layout() const {
    return m_designer->layout();
}

bool TFormularPrinter::layoutGeaendert() const {
    return m_designer->geaendert();
}

bool TFormularPrinter::zusatztextGeaendert() const {
    return m_zusatz->geaendert();
}

int TFormularPrinter::feldCode() const {
    return m_designer->feldCode();
}

const QList<FeldEintrag>& TFormularPrinter::verzeichnis() const {
    return m_designer->verzeichnis();
}

bool TFormularPrinter::komplett() const {
    return m_druck->komplett();
}

// The Seite value is used directly as the tab index.
bool TFormularPrinter::seiteSichtbar(Seite seite) const {
    return PageControl1->isTabVisible(seite);
}

const QImage& TFormularPrinter::vorschauBild() const {
    return m_vorschau->bild();
}

void TFormularPrinter::selectField(int code) {
    m_designer->feldWaehlen(code);
}

// ---------------------------------------------------------------- spacing

// Spacing and margins of the current mode: complete print in the settings,
// form print in the layout.
void TFormularPrinter::abstaendeZeigen() {
    // Records which mode the spin boxes now hold, so abstaendeSpeichern later writes them back to
    // that mode even after komplett() has changed.
    m_komplettGezeigt = komplett();
    if (m_komplettGezeigt) {
        const SettingsRecord& s = m_kopien.settings;
        m_grund->abstaendeZeigen(s.lineSpacing(), s.leftMargin(), s.rightMargin());
    } else {
        const TFormularLayout& l = m_designer->layout();
        m_grund->abstaendeZeigen(l.zeilenabstand(), l.linkerRand(), l.rechterRand());
    }
}

void TFormularPrinter::abstaendeSpeichern() {
    // Uses the recorded mode, not komplett(): when called from modusGewechselt the print page
    // already reports the new mode while the spin boxes still hold the old mode's values.
    if (m_komplettGezeigt) {
        SettingsRecord& s = m_kopien.settings;
        s.setLineSpacing(m_grund->zeilenabstand());
        s.setLeftMargin(m_grund->linkerRand());
        s.setRightMargin(m_grund->rechterRand());
    } else {
        m_designer->abstaendeSetzen(m_grund->zeilenabstand(), m_grund->linkerRand(),
                                    m_grund->rechterRand(), false);
    }
}

void TFormularPrinter::abstaendeGeaendert() {
    // In form print the spacing and margins belong to the form.
    if (m_fuellt || komplett())
        return;
    m_designer->abstaendeSetzen(m_grund->zeilenabstand(), m_grund->linkerRand(),
                                m_grund->rechterRand(), true);
}

// ---------------------------------------------------------------- mode

void TFormularPrinter::modusGewechselt() {
    // Mode changes triggered by the constructor's fill are ignored; modusAnwenden is called there
    // directly.
    if (m_fuellt)
        return;
    // The values of the old mode go where they belong before the new ones show.
    abstaendeSpeichern();
    // Line options are stored under the old mode too, before abstaendeZeigen updates
    // m_komplettGezeigt.
    m_linien->speichern(m_kopien.settings, m_komplettGezeigt);
    abstaendeZeigen();
    modusAnwenden(komplett(), true);
}

void TFormularPrinter::modusAnwenden(bool voll, bool wechsel) {
    const bool zensuren = m_kopien.zensurenGezeigt;
    m_druck->modusAnwenden(voll, wechsel);
    m_grund->modusAnwenden(voll, zensuren, m_kopien.klasse.Daten.KurseUnterstuetzen != 0);
    m_designer->autoformatAnbieten(zensuren);
    QPalette palette = Farbstreifen->palette();
    palette.setColor(QPalette::Window, voll ? kDunkelrot : kGruen);
    Farbstreifen->setPalette(palette);
    // The line options are shown for m_komplettGezeigt, which every caller has updated through
    // abstaendeZeigen just before.
    m_linien->zeigen(m_kopien.settings, m_komplettGezeigt);
    m_linien->zeilenZeigen(voll, zensuren);
    seitenZeigen();
}

void TFormularPrinter::seitenZeigen() {
    // While a run is going, only the Drucken tab stays visible.
    if (m_druck->laeuft()) {
        for (int i = 0; i < PageControl1->count(); ++i)
            PageControl1->setTabVisible(i, i == Drucken);
        return;
    }
    const bool voll = komplett();
    PageControl1->setTabVisible(Drucken, true);
    PageControl1->setTabVisible(Grundeinstellungen, true);
    PageControl1->setTabVisible(Layout, voll);
    PageControl1->setTabVisible(Formular, !voll);
    PageControl1->setTabVisible(Vorschau, voll);
    PageControl1->setTabVisible(Linien, true);
    // The extra text tab appears only in complete print, and only when the print page has the
    // extra text switched on.
    PageControl1->setTabVisible(Zusatztext, voll && m_druck->zusatztextAn());
}

// ---------------------------------------------------------------- preview

void TFormularPrinter::seiteGewechselt(int index) {
    // Leaving the preview releases its image; returning to it rebuilds it through vorschauZeigen.
    if (m_letzteSeite == Vorschau && index != Vorschau)
        m_vorschau->freigeben();
    m_letzteSeite = index;
    if (index == Vorschau)
        vorschauZeigen();
}

void TFormularPrinter::vorschauZeigen() {
    // Controls are stored first so the preview job reflects what the tabs show right now.
    storeControls();
    // The last marked pupil, else the first one.
    int slot = 0;
    const QList<int> rows = m_druck->markierteZeilen();
    if (!rows.isEmpty())
        slot = m_druck->slotInZeile(rows.constLast());
    if (slot == 0) {
        const QList<int> slots_ = m_kopien.klasse.schuelerSlots();
        // Example: slots {3, 5} give 3; slots {1, 4} give 1; with no pupils slot 1 is used.
        slot = slots_.contains(1) || slots_.isEmpty() ? 1 : slots_.constFirst();
    }
    m_vorschau->zeigen(druckauftrag(), m_kopien.klasse, &m_kopien.trennliste, slot);
}

// ---------------------------------------------------------------- print run

Druckauftrag TFormularPrinter::druckauftrag() const {
    // What the window shows: the mode, the marks, the layout of the designer
    // and the extra text as typed; everything else as the settings say.
    Druckwahl wahl;
    wahl.komplett = komplett();
    wahl.markiert = m_druck->markierteZeilen();
    wahl.layout = m_designer->layout();
    wahl.zusatztext = m_zusatz->text();
    wahl.zensurenGezeigt = m_kopien.zensurenGezeigt;
    return druckauftragFuer(m_kopien.klasse, m_kopien.settings, wahl);
}

void TFormularPrinter::sperren(bool laeuft) {
    m_druck->sperren(laeuft);
    B_Schliessen->setEnabled(!laeuft);
    BitBtn1->setEnabled(!laeuft);
    seitenZeigen();
}

void TFormularPrinter::drucken(bool pdf, const QString& path) {
    // Guards against a second print request while a run is still going.
    if (m_druck->laeuft())
        return;
    // In form print, the field shown in the designer is stored first so its last edits are
    // printed.
    if (!komplett())
        m_designer->platzierungSpeichern();
    storeControls();
    const Druckauftrag auftrag = druckauftrag();
    Prompter& prompter = *m_env.prompter;
    // A job with errors shows each of them and prints nothing.
    if (!auftrag.fehler.isEmpty()) {
        for (const Message& fehler : auftrag.fehler)
            prompter.show(fehler);
        return;
    }

    // Owns the PDF canvas for the length of the run; the printer canvas is only referenced.
    std::unique_ptr<Canvas> pdfCanvas;
    if (pdf)
        pdfCanvas = m_env.drucker->pdf(path);
    Canvas& canvas = pdf ? *pdfCanvas : m_env.drucker->drucker();

    PrintRunCallbacks callbacks;
    callbacks.freigabe = [&prompter](const QString& frage) {
        // "Alle" answers every further question with yes.
        const Prompter::Answer answer =
            prompter.ask(Message::Kind::Confirmation, frage,
                         Prompter::Button::Yes | Prompter::Button::Cancel | Prompter::Button::All);
        // Any answer other than All or Yes, including closing the question, cancels.
        if (answer == Prompter::Answer::All)
            return FreigabeAntwort::Alle;
        return answer == Prompter::Answer::Yes ? FreigabeAntwort::Ja : FreigabeAntwort::Abbrechen;
    };
    // Returns true only when the teacher chose Ignore; Cancel and any other answer give false.
    callbacks.warnung = [&prompter](const Message& warnung) {
        return prompter.ask(warnung.kind, warnung.text,
                            Prompter::Button::Cancel | Prompter::Button::Ignore) ==
               Prompter::Answer::Ignore;
    };
    callbacks.meldung = [&prompter](const Message& meldung) {
        prompter.show(meldung);
    };
    // Polled by the run between steps so a click on cancel can be seen.
    callbacks.abgebrochen = [this] {
        // The cancel button and the status line stay live while a report is laid out.
        QCoreApplication::processEvents();
        return m_druck->abgebrochen();
    };

    PrintRun run(canvas, pdf ? DruckZiel::PdfDatei : DruckZiel::Drucker, *m_env.waiter, m_druck,
                 callbacks);
    PrintRunSetup setup = auftrag.setup(m_kopien.klasse, &m_kopien.trennliste);
    // The missing extra text and the test-print warning are asked while the
    // window is still as the teacher left it; only then is it locked.
    if (const std::optional<PrintRunResult::Ausgang> stop = run.checkFirst(setup)) {
        if (*stop == PrintRunResult::Ausgang::OhneZusatztext)
            PageControl1->setCurrentIndex(Zusatztext);
        return;
    }
    // Locking hides every tab but Drucken and disables closing and the manual, so nothing changes
    // the job while it prints.
    sperren(true);
    {
        Hourglass hourglass;
        // Every failure and every report left out was shown through the callbacks.
        run.printChecked(setup);
    }
    sperren(false);
    // Unlocking runs before laufBeendet, so the tabs are visible again when the print page
    // finishes its run.
    m_druck->laufBeendet();
}

void TFormularPrinter::expose() {
    storeControls();
    // The expose prints only after the printer dialog was accepted.
    if (!m_env.drucker->druckdialog(this))
        return;
    std::optional<Message> failure;
    {
        Hourglass hourglass;
        failure = Expose::drucken(m_env.drucker->drucker(), m_kopien.settings,
                                  m_kopien.klasse.Daten, m_kopien.zensurenGezeigt, m_env.heute);
    }
    // The failure is shown only after the hourglass has gone out of scope.
    if (failure)
        m_env.prompter->show(*failure);
}

void TFormularPrinter::listen() {
    storeControls();
    // The list callback is optional in the environment; without it the button only stores the
    // controls.
    if (m_env.listen)
        m_env.listen(this, m_kopien.klasse);
}

void TFormularPrinter::hilfe() {
    // Indexed by the current tab; Layout and Vorschau share one topic, and an index of -1 (no tab)
    // falls back to the first topic.
    static const QStringList topics = {
        QStringLiteral("drucken"),        QStringLiteral("druckdlggrund"),
        QStringLiteral("druckdlglayout"), QStringLiteral("druckdlgformular"),
        QStringLiteral("druckdlglayout"), QStringLiteral("druckdlglinie"),
        QStringLiteral("zusatztext")};
    if (m_env.hilfe)
        m_env.hilfe(topics.value(PageControl1->currentIndex(), topics.first()));
}

// ---------------------------------------------------------------- closing

void TFormularPrinter::storeControls() {
    // abstaendeSpeichern and the line options both use m_komplettGezeigt, so they are written to
    // the mode the controls show.
    abstaendeSpeichern();
    m_druck->speichern();
    m_grund->speichern(m_kopien.settings, m_kopien.klasse.Daten);
    m_kopf->speichern(m_kopien.settings);
    m_linien->speichern(m_kopien.settings, m_komplettGezeigt);
}

bool TFormularPrinter::schliessen() {
    // Closing during a run only asks the run to cancel; false keeps the window open.
    if (m_druck->laeuft()) {
        // A run ends first; the window closes afterwards.
        m_druck->abbrechen();
        return false;
    }
    // && stops at the first cancelled question: if the extra text question is cancelled, the
    // designer is not asked.
    m_designer->platzierungSpeichern();
    storeControls();
    return m_zusatz->aenderungenSichern() && m_designer->aenderungenSichern();
}

void TFormularPrinter::closeEvent(QCloseEvent* event) {
    // Once schliessenOhneFrage has run, a later close event is accepted without asking again.
    if (m_geschlossen || schliessen()) {
        event->accept();
        schliessenOhneFrage();
    } else {
        event->ignore();
    }
}

// Overridden so Esc goes through the closing questions instead of rejecting the dialog at once.
void TFormularPrinter::reject() {
    // Esc closes the window as "&Schließen" does.
    if (schliessen())
        schliessenOhneFrage();
}

void TFormularPrinter::schliessenOhneFrage() {
    if (m_geschlossen)
        return;
    m_geschlossen = true;
    // Always Accepted, even when closed by Esc, so the caller takes klasse() and settings() back
    // in every case.
    done(QDialog::Accepted);
}
