#include "ui/classfolder/GradeField.h"

#include "core/classfolder/TKlasse.h"
#include "core/common/Zensurtext.h"
#include "ui/classfolder/FilterValidator.h"

#include <QKeyEvent>

GradeField::GradeField(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(Breite::Zensur);
    auto* validator = new FilterValidator(this);
    connect(validator, &FilterValidator::refused, this, &GradeField::refused);
    setValidator(validator);
    connect(this, &QLineEdit::textChanged, this, &GradeField::convert);
}

void GradeField::setWordsMode(bool words) {
    m_words = words;
}

void GradeField::showGrade(const QString& stored) {
    setText(Zensurtext(stored, m_words, false));
}

void GradeField::convert() {
    if (m_converting)
        return;
    const QString shown = Zensurtext(text(), m_words, false);
    if (shown == text())
        return;
    m_converting = true;
    setText(shown);
    m_converting = false;
}

void GradeField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (!isReadOnly() && (!event->text().isEmpty() || event->key() == Qt::Key_Delete ||
                          event->key() == Qt::Key_Backspace))
        emit keyTyped();
    QLineEdit::keyPressEvent(event);
}

void GradeField::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
