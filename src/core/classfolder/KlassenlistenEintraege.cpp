/*
 * Builds the main window's class list: a first pass groups the occupied slots by display name, a
 * second labels each pupil, adding a date of birth or a running number where a name occurs more
 * than once, and the entries are then sorted in German order.
 */
#include "core/classfolder/KlassenlistenEintraege.h"

#include "core/common/GermanOrder.h"

#include <QHash>

#include <algorithm>

QList<KlassenlistenEintrag> klassenlistenEintraege(const TKlasse& klasse, NamensFolge folge) {
    // The belegte of each display name, in slot order.
    QHash<QString, QList<int>> gleiche;
    const QList<int> belegte = klasse.schuelerSlots();
    for (int slot : belegte)
        gleiche[anzeigeName(klasse.Kinder[size_t(slot)], folge)].append(slot);

    QList<KlassenlistenEintrag> eintraege;
    for (int slot : belegte) {
        const TKindMem& kind = klasse.Kinder[size_t(slot)];
        const QString name = anzeigeName(kind, folge);
        const QList<int>& gruppe = gleiche[name];
        if (gruppe.size() == 1) {
            eintraege.append({name, slot});
            continue;
        }
        // The date alone is used only when no other pupil of the group has the same trimmed date;
        // the number is the 1-based position in the group. Example: "Berg, Anna" in slots 4, 9, 12
        // with dates 12.03.2016, none, 12.03.2016 gives "12.03.2016, Nr. 1", "Nr. 2" and
        // "12.03.2016, Nr. 3".
        const QString datum = kind.Geburtsdatum.trimmed();
        const bool datumEindeutig =
            !datum.isEmpty() &&
            std::count_if(gruppe.cbegin(), gruppe.cend(), [&](int anderer) {
                return klasse.Kinder[size_t(anderer)].Geburtsdatum.trimmed() == datum;
            }) == 1;
        QString zusatz;
        if (datumEindeutig) {
            zusatz = datum;
        } else {
            const QString nummer =
                QStringLiteral("Nr. ") + QString::number(gruppe.indexOf(slot) + 1);
            zusatz = datum.isEmpty() ? nummer : datum + QStringLiteral(", ") + nummer;
        }
        eintraege.append({name + QStringLiteral(" (") + zusatz + QLatin1Char(')'), slot});
    }
    // stable_sort keeps slot order among entries that GermanOrder::less does not separate.
    std::stable_sort(eintraege.begin(), eintraege.end(),
                     [](const KlassenlistenEintrag& a, const KlassenlistenEintrag& b) {
                         return GermanOrder::less(a.text, b.text);
                     });
    return eintraege;
}
