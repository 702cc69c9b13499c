#pragma once
// The hyphenation list as JSON, for the command line:
// {"type": "Trennliste", "Eintraege": [{"Wort", "Trennung"}]} with the active
// entries in entry order.

#include "core/texttools/TTrennliste.h"

#include <QJsonObject>

namespace TrennlisteJson {

QJsonObject toJson(const TTrennliste& liste);

} // namespace TrennlisteJson
