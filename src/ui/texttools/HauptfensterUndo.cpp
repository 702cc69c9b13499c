// Hauptfenster: undo and redo over whole pupil snapshots. Every recording stores
// the shown pupil first, so a step always holds what the controls showed.
#include "ui/shell/Hauptfenster.h"

#include "ui/classfolder/GradeField.h"
#include "ui/classfolder/SectionTextBox.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// The text boxes and entry fields have an undo of their own; in this window
// Ctrl+Z and Shift+Ctrl+Z belong to the window's history, wherever the
// caret is.
class UndoKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo))
            return QObject::eventFilter(watched, event);
        // Not taken by the box: the menu's shortcut runs. A key press that
        // still arrives (the command is disabled) does nothing.
        event->ignore();
        return true;
    }
};

} // namespace

void Hauptfenster::connectUndo() {
    connect(SB_Undo, &QToolButton::clicked, this, &Hauptfenster::SB_UndoClick);
    connect(M_Undo, &QAction::triggered, this, &Hauptfenster::SB_UndoClick);
    connect(SB_Redo, &QToolButton::clicked, this, &Hauptfenster::SB_RedoClick);
    connect(M_Redo, &QAction::triggered, this, &Hauptfenster::SB_RedoClick);

    // The pages are not yet in the page control, so the boxes are named
    // one by one rather than searched among the window's children.
    auto* filter = new UndoKeyFilter(this);
    QList<QPlainTextEdit*> boxes = {MemoX, MemoBuf};
    for (SectionTextBox* memo : Memo)
        boxes.append(memo);
    for (QPlainTextEdit* box : boxes) {
        box->setUndoRedoEnabled(false);
        box->installEventFilter(filter);
    }
    QList<QLineEdit*> fields;
    for (QLineEdit* field : GradeEdit)
        fields.append(field);
    for (QLineEdit* field : CourseEdit)
        fields.append(field);
    for (QComboBox* box : ComboBox)
        fields.append(box->lineEdit());
    for (QLineEdit* field : fields) {
        if (field)
            field->installEventFilter(filter);
    }
    connect(&m_bearbeitung, &Schuelerbearbeitung::undoGeaendert, this,
            &Hauptfenster::updateUndoButtons);
    updateUndoButtons();
}

void Hauptfenster::resetUndoHistory() {
    m_bearbeitung.undoZuruecksetzen();
}

void Hauptfenster::updateUndoButtons() {
    setCommandEnabled(SB_Undo, m_undo.canUndo());
    setCommandEnabled(M_Undo, m_undo.canUndo());
    setCommandEnabled(SB_Redo, m_undo.canRedo());
    setCommandEnabled(M_Redo, m_undo.canRedo());
}

void Hauptfenster::showUndoStep(const TUndoBuf& step) {
    // The session has put the step's record into the folder and made its
    // pupil and page the shown ones; the controls follow. Until they do,
    // they still hold the pupil shown before: no focus change may store
    // them meanwhile.
    m_showingPupil = true;
    activatePage(step.Seite);
    m_showingPupil = false;
    ShowPupil(step.Schueler);
    UpdateEditState();
    refillSectionList();
}

void Hauptfenster::SB_UndoClick() {
    if (!m_undo.canUndo() && !m_undo.stepJustRecorded())
        return;
    // Leaving a section text box records the present (its exit step).
    if (ListBox2->isEnabled())
        ListBox2->setFocus();
    endHyphenationPreview();
    m_gradeChanged = false;
    endLastReportDisplay();
    if (const std::optional<TUndoBuf> step = m_bearbeitung.rueckgaengig(feldStand()))
        showUndoStep(*step);
}

void Hauptfenster::SB_RedoClick() {
    if (!m_undo.canRedo())
        return;
    endHyphenationPreview();
    m_gradeChanged = false;
    endLastReportDisplay();
    if (const std::optional<TUndoBuf> step = m_bearbeitung.wiederholen(feldStand()))
        showUndoStep(*step);
}
