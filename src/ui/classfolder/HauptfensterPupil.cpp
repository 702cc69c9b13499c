// Hauptfenster: editing one pupil at a time. The controls always mirror the shown
// pupil; StorePupil() writes them back before anything reads the folder as a
// whole and before another pupil is shown, so nothing typed is lost.
#include "ui/shell/Hauptfenster.h"

#include "core/classfolder/EingabeFilter.h"
#include "core/classfolder/KlassenlistenEintraege.h"
#include "core/classfolder/LeeresFeld.h"
#include "core/classfolder/MappeLeeren.h"
#include "core/classfolder/Platzanzeige.h"
#include "core/classfolder/SectionPages.h"
#include "core/classfolder/VorlageText.h"
#include "core/common/Waiter.h"
#include "core/common/Zensurtext.h"
#include "core/textblocks/TextFunctions.h"
#include "ui/classfolder/Bearbeitungsleiste.h"
#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/KlassenlistenLeiste.h"
#include "ui/classfolder/SchuelerEditor.h"
#include "ui/classfolder/SchuelerKopf.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Prompter.h"
#include "ui/textblocks/TextBoxState.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

NamensFolge Hauptfenster::namensFolge() const {
    return m_settings.namensFolge();
}

// Slot 0 means no pupil is shown, so the name is empty; Kinder is indexed by slot number itself,
// so slot 1 is Kinder[1].
QString Hauptfenster::cleanedFirstName() const {
    if (m_shownSlot < 1)
        return {};
    return CleanFirstName(m_mappe.Klasse.Kinder[size_t(m_shownSlot)].Vorname);
}

void Hauptfenster::connectEditing() {
    // m_showingPupil is raised while code fills or selects a pupil, so this reacts only to the
    // user's own choice.
    connect(m_klassenliste, &KlassenlistenLeiste::schuelerGewaehlt, this, [this] {
        if (!m_showingPupil)
            ListBox2Click();
    });
    // richtung steps the tab forward or back; on tab 2 of 5, richtung -1 goes to tab 1, and a step
    // past either end leaves the tab as it is. The edit state and section list are refreshed in
    // both cases.
    connect(m_klassenliste, &KlassenlistenLeiste::blaettern, this, [this](int richtung) {
        const int count = PageControl1->count();
        if (count > 0 && PageControl1->isEnabled()) {
            const int index = PageControl1->currentIndex() + richtung;
            if (index >= 0 && index < count)
                PageControl1->setCurrentIndex(index);
        }
        UpdateEditState();
        refillSectionList();
    });
    connect(m_klassenliste, &KlassenlistenLeiste::betreten, this,
            [this] { SB_ImmerAnhangen->setChecked(true); });

    // The editor asks for the first name when it needs it, so it gets whichever pupil is shown at
    // that moment.
    m_editor->setVornamenQuelle([this] { return cleanedFirstName(); });
    connect(m_editor, &SchuelerEditor::abschnittGeklickt, this, &Hauptfenster::memoClicked);
    connect(m_editor, &SchuelerEditor::abschnittGeaendert, this, [this] {
        if (m_showingPupil)
            return;
        m_bearbeitung.eingabe();
        updateCounter();
    });
    // Moving between fields records an undo step for the shown pupil, but not while the controls
    // are being filled.
    connect(m_editor, &SchuelerEditor::feldGewechselt, this, [this] {
        if (!m_showingPupil && m_shownSlot > 0)
            recordUndoStep();
    });
    connect(m_editor, &SchuelerEditor::leerzeichen, this, &Hauptfenster::recordUndoStep);
    connect(m_editor, &SchuelerEditor::abgelehnt, this, &Hauptfenster::textRefused);
    connect(m_editor, &SchuelerEditor::zwischenablageTaste, this,
            [this](SectionTextBox::ClipboardKey key) {
                // Keys from the editor clear m_middleFocus and keys from MemoX set it, so
                // commandTextBox picks the box the key came from.
                m_middleFocus = false;
                clipboardKey(int(key));
            });
    connect(m_editor, &SchuelerEditor::zensurTaste, this, &Hauptfenster::gradeKeyTyped);
    connect(m_editor, &SchuelerEditor::auswahlGetroffen, this, &Hauptfenster::comboChosen);
    // Setting m_gradeChanged makes the next list click record an undo step rather than a plain
    // store.
    connect(m_editor, &SchuelerEditor::kursGetippt, this, [this] {
        if (m_shownSlot > 0) {
            m_bearbeitung.eingabe();
            m_gradeChanged = true;
        }
    });

    connect(MemoX, &SectionTextBox::clicked, this, [this] {
        m_middleFocus = true;
        SB_ImmerAnhangen->setChecked(true);
    });
    connect(MemoX, &SectionTextBox::refused, this, &Hauptfenster::textRefused);
    connect(MemoX, &SectionTextBox::clipboardKey, this, [this](SectionTextBox::ClipboardKey key) {
        m_middleFocus = true;
        clipboardKey(int(key));
    });

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // richtetEin is true while the editor lays out its pages; tab changes it causes then are
        // ignored.
        if (m_editor->richtetEin())
            return;
        syncSeite();
        // Changing the page: the preview ends and the class list takes the
        // focus, so the text box left records its step.
        endHyphenationPreview();
        if (ListBox2->isEnabled())
            ListBox2->setFocus();
        UpdateEditState();
        refillSectionList();
    });
}

// --- Moving a pupil between the folder and the controls ---

TKindMem Hauptfenster::pupilFromControls() const {
    // The controls are laid over the shown pupil's stored record, or over an empty record when
    // slot is 0.
    const TKindMem basis =
        m_shownSlot > 0 ? m_mappe.Klasse.Kinder[size_t(m_shownSlot)] : TKindMem();
    return m_editor->ausFeldern(basis, [this](int i) { return sectionRecordText(i); });
}

void Hauptfenster::StorePupil() {
    m_bearbeitung.speichern(pupilFromControls());
}

void Hauptfenster::syncSeite() {
    m_sitzung.setSeite(activePageNumber());
}

// Folder-wide commands take their snapshot here, so the session's page is current before the
// controls are read.
TKindMem Hauptfenster::feldStand() {
    syncSeite();
    return pupilFromControls();
}

void Hauptfenster::ShowPupil(int slot) {
    if (slot < 1 || slot > kMaxSchueler)
        return;
    // A hyphenation preview belongs to the pupil shown so far.
    endHyphenationPreview();
    const TKindMem& kind = *m_bearbeitung.zeigen(slot);
    // The flag covers only the filling of header and editor, so the change signals they emit are
    // not taken as typing.
    m_showingPupil = true;
    m_kopf->zeigen(kind, namensFolge(), m_mappe.Klasse.Daten.GeburtsortVerwenden != 0);
    m_editor->zeigen(kind);
    m_showingPupil = false;
    if (activePageNumber() == kSeiteZensuren)
        LayoutGradesPage();
    else if (activePageNumber() == kSeiteWahlkurse)
        LayoutCoursesPage();
    // SelectPupilInList raises m_showingPupil itself, so the list's selection signal does not call
    // ListBox2Click again.
    SelectPupilInList(slot);
}

void Hauptfenster::clearPupilControls() {
    endHyphenationPreview();
    m_showingPupil = true;
    m_kopf->leeren();
    m_editor->leeren();
    m_showingPupil = false;
}

int Hauptfenster::pupilSlotOf(const QListWidgetItem* item) {
    return KlassenlistenLeiste::slotVon(item);
}

int Hauptfenster::FindSelectedPupil() const {
    return m_klassenliste->gewaehlterSlot();
}

void Hauptfenster::SelectPupilInList(int slot) {
    m_showingPupil = true;
    m_klassenliste->waehle(slot);
    m_showingPupil = false;
}

void Hauptfenster::ListBox2Click() {
    endHyphenationPreview();
    // After a grade or course change the controls are stored as an undo step; after other edits
    // they are just stored. The flag is then cleared for the next pupil.
    if (m_gradeChanged)
        recordUndoStep();
    else
        StorePupil();
    m_gradeChanged = false;
    endLastReportDisplay();
    const int slot = FindSelectedPupil();
    // Slot 0 means no entry is selected; the controls then stay as they are.
    if (slot > 0)
        ShowPupil(slot);
    updateCounter();
    UpdateSpaceGauge();
}

// With keepSlot 7 still a pupil slot, pupil 7 is shown; if it is gone or keepSlot is 0, the first
// list entry is shown. An empty list leaves no pupil shown and the folder state off.
void Hauptfenster::rebuildClassList(int keepSlot) {
    const QList<KlassenlistenEintrag> eintraege =
        klassenlistenEintraege(m_mappe.Klasse, namensFolge());
    m_klassenliste->fuellen(eintraege);
    if (eintraege.isEmpty()) {
        m_shownSlot = 0;
        m_currentSlot = 0;
        setFolderState(false);
        return;
    }
    setFolderState(true);
    int slot = 0;
    if (keepSlot > 0 && m_mappe.Klasse.schuelerSlots().contains(keepSlot))
        slot = keepSlot;
    else
        slot = eintraege.first().slot;
    ShowPupil(slot);
}

void Hauptfenster::refreshWindow() {
    // Pages are laid out first, because ShowPupil inside rebuildClassList decides on the active
    // page which page to lay out again.
    LayoutSectionPages();
    rebuildClassList();
    updateCounter();
    UpdateSpaceGauge();
    UpdateEditState();
    refillSectionList();
}

// --- Control events ---

void Hauptfenster::memoClicked(int index) {
    m_bearbeitung.eingabe();
    m_middleFocus = false;
    UpdateSpaceGauge();
    endHyphenationPreview();
    // Clicking the box with index 0 unticks SB_ImmerAnhangen; other indices leave it as it is.
    if (index == 0)
        SB_ImmerAnhangen->setChecked(false);
}

void Hauptfenster::gradeKeyTyped() {
    if (m_shownSlot < 1)
        return;
    // The undo step is taken from the controls as they are when the signal arrives. m_gradeChanged
    // then makes the next pupil change record a step as well.
    recordUndoStep();
    m_gradeChanged = true;
    m_bearbeitung.eingabe();
}

void Hauptfenster::comboChosen(int index) {
    if (m_shownSlot < 1)
        return;
    // Index 8 and above lays out the grades page. Indices 0 to 7 lay out the courses page and
    // focus CourseEdit[index] with its text selected; only index 0 records no undo step.
    if (index >= 8) {
        LayoutGradesPage();
    } else {
        if (index > 0)
            recordUndoStep();
        LayoutCoursesPage();
        CourseEdit[size_t(index)]->setFocus();
        CourseEdit[size_t(index)]->selectAll();
    }
    m_gradeChanged = true;
    m_bearbeitung.eingabe();
    UpdateSpaceGauge();
}

void Hauptfenster::textRefused(const QString& characters) {
    showStatusNote(EingabeFilter::hinweis(characters));
}

// --- Counter and gauge ---

void Hauptfenster::updateCounter() {
    SectionTextBox* box = activeTextBox();
    if (!box || !m_sitzung.hasFolder()) {
        m_leiste->setZaehler(QString());
        return;
    }
    // The counter shows the active box's record length together with the editor's sum of
    // characters.
    m_leiste->setZaehler(zeichenZaehler(box->recordLength(), m_editor->zeichenSumme()));
}

void Hauptfenster::UpdateSpaceGauge() {
    // The gauge is emptied (0, 0) when no folder is open or no pupil is shown.
    if (!m_sitzung.hasFolder() || m_shownSlot < 1) {
        m_leiste->setPlatz(0, 0);
        return;
    }
    const Platzanzeige anzeige =
        platzanzeige(m_mappe.Klasse.Daten, pupilFromControls(), m_settings.lineSpacing());
    m_leiste->setPlatz(anzeige.maximum, anzeige.position);
}

// --- Editing state ---

bool Hauptfenster::pageIsGradesOrCourses() const {
    const int page = activePageNumber();
    return page == kSeiteZensuren || page == kSeiteWahlkurse;
}

void Hauptfenster::UpdateEditState() {
    endLastReportDisplay();
    m_middleFocus = false;
    // The hyphenation-list commands are switched off on every page here.
    setCommandEnabled(SB_InTrennliste, false);
    setCommandEnabled(PU_InTrennliste, false);
    const QList<QObject*> editing = {
        Kopieren, Ausschneiden, Einfugen,  SB_ErSieName, BitBtn1,        SpeedButton2,   M_Cut,
        M_Copy,   M_Paste,      M_Loschen, M_SelectAll,  SB_InFachListe, SB_AusFachListe};
    // On the grades and courses pages, every text command is off, multiple selection ends and both
    // section lists are emptied. On other pages they follow whether a folder is open, and the
    // last-report command also needs a template.
    if (pageIsGradesOrCourses()) {
        if (activePageNumber() == kSeiteZensuren)
            LayoutGradesPage();
        else
            LayoutCoursesPage();
        setCommandEnabled(SB_LetztesZeugnis, false);
        for (QObject* command : editing)
            setCommandEnabled(command, false);
        SpeedButton2->setChecked(false);
        m_klassenliste->setMehrfachauswahl(false);
        ListBox3->clear();
        ListBox4->clear();
    } else {
        const bool on = m_sitzung.hasFolder();
        for (QObject* command : editing)
            setCommandEnabled(command, on);
        setCommandEnabled(SB_LetztesZeugnis, on && m_sitzung.vorlageVerfuegbar());
    }
    updateCounter();
    UpdateSpaceGauge();
}

// --- Undo and preview hooks ---

void Hauptfenster::recordUndoStep() {
    m_bearbeitung.schrittAufzeichnen(feldStand());
}

void Hauptfenster::endLastReportDisplay() {
    // Does nothing unless SB_LetztesZeugnisClick switched the display on, so callers can call it
    // at any time.
    if (!m_lastReportShown)
        return;
    m_lastReportShown = false;
    MemoX->setReadOnly(false);
    MemoX->setPlainText(m_savedMemoX);
    QPalette palette = MemoX->palette();
    palette.setColor(QPalette::Text, m_savedMemoXColor);
    MemoX->setPalette(palette);
}

// --- Void markers ---

void Hauptfenster::FeldinFormularentwerten1Click() {
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    if (const std::optional<TextState> neu =
            m_bearbeitung.entwerten(feldStand(), TextBoxState::of(box))) {
        TextBoxState::apply(box, *neu);
        UpdateSpaceGauge();
    }
}

void Hauptfenster::Linie1Click() {
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    if (const std::optional<TextState> neu =
            m_bearbeitung.linieAnhaengen(feldStand(), TextBoxState::of(box))) {
        TextBoxState::apply(box, *neu);
        UpdateSpaceGauge();
    }
}

// --- Empty-field search ---

void Hauptfenster::LeereFeldersuchen1Click() {
    if (!m_sitzung.hasFolder())
        return;
    const int remembered = m_currentSlot;
    const std::optional<LeeresFeld> feld = m_bearbeitung.leeresFeldSuchen(feldStand());
    if (feld) {
        ShowPupil(feld->slot);
        activatePage(feld->seite);
        UpdateEditState();
        // zensurSlot counts from 1 and GradeEdit from 0, so zensurSlot 3 focuses GradeEdit[2];
        // zensurSlot 0 falls back to the active text box.
        if (feld->seite == kSeiteZensuren && feld->zensurSlot > 0) {
            GradeEdit[size_t(feld->zensurSlot - 1)]->setFocus();
        } else if (SectionTextBox* box = activeTextBox()) {
            box->setFocus();
        }
        return;
    }
    // When nothing empty is found, the pupil shown before the search is shown again.
    if (remembered > 0)
        ShowPupil(remembered);
    UpdateEditState();
}

// --- Clearing commands ---

void Hauptfenster::nachLeerung() {
    // The current pupil is shown again from the folder, so the controls show the cleared values.
    if (m_currentSlot > 0)
        ShowPupil(m_currentSlot);
    updateCounter();
    UpdateSpaceGauge();
}

void Hauptfenster::Zeugnismappekomplettleeren1Click() {
    if (!m_sitzung.hasFolder())
        return;
    m_leerung.alleBewertungenLeeren(feldStand());
    nachLeerung();
}

void Hauptfenster::BewertungsthemabeiallenSchlernleeren1Click() {
    if (!m_sitzung.hasFolder())
        return;
    m_leerung.aufgeschlageneBewertungLeeren(feldStand());
    nachLeerung();
}

// --- Last half-year's text ---

void Hauptfenster::SB_LetztesZeugnisClick() {
    SectionTextBox* box = activeTextBox();
    if (!box || !m_sitzung.hasVorlage() || m_currentSlot < 1)
        return;
    // Ending an earlier display first means a second click saves MemoX's real text, not the report
    // shown before.
    endLastReportDisplay();
    m_savedMemoX = MemoX->toPlainText();
    m_savedMemoXColor = MemoX->palette().color(QPalette::Text);
    m_lastReportShown = true;
    QPalette palette = MemoX->palette();
    palette.setColor(QPalette::Text, Qt::red);
    MemoX->setPalette(palette);
    MemoX->setReadOnly(true);

    // The caption of the open tab selects which section of the last half-year's text is fetched.
    const QString titel = PageControl1->tabText(PageControl1->currentIndex());
    const std::optional<QString> text = m_bearbeitung.letztesZeugnis(titel);
    middleStack->setCurrentWidget(MemoX);
    TabSet1->setCurrentIndex(0);
    // Without that text a note stands in red in MemoX for 1500 ms, and then MemoX's own text
    // returns.
    if (!text) {
        MemoX->setPlainText(vorlageTitelFehltText());
        m_env.waiter->wait(1500);
        endLastReportDisplay();
        return;
    }
    // The stored text is turned from record form into display form.
    MemoX->setPlainText(SectionTextBox::fromRecord(*text));
}

// --- Clipboard, delete, select all ---

void Hauptfenster::clipboardKey(int kind) {
    switch (SectionTextBox::ClipboardKey(kind)) {
    case SectionTextBox::ClipboardKey::Copy:
        M_CopyClick();
        break;
    case SectionTextBox::ClipboardKey::Cut:
        M_CutClick();
        break;
    case SectionTextBox::ClipboardKey::Paste:
        M_PasteClick();
        break;
    }
}

// The clipboard carries Textbausteine: copied and cut text leaves with the
// pupil's name as "#", pasted text arrives tidied and, in a section text,
// with the shown pupil's name and pronouns. The rules are the core's
// (TextCommands); the handlers only move text between box and clipboard.
// Each ends a hyphenation preview first and so works on the real text.

QString Hauptfenster::shownFirstName() const {
    // Unlike cleanedFirstName, this returns the first name as stored.
    return m_shownSlot > 0 ? m_mappe.Klasse.Kinder[size_t(m_shownSlot)].Vorname : QString();
}

void Hauptfenster::M_CopyClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    if (!box)
        return;
    const std::optional<QString> baustein = m_einfuegung.kopieren(TextBoxState::of(box));
    if (!baustein)
        return;
    MemoBuf->setRecordText(*baustein);
    QApplication::clipboard()->setText(SectionTextBox::fromRecord(*baustein));
}

void Hauptfenster::M_CutClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    if (!box || box->isReadOnly())
        return;
    // MemoX counts as section 0; page boxes pass the active page number.
    const int abschnitt = box == MemoX ? 0 : activePageNumber();
    const CutResult result = m_einfuegung.ausschneiden(TextBoxState::of(box), abschnitt);
    if (!result.clipboard)
        return;
    MemoBuf->setRecordText(*result.clipboard);
    QApplication::clipboard()->setText(SectionTextBox::fromRecord(*result.clipboard));
    TextBoxState::apply(box, result.box);
    UpdateSpaceGauge();
}

void Hauptfenster::M_PasteClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    if (!box || box->isReadOnly())
        return;
    const bool middle = box == MemoX;
    // MemoX takes pasted text with no pupil shown; page boxes need one.
    if (!middle && m_shownSlot < 1)
        return;
    // What cannot be typed cannot be pasted either; the status line names it.
    QString abgelehnt;
    // The clipboard text is turned into record form before filtering, so the filter sees what
    // would be stored.
    const QString clip = EingabeFilter::filtern(
        SectionTextBox::toRecord(QApplication::clipboard()->text()), &abgelehnt);
    if (!abgelehnt.isEmpty())
        textRefused(abgelehnt);
    if (clip.isEmpty())
        return;
    const PasteResult result =
        m_einfuegung.einfuegenAusZwischenablage(feldStand(), TextBoxState::of(box), clip,
                                                middle ? 0 : activePageNumber(), box->maxLength());
    // A refused paste leaves the box unchanged, but its note is still shown.
    if (!result.refused)
        TextBoxState::apply(box, result.box);
    if (const std::optional<QString> note = result.note())
        showStatusNote(*note);
    UpdateSpaceGauge();
}

void Hauptfenster::M_LoschenClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    if (!box || box->isReadOnly())
        return;
    box->textCursor().removeSelectedText();
}

void Hauptfenster::M_SelectAllClick() {
    SectionTextBox* box = commandTextBox();
    if (!box)
        return;
    box->setFocus();
    box->selectAll();
}
