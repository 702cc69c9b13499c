#pragma once
// The entries of the class list in the main window. Each entry carries the
// pupil slot it stands for, so selecting it always finds its own pupil, also
// when two pupils share first and last name. Such pupils are told apart in
// the list by their date of birth ("Berg, Anna (12.03.2016)"), and where that
// is the same (or missing) too, by a running number in slot order
// ("Berg, Anna (Nr. 2)"). All other pupils are listed by their display name.

#include "core/classfolder/TKlasse.h"

#include <QList>
#include <QString>

struct KlassenlistenEintrag {
    QString text;
    int slot = 0;

    bool operator==(const KlassenlistenEintrag&) const = default;
};

// The pupils of the folder (TKlasse::schuelerSlots) as the class list shows
// them, in German dictionary order.
QList<KlassenlistenEintrag> klassenlistenEintraege(const TKlasse& klasse, NamensFolge folge);
