#pragma once
// How grades and subject titles are printed, in both print modes.
//
// - A grade prints as its grade conversion (Zensurtext with the folder's
//   ZensurenAlsText and AbkuerzungenAusschreiben), trimmed.
// - It prints in the grades font when the folder shows grades as words or
//   the grade is a bare digit "1" to "6"; otherwise ("n. e.", free text) in
//   the text font.
// - "[kein Druck]" (any case) leaves the subject out; "/Linie/" (any case)
//   voids the grade field with a short line.
// - A subject title "var1" to "var4" (any case) stands for the pupil's
//   choice of that variable subject.

#include "core/classfolder/TKlasse.h"
#include "core/common/TSchriftMem.h"

class SettingsRecord;

namespace GradeRules {

QString printedGrade(const QString& stored, const KlassenDaten& daten);
bool isNoPrint(const QString& grade);
bool isVoidLine(const QString& grade);
TSchriftMem gradeFont(const QString& printed, const KlassenDaten& daten,
                      const SettingsRecord& settings);
// The title of subject `index` (0..19) as printed for `kind`.
QString subjectTitle(const KlassenDaten& daten, const TKindMem& kind, int index);

} // namespace GradeRules
