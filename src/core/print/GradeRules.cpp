/*
 * Turns a stored grade into its printed text, picks the font it prints in, and resolves a variable
 * subject title to the pupil's choice.
 */
#include "core/print/GradeRules.h"

#include "core/common/AsciiCase.h"
#include "core/common/Zensurtext.h"
#include "core/settings/SettingsRecord.h"

namespace GradeRules {

QString printedGrade(const QString& stored, const KlassenDaten& daten) {
    return Zensurtext(stored, daten.ZensurenAlsText != 0, daten.AbkuerzungenAusschreiben != 0)
        .trimmed();
}

bool isNoPrint(const QString& grade) {
    return AsciiCase::equal(grade.trimmed(), kKeinDruckMarker);
}

bool isVoidLine(const QString& grade) {
    return AsciiCase::equal(grade.trimmed(), kLinieMarker);
}

TSchriftMem gradeFont(const QString& printed, const KlassenDaten& daten,
                      const SettingsRecord& settings) {
    // Only a single character from 1 to 6 counts as a digit grade: "2" uses the grades font, while
    // "2-" or "10" use the text font unless the folder shows grades as words.
    const bool digit = printed.size() == 1 && printed.at(0) >= QLatin1Char('1') &&
                       printed.at(0) <= QLatin1Char('6');
    return settings.printFont(daten.ZensurenAlsText != 0 || digit ? PrintFont::Grades
                                                                  : PrintFont::Text);
}

QString subjectTitle(const KlassenDaten& daten, const TKindMem& kind, int index) {
    const QString& title = daten.Faecher.at(size_t(index)).FachName;
    // A title "VAR2" (trimmed, ASCII case ignored) returns the pupil's variant at index 1. A title
    // that matches no group is returned untrimmed.
    for (int group = 0; group < kVariableGruppen; ++group) {
        if (AsciiCase::equal(title.trimmed(), QStringLiteral("var%1").arg(group + 1)))
            return kind.Varianten.at(size_t(group));
    }
    return title;
}

} // namespace GradeRules
