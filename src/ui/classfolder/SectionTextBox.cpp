/*
 * Converts section texts between their stored form, with CR LF breaks, and the plain line breaks
 * shown in the box, and controls what goes into the box. setRecordText keeps both the stored text
 * and its shown form, so recordText can hand back the untouched original when nothing was edited.
 * room() measures the space left in stored characters; the key handler and insertRecordText use it
 * to swallow or cut input. Key, mouse and focus events become signals, and clipboard keys go to
 * the window instead of being handled here.
 */
#include "ui/classfolder/SectionTextBox.h"

#include "core/classfolder/EingabeFilter.h"
#include "core/textblocks/TextCommands.h"
#include "ui/textblocks/TextBoxState.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

SectionTextBox::SectionTextBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QString SectionTextBox::toRecord(const QString& boxText) {
    QString text = boxText;
    // Both Unicode separators become "\n" first so that every break then turns into CR LF; for
    // example "a\nb" (3 characters) becomes "a\r\nb" (4).
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString SectionTextBox::fromRecord(const QString& recordText) {
    QString text = recordText;
    // CR LF is replaced before any lone CR, so "a\r\nb" gives "a\nb" and not two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void SectionTextBox::setRecordText(const QString& text) {
    m_original = text;
    m_shown = fromRecord(text);
    setPlainText(m_shown);
}

QString SectionTextBox::recordText() const {
    // The comparison is with the shown form, not the original, so an unedited box returns its
    // stored text byte for byte, even one with lone CRs that fromRecord changed.
    const QString now = toPlainText();
    if (now == m_shown)
        return m_original;
    return toRecord(now);
}

int SectionTextBox::recordLength() const {
    return int(recordText().size());
}

int SectionTextBox::room() const {
    // selectedText() gives paragraph breaks as U+2029, which toRecord counts as two stored
    // characters, the same as the text they free. Example: maximum 1275, stored length 1270, two
    // plain characters selected, so room is 7.
    const QString selected = toRecord(textCursor().selectedText());
    return m_maxLength - recordLength() + int(selected.size());
}

bool SectionTextBox::insertRecordText(const QString& text) {
    // The rule of what goes in, and how much, is the core's, shared with the
    // clipboard commands: refused characters left out, cut to the room left.
    QString abgelehnt;
    const PasteResult result = InsertFitting(TextBoxState::of(this), text, m_maxLength, &abgelehnt);
    if (!abgelehnt.isEmpty())
        emit refused(abgelehnt);
    if (!result.refused)
        TextBoxState::apply(this, result.box);
    return abgelehnt.isEmpty() && !result.cut && !result.refused;
}

void SectionTextBox::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        emit clipboardKey(ClipboardKey::Copy);
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        emit clipboardKey(ClipboardKey::Cut);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit clipboardKey(ClipboardKey::Paste);
        return;
    }

    const QString text = event->text();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        // A break is stored as CR LF, so Enter needs room for two characters.
        if (room() < 2)
            return;
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Keys that yield no printable text, such as arrows or Backspace, add nothing and pass through
    // unchecked.
    if (text.isEmpty() || !text.at(0).isPrint()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }

    QString abgelehnt;
    EingabeFilter::filtern(text, &abgelehnt);
    if (!abgelehnt.isEmpty()) {
        emit refused(abgelehnt);
        return;
    }
    if (text == QStringLiteral("#") && m_firstName) {
        const QString name = m_firstName();
        if (!name.isEmpty()) {
            // The name goes in, and the key itself becomes a blank.
            insertRecordText(name);
            emit spaceTyped();
            insertRecordText(QStringLiteral(" "));
            return;
        }
    }
    if (text == QStringLiteral("/") && toPlainText().isEmpty()) {
        // The marker replaces the empty box, and the caret is put after its leading "/".
        setPlainText(voidMarker());
        QTextCursor cursor = textCursor();
        cursor.setPosition(1);
        setTextCursor(cursor);
        return;
    }
    // A key that would go over the maximum is swallowed without a message.
    if (room() < text.size())
        return;
    if (text == QStringLiteral(" "))
        emit spaceTyped();
    QPlainTextEdit::keyPressEvent(event);
}

bool SectionTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void SectionTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    insertRecordText(toRecord(source->text()));
}

void SectionTextBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit entered();
}

void SectionTextBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // A pop-up menu of the box takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason)
        emit left();
}

void SectionTextBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    emit clicked();
}

void SectionTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
