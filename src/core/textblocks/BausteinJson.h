#pragma once
// The text-block library as JSON, for the command line:
// {"type": "Textbausteine", "Bausteine": [{"Slot", "Marken": [8], "Name", "Text"}]}
// with one object per used slot in slot order.

#include "core/textblocks/TBausteinFeld.h"

#include <QJsonObject>

namespace BausteinJson {

QJsonObject toJson(const TBausteinFeld& feld);

} // namespace BausteinJson
