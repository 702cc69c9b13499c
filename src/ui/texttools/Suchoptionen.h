#pragma once
// The two options the find and the replace dialog share, as check boxes.

#include <QString>

class QCheckBox;
class QWidget;

namespace Suchoptionen {

struct Kaesten {
    QCheckBox* ganzesWort = nullptr; // "MatchWholeWord"
    QCheckBox* grossKlein = nullptr; // "MatchCase"
};

// The two check boxes, unchecked, as children of `parent`.
Kaesten erzeugen(QWidget* parent);

} // namespace Suchoptionen
