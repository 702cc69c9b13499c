/*
 * A single-line grade entry whose text is limited to Breite::Zensur characters and filtered by a
 * FilterValidator, whose refusals it passes on. showGrade and grade both run text through
 * Zensurfeld in the words mode set by setWordsMode. convert rewrites the shown text into that form
 * when Enter is pressed, or when the focus leaves other than to a pop-up.
 */
#include "ui/classfolder/GradeField.h"

#include "core/classfolder/TKlasse.h"
#include "core/common/Zensurtext.h"
#include "ui/classfolder/FilterValidator.h"

#include <QFocusEvent>
#include <QKeyEvent>

GradeField::GradeField(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(Breite::Zensur);
    auto* validator = new FilterValidator(this);
    connect(validator, &FilterValidator::refused, this, &GradeField::refused);
    setValidator(validator);
}

void GradeField::setWordsMode(bool words) {
    m_words = words;
}

void GradeField::showGrade(const QString& stored) {
    setText(Zensurfeld(stored, m_words));
}

QString GradeField::grade() const {
    return Zensurfeld(text(), m_words);
}

void GradeField::convert() {
    const QString shown = grade();
    if (shown != text())
        setText(shown);
}

void GradeField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        convert();
        emit enterPressed();
        return;
    }
    // keyTyped fires before the base class edits the text, only in editable fields and only for
    // keys with text, Delete or Backspace.
    if (!isReadOnly() && (!event->text().isEmpty() || event->key() == Qt::Key_Delete ||
                          event->key() == Qt::Key_Backspace))
        emit keyTyped();
    QLineEdit::keyPressEvent(event);
}

void GradeField::focusOutEvent(QFocusEvent* event) {
    // A pop-up menu of the field takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        convert();
    QLineEdit::focusOutEvent(event);
}

void GradeField::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
