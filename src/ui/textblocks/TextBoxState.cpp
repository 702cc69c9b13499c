/*
 * Converts between positions in the stored text, where CR LF takes two characters, and the box's
 * positions, where it takes one. of reads a box's text and selection into a TextState in stored
 * positions, and apply writes one back through the reverse conversion. Both conversions walk the
 * text from its start.
 */
#include "ui/textblocks/TextBoxState.h"

#include "ui/classfolder/SectionTextBox.h"

#include <QTextCursor>

#include <algorithm>

namespace TextBoxState {

// SectionTextBox shows CR LF, and a lone CR or LF, as one line break.
int toBoxPosition(const QString& record, int recordPosition) {
    // Out-of-range positions are clamped first, so -3 gives 0 and a position past the end gives
    // the end.
    recordPosition = std::clamp(recordPosition, 0, int(record.size()));
    int box = 0;
    // For example, with "a\r\nb", record position 3 (before b) gives box position 2, and record
    // position 2, between CR and LF, gives 1.
    for (int i = 0; i < recordPosition; ++i) {
        if (record[i] == QLatin1Char('\r') && i + 1 < record.size() &&
            record[i + 1] == QLatin1Char('\n')) {
            ++i; // both characters are one break in the box
            if (i >= recordPosition)
                break; // between CR and LF: in front of the break
        }
        ++box;
    }
    return box;
}

int toRecordPosition(const QString& record, int boxPosition) {
    int box = 0;
    int i = 0;
    // The loop stops at the text's end, so a box position past it yields record.size(). With
    // "a\r\nb", box position 2 gives record position 3.
    while (i < record.size() && box < boxPosition) {
        if (record[i] == QLatin1Char('\r') && i + 1 < record.size() &&
            record[i + 1] == QLatin1Char('\n'))
            ++i;
        ++i;
        ++box;
    }
    return i;
}

TextState of(const SectionTextBox* box) {
    TextState state;
    state.text = box->recordText();
    const QTextCursor cursor = box->textCursor();
    const int start = toRecordPosition(state.text, cursor.selectionStart());
    const int end = toRecordPosition(state.text, cursor.selectionEnd());
    state.selectionStart = start;
    state.selectionLength = end - start;
    return state;
}

void apply(SectionTextBox* box, const TextState& state) {
    if (box->recordText() != state.text)
        box->setRecordText(state.text);
    QTextCursor cursor = box->textCursor();
    // The positions are converted against state.text, which the box holds from here on.
    const int start = toBoxPosition(state.text, state.selectionStart);
    const int end = toBoxPosition(state.text, state.selectionStart + state.selectionLength);
    cursor.setPosition(start);
    // The anchor is at the start and the cursor at the end; a length of 0 gives a plain caret.
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

} // namespace TextBoxState
