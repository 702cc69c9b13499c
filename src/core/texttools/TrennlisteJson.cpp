/*
 * Builds the command-line JSON of the hyphenation list by walking entry numbers
 * 1..kTrennEintraege. Each active entry yields its Wort and Trennung, so inactive slots leave no
 * gap in the array.
 */
#include "core/texttools/TrennlisteJson.h"

#include <QJsonArray>

namespace TrennlisteJson {

QJsonObject toJson(const TTrennliste& liste) {
    QJsonArray eintraege;
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer) {
        const TTrennEintrag& e = liste.eintrag(nummer);
        if (e.aktiv())
            eintraege.append(QJsonObject{{QStringLiteral("Wort"), e.Wort},
                                         {QStringLiteral("Trennung"), e.Trennung}});
    }
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("Trennliste")},
                       {QStringLiteral("Eintraege"), eintraege}};
}

} // namespace TrennlisteJson
