#pragma once
// The page as the report layouts see it: the printable area of the canvas.
//
// A printer can put ink only inside its printable area, and every report is
// laid out relative to that area: (0, 0) is its top-left corner, W and H are
// its width and height in whole millimetres (× 10, in 0.1 mm), y grows
// downwards. For a PDF file the printable area is the whole sheet, so the
// coordinates are those of the sheet.
//
// Some measures of the reports are given as heights above the bottom edge of
// the page (the closing block of the complete print); fromBottom() turns
// such a height into a y of this page.

#include "core/print/Canvas.h"

class PrintPage {
public:
    explicit PrintPage(Canvas& canvas);

    Canvas& canvas() { return m_canvas; }
    const Canvas& canvas() const { return m_canvas; }
    int width() const { return m_width; }   // W
    int height() const { return m_height; } // H
    int fromBottom(int heightAboveBottom) const { return m_height - heightAboveBottom; }

    enum class Align { Left, Centre, Right };

    void text(int x, int y, const QString& text, const CanvasFont& font,
              Canvas::TextAnchor anchor = Canvas::TextAnchor::Baseline);
    // Left-aligned at x, centred on x (x − width/2, the half rounded toward
    // zero) or right-aligned ending at x.
    void alignedText(Align align, int x, int y, const QString& text, const CanvasFont& font,
                     Canvas::TextAnchor anchor = Canvas::TextAnchor::Baseline);
    void pen(const CanvasPen& pen) { m_canvas.setPen(pen); }
    void line(int x1, int y1, int x2, int y2);
    void rect(const QRect& rect);
    void ellipse(const QRect& rect);

    int textWidth(const QString& text, const CanvasFont& font) const {
        return m_canvas.textWidth(text, font);
    }
    TextMetrics metrics(const CanvasFont& font) const { return m_canvas.textMetrics(font); }

private:
    Canvas& m_canvas;
    QPoint m_origin;
    int m_width = 0;
    int m_height = 0;
};
