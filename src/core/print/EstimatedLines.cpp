/*
 * Estimates a pupil's report length in text lines by walking every active section once. A section
 * with the grade heading counts its printed subjects, and its elective courses when the folder
 * supports them, using `columnLines` on titles gathered through `printedSubjects` and
 * `printedElectives`. Every other section wraps its trimmed text in the fitter at the trial width
 * and adds its extra heading, void and ruled lines.
 */
#include "core/print/EstimatedLines.h"

#include "core/print/GradeRules.h"
#include "core/print/TextFitting.h"

#include <algorithm>

namespace {

// A course is printed only when the pupil takes it (Gewaehlt); a name left
// in the slot of a course not taken prints nothing.
bool takes(const TWFPZensurenMem& course) {
    // A course not chosen prints nothing, whatever name is left in its slot.
    if (course.Gewaehlt == 0)
        return false;
    // The name is trimmed first, so a blank name or one made only of spaces is not counted.
    const QString name = course.Kurs.trimmed();
    return !name.isEmpty() && !GradeRules::isVoidLine(name);
}

// 1.5 per one-line title, 2.5 per two-line title, each product rounded down.
int columnLines(const QStringList& titles) {
    // A backslash in a title marks a two-line title. For example, 3 one-line titles and 1 two-line
    // title give 3·3/2 = 4 plus 1·5/2 = 2, so 6 lines. Integer division rounds each product down.
    int single = 0;
    int twoLine = 0;
    for (const QString& title : titles)
        (title.contains(QLatin1Char('\\')) ? twoLine : single) += 1;
    return single * 3 / 2 + twoLine * 5 / 2;
}

} // namespace

GradeColumns printedSubjects(const ReportContext& context, int slot) {
    GradeColumns columns;
    const KlassenDaten& daten = context.daten();
    const TKindMem& kind = context.klasse.Kinder.at(size_t(slot));
    // A subject is skipped when it is inactive or when its printed grade is the no-print value.
    // The first ten indices go into the left column and the rest into the right one.
    for (int n = 0; n < kFaecher; ++n) {
        if (!daten.Faecher.at(size_t(n)).FachAktiv)
            continue;
        if (GradeRules::isNoPrint(GradeRules::printedGrade(kind.Zensuren.at(size_t(n)), daten)))
            continue;
        (n < 10 ? columns.left : columns.right).append(n);
    }
    return columns;
}

ElectiveColumns printedElectives(const ReportContext& context, int slot) {
    ElectiveColumns columns;
    const TKindMem& kind = context.klasse.Kinder.at(size_t(slot));
    // Both elective lists are filled in the same loop, so each keeps its courses in index order.
    for (int n = 0; n < kKurseJeSchueler; ++n) {
        if (takes(kind.Wahlpflicht.at(size_t(n))))
            columns.wahlpflicht.append(n);
        if (takes(kind.Wahlfrei.at(size_t(n))))
            columns.wahlfrei.append(n);
    }
    return columns;
}

int estimatedLines(const ReportContext& context, int slot, TextFitter& fitter) {
    const KlassenDaten& daten = context.daten();
    const TKindMem& kind = context.klasse.Kinder.at(size_t(slot));
    const bool voidLines = context.option(PrintOption::VoidLines);
    const bool ruled = context.settings.printTextLines();
    int lines = 0;
    for (int k = 0; k < kAbschnitte; ++k) {
        if (!daten.AbschnittAktiv.at(size_t(k)))
            continue;
        const QString& heading = daten.Ueberschrift.at(size_t(k));
        // The grade section counts subjects rather than wrapped text, and `continue` keeps it away
        // from the text and ruled-line counts below.
        if (istZensurenUeberschrift(heading)) {
            const GradeColumns columns = printedSubjects(context, slot);
            QStringList left;
            QStringList right;
            for (int n : columns.left)
                left << GradeRules::subjectTitle(daten, kind, n);
            for (int n : columns.right)
                right << GradeRules::subjectTitle(daten, kind, n);
            // The columns stand side by side, so only the longer one takes height.
            lines += std::max(columnLines(left), columnLines(right));
            if (context.settings.gradesHeadingOn())
                lines += 2;
            // Electives are counted only when the folder supports courses, and their two columns
            // are also counted by the longer one.
            if (daten.KurseUnterstuetzen) {
                const ElectiveColumns electives = printedElectives(context, slot);
                QStringList wahlpflicht;
                QStringList wahlfrei;
                for (int n : electives.wahlpflicht)
                    wahlpflicht << kind.Wahlpflicht.at(size_t(n)).Kurs.trimmed();
                for (int n : electives.wahlfrei)
                    wahlfrei << kind.Wahlfrei.at(size_t(n)).Kurs.trimmed();
                lines += std::max(columnLines(wahlpflicht), columnLines(wahlfrei));
            }
            continue;
        }
        const QString text = kind.Abschnitte.at(size_t(k)).Text.trimmed();
        // The wrap uses the fixed trial width and not the page's text width, so the estimate is
        // the same whatever the margins are.
        lines += int(fitter.wrapOf(text).wrap(kEstimateTrialWidth).size());
        // A two-line heading adds its line even when the text is empty, so the void line is added
        // only for a one-line heading.
        if (heading.contains(QLatin1Char('\\')))
            lines += 1;
        else if (text.isEmpty() && voidLines)
            lines += 1;
        if (ruled)
            lines += 1;
    }
    return lines;
}
