#include "core/classfolder/VorlageText.h"

#include "core/classfolder/ShortHeading.h"
#include "core/common/AsciiCase.h"

namespace {

// The slot of `schueler` in the template, 0 when the name is not there. Of
// several pupils of that name the one born on the same day is meant, so the
// old text of a namesake is never shown.
int vorlageSchueler(const TKlasse& vorlage, const TKindMem& schueler, NamensFolge folge) {
    const QString name = anzeigeName(schueler, folge);
    const QString datum = schueler.Geburtsdatum.trimmed();
    int nachName = 0;
    int nachDatum = 0;
    for (const int slot : vorlage.schuelerSlots()) {
        const TKindMem& kind = vorlage.Kinder[size_t(slot)];
        if (anzeigeName(kind, folge) != name)
            continue;
        nachName = slot;
        if (!datum.isEmpty() && kind.Geburtsdatum.trimmed() == datum)
            nachDatum = slot;
    }
    return nachDatum != 0 ? nachDatum : nachName;
}

} // namespace

std::optional<QString> vorlageText(const TKlasse& vorlage, const QString& seitenTitel,
                                   const TKindMem& schueler, NamensFolge folge) {
    int abschnitt = 0;
    for (int k = 1; k <= kAbschnitte; ++k) {
        if (AsciiCase::equal(ShortHeading(vorlage.Daten.Ueberschrift[k - 1]), seitenTitel))
            abschnitt = k;
    }
    if (abschnitt == 0)
        return std::nullopt;
    const int slot = vorlageSchueler(vorlage, schueler, folge);
    if (slot == 0)
        return QString();
    return vorlage.Kinder[slot].Abschnitte[abschnitt - 1].Text;
}

QString vorlageTitelFehltText() {
    return QStringLiteral("Dieser Bewertungstitel existiert in der alten Zeugnismappe nicht!");
}
