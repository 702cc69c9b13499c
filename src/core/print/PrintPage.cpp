/*
 * Maps page coordinates, counted from the top left of the portrait printable area, onto the canvas
 * by adding that corner to every point.
 */
#include "core/print/PrintPage.h"

PrintPage::PrintPage(Canvas& canvas)
    : m_canvas(canvas) {
    const QRect area = canvas.printableArea(Canvas::Orientation::Portrait);
    m_origin = area.topLeft();
    // The printable size counts in whole millimetres.
    m_width = area.width() / 10 * 10;
    m_height = area.height() / 10 * 10;
}

void PrintPage::text(int x, int y, const QString& text, const CanvasFont& font,
                     Canvas::TextAnchor anchor) {
    m_canvas.drawText(m_origin.x() + x, m_origin.y() + y, text, font, anchor);
}

void PrintPage::alignedText(Align align, int x, int y, const QString& text, const CanvasFont& font,
                            Canvas::TextAnchor anchor) {
    switch (align) {
    case Align::Left:
        break;
    case Align::Centre:
        // Centred text starts half its width left of x. Right-aligned text starts a full width
        // left of x, so it ends at x.
        x -= textWidth(text, font) / 2;
        break;
    case Align::Right:
        x -= textWidth(text, font);
        break;
    }
    this->text(x, y, text, font, anchor);
}

void PrintPage::line(int x1, int y1, int x2, int y2) {
    m_canvas.drawLine(m_origin.x() + x1, m_origin.y() + y1, m_origin.x() + x2, m_origin.y() + y2);
}

void PrintPage::rect(const QRect& rect) {
    m_canvas.drawRect(rect.translated(m_origin));
}

void PrintPage::ellipse(const QRect& rect) {
    m_canvas.drawEllipse(rect.translated(m_origin));
}
