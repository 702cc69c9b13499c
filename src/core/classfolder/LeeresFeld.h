#pragma once
// The search for the first empty field of a folder ("Nach leeren Feldern
// suchen"): pupils in slot order, sections in slot order, every defined grade
// subject of the "Zensuren" section. Courses are never examined, empty
// courses are allowed.

#include "core/classfolder/TKlasse.h"

#include <optional>

struct LeeresFeld {
    int slot = 0;       // pupil slot 1..40
    int seite = 0;      // 1..8 a section page, 9 the grades page
    int zensurSlot = 0; // the empty grade subject 1..20 on the grades page, else 0
    bool operator==(const LeeresFeld&) const = default;
};

// The first empty field, or nothing when every text and grade is filled.
// A section text counts as empty when it is empty after trimming; a grade
// when its text is empty, or when it is a variant subject ("var1".."var4")
// and the pupil has not chosen that variant.
std::optional<LeeresFeld> ersteLeeresFeld(const TKlasse& klasse);

// The information shown when nothing was found.
QString keinLeeresFeldText(bool kurseUnterstuetzen);
