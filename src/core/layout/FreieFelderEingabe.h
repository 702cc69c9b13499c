#pragma once
// The rules of the free-field dialog ("Freien Text und Linien verwenden"):
// eight one-line texts, each in use or not, in its own font or in the
// "Sonstige Schrift", or a straight line when the text is "/Linie/".
//
// The dialog recognises a line as the print does: "/Linie/" after trimming,
// without regard to case; a single "/" typed alone becomes "/Linie/".

#include "core/common/Message.h"
#include "core/layout/TFormularLayout.h"

#include <QString>

#include <array>

namespace FreieFelderEingabe {

// The text after a change: "/" becomes "/Linie/", anything else stays.
QString nachEingabe(const QString& text);
// The text makes its field a line.
bool istLinie(const QString& text);

struct Feld {
    QString text;
    TSchriftMem schrift;
    bool benutzen = false;
    bool wieSonstigeSchrift = false;
};
using Felder = std::array<Feld, TFormularLayout::kFreieFelder>;

// The dialog's fields as the layout holds them.
Felder ausLayout(const TFormularLayout& layout);

// Takes the fields into the layout (texts cut to 80 characters, placements
// unchanged). When a text or a font name holds characters Windows-1252
// cannot store, nothing is taken and the message names them.
std::optional<Message> uebernehmen(TFormularLayout& layout, const Felder& felder);

} // namespace FreieFelderEingabe
