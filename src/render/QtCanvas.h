#pragma once
// The Canvas drawn with a QPainter. Subclasses choose the device (printer,
// PDF file, preview image) and run its jobs and pages; this class maps the
// canvas's tenths of a millimetre to device pixels and draws and measures.
//
// Text is drawn with the font at its real size in device pixels on an
// untransformed painter, and measured with QFontMetricsF against a device of
// the same resolution, so the width measured is the width printed (a font
// scaled down into 0.1 mm units would come out narrower on paper). Every
// font is resolved once per canvas (family, size, metrics) and reused for
// every page.

#include "core/print/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <memory>
#include <optional>

class QPaintDevice;

class QtCanvas : public Canvas {
public:
    ~QtCanvas() override;

    bool isActive() const override { return m_painter.isActive(); }
    Message failure() const override { return m_failure; }

    int textWidth(const QString& text, const CanvasFont& font) const override;
    TextMetrics textMetrics(const CanvasFont& font) const override;
    int screenTextWidth(const QString& text, const CanvasFont& font) const override;

    void drawText(int x, int y, const QString& text, const CanvasFont& font,
                  TextAnchor anchor = TextAnchor::Baseline) override;
    void setPen(const CanvasPen& pen) override { m_pen = pen; }
    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(const QRect& rect) override;
    void drawEllipse(const QRect& rect) override;

    // Device pixels per 0.1 mm.
    virtual double pixelsPerTenthMm() const = 0;
    // The QFont drawn for `font` (family resolved, size in device pixels).
    QFont deviceFont(const CanvasFont& font) const;

protected:
    QtCanvas() = default;

    // A device with the resolution of the one drawn on; fonts are measured
    // against it, inside and outside a job.
    virtual const QPaintDevice* metricsDevice() const = 0;

    // Starts and ends the painter on the device of the current page.
    bool beginPainting(QPaintDevice* device);
    bool endPainting();
    QPainter& painter() { return m_painter; }
    void setFailure(const Message& message) { m_failure = message; }
    // Every job starts with a black pen of one pixel.
    void resetPen() { m_pen = CanvasPen(); }

private:
    struct ResolvedFont {
        QFont font;
        QFontMetricsF metrics;
        QFontMetrics screen;
    };
    const ResolvedFont& resolve(const CanvasFont& font) const;
    QPen devicePen() const;
    void usePen(); // the line pen, set on the painter only when it changed

    // Measured widths by font and text; the text fitting measures the same
    // lines again and again. Cleared when it grows large.
    int cachedWidth(const CanvasFont& font, const QString& text, bool screen) const;

    mutable QHash<QString, std::shared_ptr<const ResolvedFont>> m_fonts;
    mutable QHash<QString, int> m_widths;
    mutable double m_fontScale = 0;
    QPainter m_painter;
    CanvasPen m_pen;
    // What the painter holds now, so unchanged state is not set again.
    const ResolvedFont* m_painterFont = nullptr;
    std::optional<qint32> m_painterTextColor;
    std::optional<CanvasPen> m_painterPen;
    Message m_failure;
};
