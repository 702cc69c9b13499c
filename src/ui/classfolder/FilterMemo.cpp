/*
 * A plain-text list box that passes every printable keystroke and every pasted or dropped text
 * through EingabeFilter. It inserts only what the filter keeps and emits refused with the
 * characters it removed; all other keys reach QPlainTextEdit unchanged. zeilen and setZeilen split
 * and join the text on newlines, so an empty box yields one empty entry.
 */
#include "ui/classfolder/FilterMemo.h"

#include "core/classfolder/EingabeFilter.h"

#include <QKeyEvent>
#include <QMimeData>

FilterMemo::FilterMemo(QWidget* parent)
    : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

QStringList FilterMemo::zeilen() const {
    return toPlainText().split(QLatin1Char('\n'));
}

void FilterMemo::setZeilen(const QStringList& zeilen) {
    setPlainText(zeilen.join(QLatin1Char('\n')));
}

void FilterMemo::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint()) {
        QString abgelehnt;
        const QString erlaubt = EingabeFilter::filtern(text, &abgelehnt);
        if (!abgelehnt.isEmpty()) {
            emit refused(abgelehnt);
            if (!erlaubt.isEmpty())
                insertPlainText(erlaubt);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void FilterMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText())
        return;
    QString abgelehnt;
    QString text = source->text();
    // Windows (CR LF) and lone CR line ends become single newlines before filtering, so each
    // pasted line becomes one entry.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString erlaubt = EingabeFilter::filtern(text, &abgelehnt);
    if (!abgelehnt.isEmpty())
        emit refused(abgelehnt);
    insertPlainText(erlaubt);
}
