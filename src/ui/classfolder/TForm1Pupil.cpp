// TForm1: editing one pupil at a time. The controls always mirror the shown
// pupil; StorePupil() writes them back before anything reads the folder as a
// whole and before another pupil is shown, so nothing typed is lost.
#include "ui/shell/TForm1.h"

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
#include "ui/classfolder/FilterValidator.h"
#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/SectionTextBox.h"
#include "ui/shell/Prompter.h"
#include "ui/textblocks/TextBoxState.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Puts `text` into the box as its whole content, cut at the box's limit, and
// the caret at `caret` (counted in the box's own characters).
void replaceBoxText(SectionTextBox* box, const QString& text, int caret) {
    // The text is cut at the box limit first. A trailing '\r' left by the cut is then dropped.
    // Example: limit 5 and "abcd\r\nx" give "abcd\r", then "abcd".
    QString limited = text.left(box->maxLength());
    if (limited.endsWith(QLatin1Char('\r')))
        limited.chop(1);
    const QString shown = SectionTextBox::fromRecord(limited);
    // Replacing through select-all and a cursor insert keeps the change in the box's own undo
    // history. setPlainText would clear that history.
    box->selectAll();
    box->textCursor().insertText(shown);
    QTextCursor cursor = box->textCursor();
    // The caret is clamped to 0..shown length, because the converted and cut text can be shorter
    // than the requested caret.
    cursor.setPosition(qBound(0, caret, int(shown.size())));
    box->setTextCursor(cursor);
}

} // namespace

NamensFolge TForm1::namensFolge() const {
    return m_settings.namensFolge();
}

QString TForm1::cleanedFirstName() const {
    // Slot 0 means no pupil is shown; pupils occupy Kinder from index 1.
    if (m_shownSlot < 1)
        return {};
    return CleanFirstName(m_mappe.Klasse.Kinder[size_t(m_shownSlot)].Vorname);
}

void TForm1::connectEditing() {
    // ShowPupil and SelectPupilInList set m_showingPupil while they select, so only a user's
    // selection stores and switches pupils.
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_showingPupil)
            ListBox2Click();
    });
    // The event filter turns Left/Right in the list into page changes and reacts to the list
    // gaining focus.
    ListBox2->installEventFilter(this);

    for (int i = 0; i < 8; ++i) {
        SectionTextBox* memo = Memo[size_t(i)];
        memo->setFirstNameSource([this] { return cleanedFirstName(); });
        connect(memo, &SectionTextBox::clicked, this, [this, i] { memoClicked(i); });
        // Filling the boxes in ShowPupil happens with m_showingPupil set, so loading a pupil
        // neither marks the folder changed nor records undo steps.
        connect(memo, &QPlainTextEdit::textChanged, this, [this] {
            if (m_showingPupil)
                return;
            if (m_shownSlot > 0)
                m_sitzung.setMappeGeaendert(true);
            updateCounter();
        });
        // Entering and leaving a box each record a step, so one visit to a box becomes one undo
        // step.
        connect(memo, &SectionTextBox::entered, this, [this] {
            if (!m_showingPupil && m_shownSlot > 0)
                recordUndoStep();
        });
        connect(memo, &SectionTextBox::left, this, [this] {
            if (!m_showingPupil && m_shownSlot > 0)
                recordUndoStep();
        });
        connect(memo, &SectionTextBox::spaceTyped, this, &TForm1::recordUndoStep);
        connect(memo, &SectionTextBox::refused, this, &TForm1::textRefused);
        connect(memo, &SectionTextBox::clipboardKey, this,
                [this](SectionTextBox::ClipboardKey key) {
                    m_middleFocus = false;
                    clipboardKey(int(key));
                });
    }

    // A click on the middle box makes it the target of the clipboard commands (see commandTextBox)
    // and checks SB_ImmerAnhangen.
    connect(MemoX, &SectionTextBox::clicked, this, [this] {
        m_middleFocus = true;
        SB_ImmerAnhangen->setChecked(true);
    });
    connect(MemoX, &SectionTextBox::refused, this, &TForm1::textRefused);
    connect(MemoX, &SectionTextBox::clipboardKey, this, [this](SectionTextBox::ClipboardKey key) {
        m_middleFocus = true;
        clipboardKey(int(key));
    });

    for (int i = 0; i < 20; ++i) {
        GradeField* field = GradeEdit[size_t(i)];
        connect(field, &GradeField::enterPressed, this, [this, i] { gradeEnterPressed(i); });
        connect(field, &GradeField::keyTyped, this, &TForm1::gradeKeyTyped);
        connect(field, &GradeField::doubleClicked, this, [this, i] { gradeDoubleClicked(i); });
        connect(field, &GradeField::refused, this, &TForm1::textRefused);
    }
    for (int i = 0; i < 8; ++i) {
        GradeField* field = CourseEdit[size_t(i)];
        connect(field, &GradeField::enterPressed, this, [this, i] { courseEnterPressed(i); });
        connect(field, &GradeField::keyTyped, this, &TForm1::gradeKeyTyped);
        connect(field, &GradeField::doubleClicked, this, [this, i] { courseDoubleClicked(i); });
        connect(field, &GradeField::refused, this, &TForm1::textRefused);
    }
    for (int i = 0; i < 12; ++i) {
        QComboBox* box = ComboBox[size_t(i)];
        // Each combo's edit line gets a FilterValidator, so refused characters are named in the
        // status line just as in the text boxes.
        auto* validator = new FilterValidator(box);
        connect(validator, &FilterValidator::refused, this, &TForm1::textRefused);
        box->lineEdit()->setValidator(validator);
        box->installEventFilter(this);
        // Combo index layout: 0..3 compulsory-choice courses, 4..7 free-choice courses, 8..11
        // variable-subject groups, matching pupilFromControls.
        connect(box, &QComboBox::activated, this, [this, i] { comboChosen(i); });
        // Typing in a combo sets m_gradeChanged. The next list click then records an undo step
        // instead of only storing the pupil.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (m_shownSlot > 0) {
                m_sitzung.setMappeGeaendert(true);
                m_gradeChanged = true;
            }
        });
    }

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // Page switches caused by rebuilding the pages are ignored here.
        if (m_layingOutPages)
            return;
        // Changing the page: the preview ends and the class list takes the
        // focus, so the text box left records its step.
        endHyphenationPreview();
        if (ListBox2->isEnabled())
            ListBox2->setFocus();
        UpdateEditState();
        refillSectionList();
    });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBox2) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Left/Right in the class list change the page instead of moving in the list. The new
            // index is bounded, so at the first or last page the page stays put. Edit state and
            // section list are refreshed in every case, and returning true consumes the key.
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) {
                const int count = PageControl1->count();
                if (count > 0 && PageControl1->isEnabled()) {
                    const int step = key->key() == Qt::Key_Right ? 1 : -1;
                    const int index = PageControl1->currentIndex() + step;
                    if (index >= 0 && index < count)
                        PageControl1->setCurrentIndex(index);
                }
                UpdateEditState();
                refillSectionList();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            SB_ImmerAnhangen->setChecked(true);
        }
        return false;
    }
    if (auto* box = qobject_cast<QComboBox*>(watched)) {
        if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            !m_showingPupil && m_shownSlot > 0) {
            const auto* focus = static_cast<QFocusEvent*>(event);
            // Opening a combo's own drop-down moves focus with PopupFocusReason. Skipping that
            // reason keeps opening the list from recording a step.
            if (focus->reason() != Qt::PopupFocusReason)
                recordUndoStep();
        }
        Q_UNUSED(box);
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Moving a pupil between the folder and the controls ---

TKindMem TForm1::pupilFromControls() const {
    // The copy starts from the stored pupil, so fields that have no control keep their values.
    // With no pupil shown it starts from a default TKindMem.
    TKindMem kind = m_shownSlot > 0 ? m_mappe.Klasse.Kinder[size_t(m_shownSlot)] : TKindMem();
    for (int i = 0; i < kAbschnitte; ++i)
        kind.Abschnitte[size_t(i)].Text = sectionRecordText(i);
    for (int i = 0; i < kFaecher; ++i)
        kind.Zensuren[size_t(i)] = GradeEdit[size_t(i)]->grade();
    for (int k = 0; k < kVariableGruppen; ++k)
        kind.Varianten[size_t(k)] = ComboBox[size_t(8 + k)]->currentText().trimmed();
    // For course i, the compulsory-choice course is ComboBox[i] with CourseEdit[i], and the
    // free-choice course is ComboBox[4+i] with CourseEdit[4+i].
    for (int i = 0; i < kKurseJeSchueler; ++i) {
        kind.Wahlpflicht[size_t(i)].Kurs = ComboBox[size_t(i)]->currentText().trimmed();
        kind.Wahlpflicht[size_t(i)].Zensur = CourseEdit[size_t(i)]->grade();
        kind.Wahlfrei[size_t(i)].Kurs = ComboBox[size_t(4 + i)]->currentText().trimmed();
        kind.Wahlfrei[size_t(i)].Zensur = CourseEdit[size_t(4 + i)]->grade();
    }
    kind.updateGewaehlt();
    return kind;
}

void TForm1::StorePupil() {
    // Only slots 1..kMaxSchueler are written; with none shown, nothing is stored.
    if (m_shownSlot < 1 || m_shownSlot > kMaxSchueler)
        return;
    m_mappe.Klasse.Kinder[size_t(m_shownSlot)] = pupilFromControls();
}

void TForm1::ShowPupil(int slot) {
    if (slot < 1 || slot > kMaxSchueler)
        return;
    // A hyphenation preview belongs to the pupil shown so far.
    endHyphenationPreview();
    const TKindMem& kind = m_mappe.Klasse.Kinder[size_t(slot)];
    // The flag is raised before the slot changes and stays up until every control is filled, so
    // the change handlers see none of this loading.
    m_showingPupil = true;
    m_shownSlot = slot;
    m_currentSlot = slot;
    Label1->setText(anzeigeName(kind, namensFolge()));
    Label2->setText(personenZeile(kind, m_mappe.Klasse.Daten.GeburtsortVerwenden != 0));
    for (int i = 0; i < kAbschnitte; ++i)
        Memo[size_t(i)]->setRecordText(kind.Abschnitte[size_t(i)].Text);
    for (int i = 0; i < kFaecher; ++i)
        GradeEdit[size_t(i)]->showGrade(kind.Zensuren[size_t(i)]);
    for (int k = 0; k < kVariableGruppen; ++k) {
        QComboBox* box = ComboBox[size_t(8 + k)];
        const QSignalBlocker blocker(box);
        // findText yields -1 for a name that is not in the list, which leaves no entry selected.
        // setEditText still shows the stored name, so freely typed names survive.
        box->setCurrentIndex(box->findText(kind.Varianten[size_t(k)]));
        box->setEditText(kind.Varianten[size_t(k)]);
    }
    for (int i = 0; i < kKurseJeSchueler; ++i) {
        const std::array<const TWFPZensurenMem*, 2> kurse = {&kind.Wahlpflicht[size_t(i)],
                                                             &kind.Wahlfrei[size_t(i)]};
        for (int gruppe = 0; gruppe < 2; ++gruppe) {
            // gruppe 0 picks the compulsory-choice box and gruppe 1 the free-choice box. Example:
            // i=2 uses ComboBox[2]/CourseEdit[2] and ComboBox[6]/CourseEdit[6].
            QComboBox* box = ComboBox[size_t(gruppe * 4 + i)];
            const QSignalBlocker blocker(box);
            box->setCurrentIndex(box->findText(kurse[size_t(gruppe)]->Kurs));
            box->setEditText(kurse[size_t(gruppe)]->Kurs);
            CourseEdit[size_t(gruppe * 4 + i)]->showGrade(kurse[size_t(gruppe)]->Zensur);
        }
    }
    m_showingPupil = false;
    // After the fields are filled, only the active grades or courses page is laid out again.
    if (activePageNumber() == kSeiteZensuren)
        LayoutGradesPage();
    else if (activePageNumber() == kSeiteWahlkurse)
        LayoutCoursesPage();
    SelectPupilInList(slot);
}

void TForm1::clearPupilControls() {
    endHyphenationPreview();
    // The flag mutes the change handlers while every control is blanked.
    m_showingPupil = true;
    Label1->clear();
    Label2->clear();
    for (SectionTextBox* memo : Memo)
        memo->setRecordText(QString());
    for (GradeField* field : GradeEdit)
        field->clear();
    for (GradeField* field : CourseEdit)
        field->clear();
    for (QComboBox* box : ComboBox) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    m_showingPupil = false;
}

int TForm1::pupilSlotOf(const QListWidgetItem* item) {
    // A null item yields 0, the same value as "no pupil".
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

int TForm1::FindSelectedPupil() const {
    // The entry just clicked when it is highlighted, else the last
    // highlighted one; each entry carries its own pupil's slot.
    const QListWidgetItem* current = ListBox2->currentItem();
    // The current item wins if it is highlighted. Otherwise the last highlighted row with a slot
    // above 0 wins. Example: rows 2 and 5 highlighted, current item not highlighted → row 5's
    // slot. The result is 0 when nothing qualifies.
    if (current && current->isSelected())
        return pupilSlotOf(current);
    int slot = 0;
    for (int row = 0; row < ListBox2->count(); ++row) {
        const QListWidgetItem* item = ListBox2->item(row);
        if (item->isSelected() && pupilSlotOf(item) > 0)
            slot = pupilSlotOf(item);
    }
    return slot;
}

void TForm1::SelectPupilInList(int slot) {
    if (slot < 1)
        return;
    // The blocker and the flag together keep this programmatic selection from reaching
    // ListBox2Click.
    const QSignalBlocker blocker(ListBox2);
    m_showingPupil = true;
    for (int row = 0; row < ListBox2->count(); ++row) {
        if (pupilSlotOf(ListBox2->item(row)) == slot) {
            // Only in single-selection mode is the old highlight cleared. In other modes the
            // pupil's row is added to the selection.
            if (ListBox2->selectionMode() == QAbstractItemView::SingleSelection)
                ListBox2->clearSelection();
            ListBox2->setCurrentRow(row, QItemSelectionModel::Select);
            ListBox2->item(row)->setSelected(true);
            ListBox2->scrollToItem(ListBox2->item(row));
            break;
        }
    }
    m_showingPupil = false;
    ListBox2->viewport()->update();
}

void TForm1::ListBox2Click() {
    endHyphenationPreview();
    // recordUndoStep itself calls StorePupil, so each branch saves the shown pupil before another
    // one is shown.
    if (m_gradeChanged)
        recordUndoStep();
    else
        StorePupil();
    m_gradeChanged = false;
    endLastReportDisplay();
    // A result of 0 keeps the current pupil on display.
    const int slot = FindSelectedPupil();
    if (slot > 0)
        ShowPupil(slot);
    updateCounter();
    UpdateSpaceGauge();
}

void TForm1::rebuildClassList(int keepSlot) {
    // The entries carry their slots; the display order and naming follow the name-order setting.
    const QList<KlassenlistenEintrag> eintraege =
        klassenlistenEintraege(m_mappe.Klasse, namensFolge());
    {
        const QSignalBlocker blocker(ListBox2);
        ListBox2->clear();
        for (const KlassenlistenEintrag& eintrag : eintraege) {
            auto* item = new QListWidgetItem(eintrag.text, ListBox2);
            item->setData(Qt::UserRole, eintrag.slot);
        }
    }
    // An empty folder leaves no pupil shown and switches the folder state off.
    if (eintraege.isEmpty()) {
        m_shownSlot = 0;
        m_currentSlot = 0;
        setFolderState(false);
        return;
    }
    setFolderState(true);
    int slot = 0;
    // The kept slot is used only if it still holds a pupil. Otherwise the first list entry is
    // shown.
    if (keepSlot > 0 && m_mappe.Klasse.schuelerSlots().contains(keepSlot))
        slot = keepSlot;
    else
        slot = eintraege.first().slot;
    ShowPupil(slot);
}

void TForm1::refreshWindow() {
    // Pages are laid out before the list, because rebuildClassList ends in ShowPupil, which lays
    // out the active grades or courses page.
    LayoutSectionPages();
    rebuildClassList();
    updateCounter();
    UpdateSpaceGauge();
    UpdateEditState();
    refillSectionList();
}

// --- Control events ---

void TForm1::memoClicked(int index) {
    // A mere click in a section box already marks the folder changed.
    if (m_shownSlot > 0)
        m_sitzung.setMappeGeaendert(true);
    m_middleFocus = false;
    UpdateSpaceGauge();
    endHyphenationPreview();
    // Clicking the first section box unchecks SB_ImmerAnhangen.
    if (index == 0)
        SB_ImmerAnhangen->setChecked(false);
}

void TForm1::gradeKeyTyped() {
    if (m_shownSlot < 1)
        return;
    recordUndoStep();
    m_gradeChanged = true;
    m_sitzung.setMappeGeaendert(true);
}

void TForm1::focusGradeField(int index, bool forward) {
    // The next (or this) visible grade field in the cyclic order 100..119.
    for (int step = 0; step < kFaecher; ++step) {
        // Forward starts with the next field, backward mode with the field itself, both moving
        // upward cyclically. Example: index 19, forward → 0, then 1 if 0 is hidden. Double-click
        // on visible field 5 keeps 5. If no field is visible, focus stays put.
        const int i = (index + (forward ? step + 1 : step)) % kFaecher;
        GradeField* field = GradeEdit[size_t(i)];
        if (field->isVisibleTo(gradesCanvas)) {
            field->setFocus();
            field->selectAll();
            return;
        }
    }
}

void TForm1::gradeEnterPressed(int index) {
    focusGradeField(index, true);
}

void TForm1::gradeDoubleClicked(int index) {
    focusGradeField(index, false);
}

void TForm1::courseEnterPressed(int index) {
    // Enter moves cyclically to the next course field (7 → 0), with no visibility check.
    GradeField* next = CourseEdit[size_t((index + 1) % 8)];
    next->setFocus();
    next->selectAll();
}

void TForm1::courseDoubleClicked(int index) {
    GradeField* field = CourseEdit[size_t(index)];
    if (field->isVisibleTo(coursesCanvas)) {
        field->setFocus();
        field->selectAll();
    }
}

void TForm1::comboChosen(int index) {
    if (m_shownSlot < 1)
        return;
    // Variable-group combos (8..11) relayout the grades page. Course combos relayout the courses
    // page and move focus to the grade field with the same index.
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
    m_sitzung.setMappeGeaendert(true);
    UpdateSpaceGauge();
}

void TForm1::textRefused(const QString& characters) {
    showStatusNote(EingabeFilter::hinweis(characters));
}

// --- Counter and gauge ---

void TForm1::updateCounter() {
    SectionTextBox* box = activeTextBox();
    // Without an active box or an open folder the counter is blank.
    if (!box || !m_sitzung.hasFolder()) {
        Label3->clear();
        return;
    }
    int summe = 0;
    // The counter gets the active box's length and the total of all eight boxes.
    for (const SectionTextBox* memo : Memo)
        summe += memo->recordLength();
    Label3->setText(zeichenZaehler(box->recordLength(), summe));
}

void TForm1::UpdateSpaceGauge() {
    if (!m_sitzung.hasFolder() || m_shownSlot < 1) {
        // A range of 0..1 with value 0 shows an empty bar.
        ProgressBar1->setRange(0, 1);
        ProgressBar1->setValue(0);
        return;
    }
    // The gauge reads the pupil from the controls, so unsaved typing already counts.
    const Platzanzeige anzeige =
        platzanzeige(m_mappe.Klasse.Daten, pupilFromControls(), m_settings.lineSpacing());
    if (anzeige.maximum <= 0) {
        ProgressBar1->setRange(0, 1);
        ProgressBar1->setValue(0);
        return;
    }
    ProgressBar1->setRange(0, anzeige.maximum);
    // The position is capped at the maximum. Example: position 130 with maximum 100 shows a full
    // bar.
    ProgressBar1->setValue(qMin(anzeige.position, anzeige.maximum));
}

// --- Editing state ---

bool TForm1::pageIsGradesOrCourses() const {
    const int page = activePageNumber();
    return page == kSeiteZensuren || page == kSeiteWahlkurse;
}

void TForm1::UpdateEditState() {
    endLastReportDisplay();
    m_middleFocus = false;
    setCommandEnabled(SB_InTrennliste, false);
    setCommandEnabled(PU_InTrennliste, false);
    const QList<QObject*> editing = {
        Kopieren, Ausschneiden, Einfugen,  SB_ErSieName, BitBtn1,        SpeedButton2,   M_Cut,
        M_Copy,   M_Paste,      M_Loschen, M_SelectAll,  SB_InFachListe, SB_AusFachListe};
    // On the grades and courses pages, all text commands are disabled, the list is forced to
    // single selection and both side lists are emptied.
    if (pageIsGradesOrCourses()) {
        if (activePageNumber() == kSeiteZensuren)
            LayoutGradesPage();
        else
            LayoutCoursesPage();
        setCommandEnabled(SB_LetztesZeugnis, false);
        for (QObject* command : editing)
            setCommandEnabled(command, false);
        SpeedButton2->setChecked(false);
        ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
        ListBox3->clear();
        ListBox4->clear();
    } else {
        const bool on = m_sitzung.hasFolder();
        for (QObject* command : editing)
            setCommandEnabled(command, on);
        // The last-report button also needs the template to be available.
        setCommandEnabled(SB_LetztesZeugnis, on && m_sitzung.vorlageVerfuegbar());
    }
    updateCounter();
    UpdateSpaceGauge();
}

// --- Undo and preview hooks ---

void TForm1::recordUndoStep() {
    // The pupil is stored first, so the recorded step holds what the controls show.
    StorePupil();
    undoStepRecorded(m_currentSlot, activePageNumber());
}

void TForm1::endLastReportDisplay() {
    // Only an active last-report display is undone. Text, edit mode and colour are restored as
    // SB_LetztesZeugnisClick saved them.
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

void TForm1::FeldinFormularentwerten1Click() {
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    const QString text = box->recordText().trimmed();
    // Confirmation is asked only when the box holds non-blank text; a blank box is voided
    // directly.
    if (!text.isEmpty()) {
        const QString frage =
            QStringLiteral("Möchten Sie den Bewertungstext wirklich \rdurch eine Entwertungslinie "
                           "ersetzen ?");
        if (m_env.prompter->ask(Message::Kind::Confirmation, frage,
                                Prompter::Button::Yes | Prompter::Button::Cancel |
                                    Prompter::Button::Help,
                                QStringLiteral("kbentwerten")) != Prompter::Answer::Yes)
            return;
    }
    // The steps before and after make the voiding an undo step of its own.
    recordUndoStep();
    replaceBoxText(box, kVoidMarker, int(kVoidMarker.size()));
    m_sitzung.setMappeGeaendert(true);
    recordUndoStep();
    UpdateSpaceGauge();
}

void TForm1::Linie1Click() {
    endHyphenationPreview();
    SectionTextBox* box = activeTextBox();
    if (!box || m_shownSlot < 1)
        return;
    recordUndoStep();
    // The marker is appended after a space. replaceBoxText cuts at the box limit, so a nearly full
    // box may lose part of the marker.
    const QString text = box->recordText() + QStringLiteral(" ") + kLinieMarker;
    replaceBoxText(box, text, int(text.size()));
    m_sitzung.setMappeGeaendert(true);
    recordUndoStep();
    UpdateSpaceGauge();
}

// --- Empty-field search ---

void TForm1::LeereFeldersuchen1Click() {
    if (!m_sitzung.hasFolder())
        return;
    // This is the pupil shown again when no empty field exists.
    const int remembered = m_currentSlot;
    StorePupil();
    const std::optional<LeeresFeld> feld = ersteLeeresFeld(m_mappe.Klasse);
    if (feld) {
        ShowPupil(feld->slot);
        activatePage(feld->seite);
        UpdateEditState();
        if (feld->seite == kSeiteZensuren && feld->zensurSlot > 0) {
            // zensurSlot counts from 1, so slot 3 focuses GradeEdit[2].
            GradeEdit[size_t(feld->zensurSlot - 1)]->setFocus();
        } else if (SectionTextBox* box = activeTextBox()) {
            box->setFocus();
        }
        return;
    }
    if (remembered > 0)
        ShowPupil(remembered);
    m_env.prompter->ask(Message::Kind::Information,
                        keinLeeresFeldText(m_mappe.Klasse.Daten.KurseUnterstuetzen != 0),
                        Prompter::Button::Ok);
    UpdateEditState();
}

// --- Clearing commands ---

void TForm1::Zeugnismappekomplettleeren1Click() {
    if (!m_sitzung.hasFolder())
        return;
    StorePupil();
    const Prompter::Buttons buttons =
        Prompter::Button::Yes | Prompter::Button::Cancel | Prompter::Button::Help;
    const QString topic = QStringLiteral("clearalleschuler");
    auto ask = [&](const QString& text) {
        return m_env.prompter->ask(Message::Kind::Warning, text, buttons, topic) ==
               Prompter::Answer::Yes;
    };
    bool changed = false;
    if (ask(MappeLeeren::frageAlleBewertungen())) {
        MappeLeeren::alleBewertungen(m_mappe.Klasse);
        changed = true;
    }
    // The grade and course questions are asked only when their tabs are present. Each question
    // stands alone, so declining one still asks the next.
    if (PageControl1->indexOf(TabSheet[8]) >= 0 && ask(MappeLeeren::frageAlleFachzensuren())) {
        MappeLeeren::alleFachzensuren(m_mappe.Klasse, false);
        changed = true;
    }
    if (PageControl1->indexOf(TabSheet[9]) >= 0 && ask(MappeLeeren::frageAlleWahlZensuren())) {
        MappeLeeren::alleWahlZensuren(m_mappe.Klasse);
        changed = true;
    }
    if (changed)
        m_sitzung.setMappeGeaendert(true);
    // The pupil is re-shown so the controls drop the cleared data. Otherwise the next StorePupil
    // would write the old contents back.
    if (m_currentSlot > 0)
        ShowPupil(m_currentSlot);
    updateCounter();
    UpdateSpaceGauge();
}

void TForm1::BewertungsthemabeiallenSchlernleeren1Click() {
    if (!m_sitzung.hasFolder())
        return;
    StorePupil();
    const int page = activePageNumber();
    QString frage;
    // Only section, grades and courses pages have a clearing question; on other pages nothing is
    // asked.
    if (istAbschnittsSeite(page))
        frage = MappeLeeren::frageAbschnitt();
    else if (page == kSeiteZensuren)
        frage = MappeLeeren::frageAlleFachzensuren();
    else if (page == kSeiteWahlkurse)
        frage = MappeLeeren::frageAlleWahlZensuren();
    else
        return;
    if (m_env.prompter->ask(Message::Kind::Warning, frage,
                            Prompter::Button::Yes | Prompter::Button::Cancel |
                                Prompter::Button::Help,
                            QStringLiteral("clearalleschuler")) == Prompter::Answer::Yes) {
        if (istAbschnittsSeite(page))
            MappeLeeren::abschnitt(m_mappe.Klasse, page);
        else if (page == kSeiteZensuren)
            MappeLeeren::alleFachzensuren(m_mappe.Klasse, true);
        else
            MappeLeeren::alleWahlZensuren(m_mappe.Klasse);
        m_sitzung.setMappeGeaendert(true);
    }
    if (m_currentSlot > 0)
        ShowPupil(m_currentSlot);
    updateCounter();
    UpdateSpaceGauge();
}

// --- Last half-year's text ---

void TForm1::SB_LetztesZeugnisClick() {
    SectionTextBox* box = activeTextBox();
    if (!box || !m_sitzung.hasVorlage() || m_currentSlot < 1)
        return;
    // Any earlier display ends first, so the saved MemoX text is the user's and not a previous
    // report.
    endLastReportDisplay();
    m_savedMemoX = MemoX->toPlainText();
    m_savedMemoXColor = MemoX->palette().color(QPalette::Text);
    m_lastReportShown = true;
    QPalette palette = MemoX->palette();
    palette.setColor(QPalette::Text, Qt::red);
    MemoX->setPalette(palette);
    MemoX->setReadOnly(true);

    const QString titel = PageControl1->tabText(PageControl1->currentIndex());
    const std::optional<QString> text = vorlageText(
        m_sitzung.vorlage(), titel, m_mappe.Klasse.Kinder[size_t(m_currentSlot)], namensFolge());
    middleStack->setCurrentWidget(MemoX);
    TabSet1->setCurrentIndex(0);
    // If the title is missing, the notice stays for 1500 ms before the saved text returns.
    if (!text) {
        MemoX->setPlainText(vorlageTitelFehltText());
        m_env.waiter->wait(1500);
        endLastReportDisplay();
        return;
    }
    MemoX->setPlainText(SectionTextBox::fromRecord(*text));
}

// --- Clipboard, delete, select all ---

void TForm1::clipboardKey(int kind) {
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

QString TForm1::shownFirstName() const {
    // This is the raw first name, whereas cleanedFirstName serves the text boxes.
    return m_shownSlot > 0 ? m_mappe.Klasse.Kinder[size_t(m_shownSlot)].Vorname : QString();
}

void TForm1::M_CopyClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    if (!box)
        return;
    const std::optional<QString> baustein =
        CopyAsTextbaustein(TextBoxState::of(box), shownFirstName());
    if (!baustein)
        return;
    // MemoBuf keeps the record form, and the system clipboard gets the display form.
    MemoBuf->setRecordText(*baustein);
    QApplication::clipboard()->setText(SectionTextBox::fromRecord(*baustein));
}

void TForm1::M_CutClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    // A read-only box, such as MemoX during a last-report display, refuses cutting.
    if (!box || box->isReadOnly())
        return;
    const CutResult result = CutAsTextbaustein(TextBoxState::of(box), shownFirstName());
    if (!result.clipboard)
        return;
    MemoBuf->setRecordText(*result.clipboard);
    QApplication::clipboard()->setText(SectionTextBox::fromRecord(*result.clipboard));
    TextBoxState::apply(box, result.box);
    // Cutting in MemoX never marks the folder changed.
    if (box != MemoX && m_shownSlot > 0)
        m_sitzung.setMappeGeaendert(true);
    UpdateSpaceGauge();
}

void TForm1::M_PasteClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    if (!box || box->isReadOnly())
        return;
    const bool middle = box == MemoX;
    // Section boxes need a shown pupil; MemoX does not.
    if (!middle && m_shownSlot < 1)
        return;
    // What cannot be typed cannot be pasted either; the status line names it.
    QString abgelehnt;
    const QString clip = EingabeFilter::filtern(
        SectionTextBox::toRecord(QApplication::clipboard()->text()), &abgelehnt);
    if (!abgelehnt.isEmpty())
        textRefused(abgelehnt);
    if (clip.isEmpty())
        return;
    // The steps before and after make the paste one undo step.
    recordUndoStep();
    PasteResult result;
    if (middle) {
        result = PasteIntoMemoX(TextBoxState::of(box), clip, box->maxLength());
    } else {
        const TKindMem& kind = m_mappe.Klasse.Kinder[size_t(m_shownSlot)];
        result = PasteIntoSection(TextBoxState::of(box), clip, kind.Vorname, kind.Weiblich != 0,
                                  box->maxLength());
    }
    // A refused paste leaves the box untouched, but its note is still shown.
    if (!result.refused) {
        TextBoxState::apply(box, result.box);
        if (!middle)
            m_sitzung.setMappeGeaendert(true);
    }
    if (const std::optional<QString> note = result.note())
        showStatusNote(*note);
    UpdateSpaceGauge();
    recordUndoStep();
}

void TForm1::M_LoschenClick() {
    endHyphenationPreview();
    SectionTextBox* box = commandTextBox();
    if (!box || box->isReadOnly())
        return;
    // The box's textChanged handler in connectEditing marks the folder changed for section boxes.
    box->textCursor().removeSelectedText();
}

void TForm1::M_SelectAllClick() {
    SectionTextBox* box = commandTextBox();
    if (!box)
        return;
    // Focus comes first so the whole-text selection is visible in the box.
    box->setFocus();
    box->selectAll();
}
