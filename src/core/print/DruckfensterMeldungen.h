#pragma once
// The questions and warnings of the print window, so that the window only
// shows them and their wording lives beside the rest of the print logic.

#include "core/common/Message.h"

#include <optional>

namespace DruckfensterMeldungen {

// Closing the window with changed field positions (Yes, No, Cancel).
Message layoutGeaendert();
// Opening another form while the shown one has changes (Yes, No, Cancel).
Message altesFormularSpeichern();
// Loading another extra text or closing with unsaved changes (Yes, No, Cancel).
Message zusatztextGeaendert();
// The chosen paper is smaller than A4 portrait (OK).
Message nurA4();
// A layout or extra-text path does not fit the folder's 150-character field (OK).
Message pfadZuLang();
// A field position typed into the designer that lies beyond the A4 sheet
// (x over 21 cm, y over 29,7 cm), or nothing when it lies on it. `x` and `y`
// are in 0.1 mm; the value beyond the sheet is not taken (OK).
std::optional<Message> ausserhalbDesBlatts(const QString& feld, qint32 x, qint32 y);

} // namespace DruckfensterMeldungen
