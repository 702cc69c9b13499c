#include "render/QtCanvas.h"

#include "render/FontResolver.h"
#include "render/WindowsColor.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPen>

#include <cmath>

namespace {
// Pen widths count pixels of a 600 dpi printer.
constexpr double kPenPixelsPerInch = 600.0;
constexpr double kTenthMmPerInch = 254.0;
// The screen the word wrap of the text fitting measures on.
constexpr double kScreenDpi = 96.0;

QString fontKey(const CanvasFont& font) {
    const TSchriftMem& s = font.schrift;
    return s.name + QChar(0x1F) + QString::number(font.points()) + QChar(0x1F) +
           QString::number(font.hoehe) + QChar(0x1F) + QChar(u'0' + (s.bold != 0)) +
           QChar(u'0' + (s.italic != 0)) + QChar(u'0' + (s.underline != 0)) +
           QChar(u'0' + (s.strikeOut != 0));
}
} // namespace

QtCanvas::~QtCanvas() {
    if (m_painter.isActive())
        m_painter.end();
}

const QtCanvas::ResolvedFont& QtCanvas::resolve(const CanvasFont& font) const {
    const double scale = pixelsPerTenthMm();
    if (scale != m_fontScale) {
        // Only a printer can change its resolution, and never during a job.
        m_fonts.clear();
        m_widths.clear();
        m_fontScale = scale;
    }
    const QString key = fontKey(font);
    const auto found = m_fonts.constFind(key);
    if (found != m_fonts.cend())
        return **found;

    const QPaintDevice* device = metricsDevice();
    const QString family = FontResolver::family(font.schrift.name);
    QFont base(family);
    base.setBold(font.schrift.bold != 0);
    base.setItalic(font.schrift.italic != 0);
    base.setUnderline(font.schrift.underline != 0);
    base.setStrikeOut(font.schrift.strikeOut != 0);

    // The point size that gives the em height in device pixels on a device
    // of this resolution.
    QFont printed = base;
    const double emPixels = font.emHeight() * scale;
    printed.setPointSizeF(emPixels * 72.0 / device->logicalDpiY());
    printed = QFont(printed, device);

    QFont screen = base;
    screen.setPixelSize(qMax(1, int(std::lround(font.emHeight() * kScreenDpi / kTenthMmPerInch))));

    auto resolved = std::make_shared<const ResolvedFont>(
        ResolvedFont{printed, QFontMetricsF(printed, device), QFontMetrics(screen)});
    m_fonts.insert(key, resolved);
    return *resolved;
}

QFont QtCanvas::deviceFont(const CanvasFont& font) const {
    return resolve(font).font;
}

int QtCanvas::cachedWidth(const CanvasFont& font, const QString& text, bool screen) const {
    constexpr qsizetype kMaxCachedWidths = 50000;
    const ResolvedFont& resolved = resolve(font);
    const QString key = fontKey(font) + QChar(screen ? u'S' : u'P') + text;
    const auto found = m_widths.constFind(key);
    if (found != m_widths.cend())
        return *found;
    const int width =
        screen ? resolved.screen.horizontalAdvance(text)
               : int(std::lround(resolved.metrics.horizontalAdvance(text) / pixelsPerTenthMm()));
    if (m_widths.size() >= kMaxCachedWidths)
        m_widths.clear();
    m_widths.insert(key, width);
    return width;
}

int QtCanvas::textWidth(const QString& text, const CanvasFont& font) const {
    return text.isEmpty() ? 0 : cachedWidth(font, text, false);
}

TextMetrics QtCanvas::textMetrics(const CanvasFont& font) const {
    const QFontMetricsF& metrics = resolve(font).metrics;
    const double scale = pixelsPerTenthMm();
    return {int(std::lround(metrics.ascent() / scale)),
            int(std::lround(metrics.descent() / scale))};
}

int QtCanvas::screenTextWidth(const QString& text, const CanvasFont& font) const {
    return text.isEmpty() ? 0 : cachedWidth(font, text, true);
}

void QtCanvas::drawText(int x, int y, const QString& text, const CanvasFont& font,
                        TextAnchor anchor) {
    if (!m_painter.isActive() || text.isEmpty())
        return;
    const ResolvedFont& resolved = resolve(font);
    const double scale = pixelsPerTenthMm();
    double baseline = y * scale;
    if (anchor == TextAnchor::Top)
        baseline += resolved.metrics.ascent();
    if (m_painterFont != &resolved) {
        m_painter.setFont(resolved.font);
        m_painterFont = &resolved;
    }
    if (m_painterTextColor != font.schrift.color) {
        m_painter.setPen(WindowsColor::toQColor(font.schrift.color));
        m_painterTextColor = font.schrift.color;
        m_painterPen.reset();
    }
    if (font.winkel == 0) {
        m_painter.drawText(QPointF(x * scale, baseline), text);
        return;
    }
    // Turned text: the anchor stays put and the text turns about it.
    m_painter.save();
    m_painter.translate(x * scale, y * scale);
    m_painter.rotate(-font.winkel);
    m_painter.drawText(QPointF(0, baseline - y * scale), text);
    m_painter.restore();
}

QPen QtCanvas::devicePen() const {
    const double perPenPixel = pixelsPerTenthMm() * kTenthMmPerInch / kPenPixelsPerInch;
    const double width = qMax(1.0, qMax(1, m_pen.width) * perPenPixel);
    QPen pen(WindowsColor::toQColor(m_pen.color), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void QtCanvas::usePen() {
    if (m_painterPen == m_pen)
        return;
    m_painter.setPen(devicePen());
    m_painterPen = m_pen;
    m_painterTextColor.reset();
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (!m_painter.isActive())
        return;
    const double s = pixelsPerTenthMm();
    usePen();
    m_painter.drawLine(QLineF(x1 * s, y1 * s, x2 * s, y2 * s));
}

void QtCanvas::drawRect(const QRect& rect) {
    if (!m_painter.isActive())
        return;
    const double s = pixelsPerTenthMm();
    usePen();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s));
}

void QtCanvas::drawEllipse(const QRect& rect) {
    if (!m_painter.isActive())
        return;
    const double s = pixelsPerTenthMm();
    usePen();
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(QRectF(rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s));
}

bool QtCanvas::beginPainting(QPaintDevice* device) {
    m_painterFont = nullptr;
    m_painterTextColor.reset();
    m_painterPen.reset();
    if (!m_painter.begin(device))
        return false;
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A printer keeps its paint engine from job to job, and that engine still
    // holds the pen of the last job (a coloured measuring-line print, say).
    // QPainter starts with a black pen and passes a pen on to the engine only
    // when it differs from the one it thinks is set, so the first black text
    // of the next report would come out in the old colour. A pen no drawing
    // uses makes every first pen and text colour of the job reach the device.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::NoBrush);
    return true;
}

bool QtCanvas::endPainting() {
    return m_painter.isActive() ? m_painter.end() : true;
}
