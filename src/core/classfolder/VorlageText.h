#pragma once
// Last half-year's text: the section of the template folder (Vorlagemappe)
// whose shortened heading matches the caption of the open page, and the text
// of the same pupil in it: the pupil of the same display name, and of two or
// more such pupils the one with the same date of birth.

#include "core/classfolder/TKlasse.h"

#include <optional>

// Nothing when no section of the template has that heading (case-insensitive,
// compared in its shortened form; the last match of 1..8 wins). Otherwise the
// pupil's text there, empty when the pupil is not in the template. Where the
// dates of birth do not decide (none matches), the last pupil of that name
// is taken.
std::optional<QString> vorlageText(const TKlasse& vorlage, const QString& seitenTitel,
                                   const TKindMem& schueler, NamensFolge folge);

// Shown in the middle box for 1.5 seconds when the heading is missing.
QString vorlageTitelFehltText();
