/*
 * Turns the library into a JSON object for command-line output. It walks the slots in order and
 * emits one entry per used slot with its slot number, each mark as an integer, the name and the
 * text.
 */
#include "core/textblocks/BausteinJson.h"

#include <QJsonArray>

namespace BausteinJson {

QJsonObject toJson(const TBausteinFeld& feld) {
    QJsonArray bausteine;
    for (int slot = 1; slot <= kBausteinSlots; ++slot) {
        const TBausteinMem& mem = feld.slot(slot);
        if (!mem.belegt())
            continue;
        QJsonArray marken;
        for (quint8 marke : mem.Marken)
            marken.append(int(marke));
        bausteine.append(QJsonObject{{QStringLiteral("Slot"), slot},
                                     {QStringLiteral("Marken"), marken},
                                     {QStringLiteral("Name"), mem.Name},
                                     {QStringLiteral("Text"), mem.Text}});
    }
    // The spare bytes are not exported.
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("Textbausteine")},
                       {QStringLiteral("Bausteine"), bausteine}};
}

} // namespace BausteinJson
