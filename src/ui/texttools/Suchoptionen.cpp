#include "ui/texttools/Suchoptionen.h"

#include <QCheckBox>

namespace Suchoptionen {

Kaesten erzeugen(QWidget* parent) {
    Kaesten kaesten;
    kaesten.ganzesWort = new QCheckBox(QStringLiteral("Nur &ganzes Wort suchen"), parent);
    kaesten.ganzesWort->setObjectName(QStringLiteral("MatchWholeWord"));
    kaesten.grossKlein = new QCheckBox(QStringLiteral("Groß-/&Kleinschreibung beachten"), parent);
    kaesten.grossKlein->setObjectName(QStringLiteral("MatchCase"));
    return kaesten;
}

} // namespace Suchoptionen
