#pragma once
// The two options the find and the replace dialog share, as check boxes,
// and the layout of both dialogs.

#include <QString>

class QCheckBox;
class QLayout;
class QWidget;

namespace Suchoptionen {

struct Kaesten {
    QCheckBox* ganzesWort = nullptr; // "MatchWholeWord"
    QCheckBox* grossKlein = nullptr; // "MatchCase"
};

// The two check boxes, unchecked, as children of `parent`.
Kaesten erzeugen(QWidget* parent);

// The layout both dialogs share: the entry fields with the two boxes below
// them on the left, the button column on the right.
void anordnen(QWidget& dialog, QLayout* felder, const Kaesten& kaesten, QWidget* knoepfe);

} // namespace Suchoptionen
