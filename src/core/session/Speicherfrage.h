#pragma once
// The save question of a changed document (Yes, No, Cancel): Yes saves, No
// goes on, Cancel sets the session's cancel mark.

#include <functional>

class Sitzung;
struct Message;

namespace Speicherfrage {

// Asks `frage`; Yes runs `speichern`. False when the command is to stop:
// cancelled, or `speichern` returned false.
bool stellen(Sitzung& sitzung, const Message& frage, const std::function<bool()>& speichern);

} // namespace Speicherfrage
