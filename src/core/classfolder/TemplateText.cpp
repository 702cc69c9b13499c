/*
 * Looks up a pupil's text in the template folder by shortened heading and by display name alone.
 * An empty result means that no slot matched or that the text itself is empty.
 */
#include "core/classfolder/TemplateText.h"

#include "core/classfolder/ShortHeading.h"
#include "core/common/AsciiCase.h"

std::optional<QString> vorlageText(const TKlasse& vorlage, const QString& seitenTitel,
                                   const QString& anzeigeName, NamensFolge folge) {
    int abschnitt = 0;
    for (int k = 1; k <= kAbschnitte; ++k) {
        // There is no break, so the last of 1..8 that matches wins.
        if (AsciiCase::equal(ShortHeading(vorlage.Daten.Ueberschrift[k - 1]), seitenTitel))
            abschnitt = k;
    }
    if (abschnitt == 0)
        return std::nullopt;
    const int slot = slotZumListeneintrag(vorlage, anzeigeName, folge);
    if (slot == 0)
        return QString();
    return vorlage.Kinder[slot].Abschnitte[abschnitt - 1].Text;
}

QString vorlageTitelFehltText() {
    return QStringLiteral("Dieser Bewertungstitel existiert in der alten Zeugnismappe nicht!");
}
