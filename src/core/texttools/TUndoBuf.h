#pragma once
// One undo step: the pupil slot, the page that was open and a full copy of
// that pupil's record. The copy shares the storage of its texts with the
// live record until one of them changes, so a step costs little.

#include "core/classfolder/TKlasse.h"

struct TUndoBuf {
    qint32 Schueler = 0; // pupil slot 1..40
    // 1..8: section pages, 9: grades page, 10: courses page, 0: none active
    qint32 Seite = 0;
    TKindMem Kind;

    bool operator==(const TUndoBuf&) const = default;
};
