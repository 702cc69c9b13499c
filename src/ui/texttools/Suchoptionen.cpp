/*
 * Creates the two option check boxes the find and replace dialogs share, and lays out either
 * dialog. The boxes from erzeugen are handed to anordnen, which only places what it is given.
 */
#include "ui/texttools/Suchoptionen.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace Suchoptionen {

Kaesten erzeugen(QWidget* parent) {
    Kaesten kaesten;
    kaesten.ganzesWort = new QCheckBox(QStringLiteral("Nur &ganzes Wort suchen"), parent);
    kaesten.ganzesWort->setObjectName(QStringLiteral("MatchWholeWord"));
    kaesten.grossKlein = new QCheckBox(QStringLiteral("Groß-/&Kleinschreibung beachten"), parent);
    kaesten.grossKlein->setObjectName(QStringLiteral("MatchCase"));
    return kaesten;
}

void anordnen(QWidget& dialog, QLayout* felder, const Kaesten& kaesten, QWidget* knoepfe) {
    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addWidget(kaesten.ganzesWort);
    links->addWidget(kaesten.grossKlein);
    // The stretch keeps the fields and boxes at the top of the left column.
    links->addStretch();
    auto* layout = new QHBoxLayout(&dialog);
    // Stretch factor 1 gives the left column all extra width, so the button column keeps its size.
    layout->addLayout(links, 1);
    layout->addWidget(knoepfe);
}

} // namespace Suchoptionen
