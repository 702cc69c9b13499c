#pragma once
// The complete print of one pupil's report on a blank A4 sheet: school
// header, pupil data, every section in use with its heading, the grade table
// and electives, place and date, signature lines, the seal circle, the
// parent's signature line, the grade legend and an extra text.
//
// Page geometry (PrintPage: y downwards from the top of the printable area,
// 0.1 mm): L and R are the side margins, P = W − L − R the text width,
// M = L + P/2 its centre, s the line spacing. The head is placed at fixed
// distances below the top edge; the closing block at fixed heights above the
// bottom edge (PrintPage::fromBottom). Section text may reach down to the
// lowest base line, 47 mm above the bottom edge (higher by the extra-text
// block).
//
// The sections share the height between head and closing block: from the
// estimated number of text lines E (EstimatedLines.h) and the number N of
// sections, the gap between sections is
//     G = round((B0 − E·s) / (N − 0.5)), at most the maximum gap,
// with B0 = 1680 − 5N, less 20 with a grade section, 40 with electives, 70
// with the "Leistungen" heading and the extra-text block's height. A gap
// below 3 mm means the text does not fit: budget() says so before anything
// is drawn, and the report is not printed.
//
// Use:
//     CompletePrint print(canvas, context);
//     const CompletePrint::Budget budget = print.budget(slot);
//     if (!budget.fits()) show(CompletePrint::refusal());
//     else { start the page; print.draw(slot, budget, progress); }

#include "core/common/Message.h"
#include "core/print/PrintPage.h"
#include "core/print/ReportContext.h"
#include "core/print/TextFitting.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

class PrintProgress;

class CompletePrint {
public:
    static constexpr int kMinGap = 30;

    // The print keeps a reference to `context`, which must outlive it; a
    // temporary context is refused.
    CompletePrint(Canvas& canvas, const ReportContext& context);
    CompletePrint(Canvas& canvas, ReportContext&& context) = delete;

    struct Budget {
        int sections = 0;       // N
        int b0 = 0;             // B0
        int estimatedLines = 0; // E
        int gap = 0;            // G
        bool fits() const { return gap >= kMinGap; }
    };
    Budget budget(int slot);
    // "Mit der von Ihnen ausgewählten Textschrift passt der Text nicht auf
    // das Zeugnis! ..." (error, with help).
    static Message refusal();

    // Draws the report of pupil `slot` onto the current page.
    void draw(int slot, const Budget& budget, PrintProgress* progress = nullptr);

    // Height of the frame around the extra text (0 without one).
    int extraTextBlockHeight() const;
    // The lowest base line allowed for section text.
    int lowestBaseLine() const;
    int textWidth() const { return m_p; }
    int leftMargin() const { return m_l; }

private:
    void drawHeader(const TKindMem& kind);
    void drawClosingBlock();
    // Each returns the y at which the next section's gap starts.
    int drawTextSection(int k, int y, const TKindMem& kind, bool laterSection);
    int drawGradeTable(int y, int slot, int gap);
    int drawDottedEntry(int x, int y, const QString& title, const QString& grade);
    void drawGrade(int x, int y, const QString& grade);
    QString dotted(const QString& title);
    void noteLowest(int y) { m_lowestPrinted = std::max(m_lowestPrinted, y); }

    PrintPage m_page;
    const ReportContext& m_context;
    TextFitter m_fitter;
    int m_l = 0;
    int m_r = 0;
    int m_p = 0;
    int m_m = 0;
    int m_s = 0;
    // The extra text as printed: its lines fitted to P − 40, empty lines
    // dropped; empty when the extra text is not printed.
    QStringList m_extraLines;
    QHash<QString, QString> m_dotted;
    int m_lowestPrinted = 0;
};
