#pragma once
// A text box's text and selection as the text commands see them: the text
// as stored (CR LF line breaks) with positions counted in that text, while
// the box itself counts a line break as one character.

#include "core/textblocks/TextCommands.h"

class SectionTextBox;

namespace TextBoxState {

// The box's stored text and its selection in stored positions.
TextState of(const SectionTextBox* box);

// Puts `state` into the box: the whole text, then the selection (a caret
// when its length is 0), scrolled into view.
void apply(SectionTextBox* box, const TextState& state);

// A position in the stored text `record` as the box counts it, and back.
int toBoxPosition(const QString& record, int recordPosition);
int toRecordPosition(const QString& record, int boxPosition);

} // namespace TextBoxState
