#pragma once
// The estimated number of text lines of a pupil's complete-print report,
// from which the vertical budget gives the gap between sections.
//
// For every section in use:
// - a text section counts the lines of its trimmed text wrapped at a trial
//   width of 500 screen pixels in the text font, plus 1 if its heading holds
//   a backslash (two heading lines), else plus 1 if the text is empty and
//   void lines are on; plus 1 with ruled text lines;
// - the grade table counts per column 1.5 per subject with a one-line title
//   and 2.5 per subject with a two-line title (each product rounded down),
//   takes the larger column, adds 2 for its heading, and, when the folder
//   uses electives, the same count for the two elective columns.
// Subjects whose grade is "[kein Druck]" and courses named "/Linie/" are not
// printed and so not counted.

#include "core/print/ReportContext.h"

class TextFitter;

inline constexpr int kEstimateTrialWidth = 500;

// `fitter` measures in the text font.
int estimatedLines(const ReportContext& context, int slot, TextFitter& fitter);

// The two columns of the grade table: subjects 1..10 left, 11..20 right;
// for each column the printed subjects (index 0..19) in order.
struct GradeColumns {
    QList<int> left;
    QList<int> right;
};
GradeColumns printedSubjects(const ReportContext& context, int slot);

// The electives printed in the complete print: the courses the pupil takes
// that are not named "/Linie/".
struct ElectiveColumns {
    QList<int> wahlpflicht; // index 0..3
    QList<int> wahlfrei;
    bool isEmpty() const { return wahlpflicht.isEmpty() && wahlfrei.isEmpty(); }
};
ElectiveColumns printedElectives(const ReportContext& context, int slot);
