/*
 * Turns the Rueckfrager's three-button answer into going on or stopping a file command.
 */
#include "core/session/Speicherfrage.h"

#include "core/session/Sitzung.h"

bool Speicherfrage::stellen(Sitzung& sitzung, const Message& frage,
                            const std::function<bool()>& speichern) {
    using Button = Rueckfrager::Button;
    switch (sitzung.rueckfrager().show(frage, Button::Yes | Button::No | Button::Cancel)) {
    case Rueckfrager::Answer::Yes:
        return speichern();
    case Rueckfrager::Answer::No:
        return true;
    // Any answer other than Yes or No counts as Cancel.
    default:
        sitzung.setAbbruchMarke(true);
        return false;
    }
}
