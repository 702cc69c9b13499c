#pragma once
// The form layout as JSON for the command-line dump:
// {"type":"Formularlayout", "zeilenabstand", "linkerRand", "rechterRand",
//  "felder": {"<code>": placement, ...}, "ueberschriften": [placement x 8],
//  "freieFelder": [{"nummer", "benutzen", "text", "linie", "schrift",
//                   "wieSonstigeSchrift"} x 8]}
// A placement is {"bezeichnung", "benutzen", "x", "y", "links", "zentriert",
// "rechts", "kurzform", "wieLinkerRand", "markiert"}; lengths in 0.1 mm,
// margins in mm as stored.

#include "core/layout/TFormularLayout.h"

#include <QJsonObject>

namespace FormularLayoutJson {

QJsonObject toJson(const TFormularLayout& layout);
QJsonObject toJson(const TFeldPos& pos);
QJsonObject toJson(const TSchriftMem& schrift);

} // namespace FormularLayoutJson
