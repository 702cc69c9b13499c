#pragma once
// The form print of one pupil's report: only the variable data, each item at
// the placement the form layout gives it (x from the left edge, y the base
// line below the top edge, both relative to the printable area as every
// print is; see PrintPage).
//
// A field is printed only when its placement is in use, with each alignment
// flag that is set (left from x, centred on x, right-aligned ending at x).
// The layout passed in must have its derived placements applied
// (TFormularLayout::withDerivedPlacements): the print run does that once.
//
// Section texts are fitted to the room right of their x up to the form's
// right margin: the first line against the x of the first-line placement,
// the rest against the x of the continuation placement, every further line
// one line spacing of the form lower.

#include "core/layout/TFormularLayout.h"
#include "core/print/PrintPage.h"
#include "core/print/ReportContext.h"
#include "core/print/TextFitting.h"

class FormPrint {
public:
    // The print keeps references to `context` and `layout`, which must
    // outlive it; temporaries are refused.
    FormPrint(Canvas& canvas, const ReportContext& context, const TFormularLayout& layout);
    FormPrint(Canvas& canvas, ReportContext&& context, const TFormularLayout& layout) = delete;
    FormPrint(Canvas& canvas, const ReportContext& context, TFormularLayout&& layout) = delete;
    FormPrint(Canvas& canvas, ReportContext&& context, TFormularLayout&& layout) = delete;

    // Draws the form fields of pupil `slot` onto the current page.
    void draw(int slot);

private:
    void field(int code, const QString& text, const CanvasFont& font);
    void placed(const TFeldPos& pos, const QString& text, const CanvasFont& font);
    void placed(const TFeldPos& pos, int y, const QString& text, const CanvasFont& font);
    void drawSection(int k, const TKindMem& kind);
    void drawGrade(const TFeldPos& pos, const QString& grade);
    void voidByAlignment(const TFeldPos& pos, const LineStyle& style, int gapFromStart);

    PrintPage m_page;
    const ReportContext& m_context;
    const TFormularLayout& m_layout;
    TextFitter m_fitter;
    int m_rightEdge = 0;
};
