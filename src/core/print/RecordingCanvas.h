#pragma once
// A Canvas for tests: records every job, page and drawing call with its
// arguments, and measures text with fixed metrics simple enough to compute
// expected positions by hand.
//
// Metrics, with em = 4 × the point size (a 10-point font: em 40; a font
// stored without a size counts as 10 points), or the em height in 0.1 mm of
// a font given by height:
//   textWidth       = characters × em / 2   (0.1 mm; a 10-point font: 2 mm per character)
//   ascent          = em × 3 / 4            (0.1 mm; 10 points: 30)
//   descent         = em / 4                (0.1 mm; 10 points: 10)
//   screenTextWidth = characters × em / 4   (pixels; 10 points: 10 per character)
// Every character counts the same, blanks included; the divisions round
// down. Bold, italic and the angle do not change the metrics.
//
// The sheet is A4 (2100 × 2970 portrait, 2970 × 2100 landscape) and the
// printable area the whole sheet unless setPrintableArea() says otherwise.
// Measuring calls are not recorded.

#include "core/print/Canvas.h"

#include <QList>

#include <optional>

struct CanvasCall {
    enum class Kind { BeginJob, NewPage, EndJob, AbortJob, Text, Line, Rect, Ellipse };

    Kind kind = Kind::Text;
    int page = 0;       // 1-based page of the job the call belongs to (0 outside a job)
    QString text;       // Text: the text; BeginJob: the title
    int x = 0, y = 0;   // Text: anchor point; Line: start point
    int x2 = 0, y2 = 0; // Line: end point
    QRect rect;         // Rect, Ellipse
    CanvasFont font;    // Text
    Canvas::TextAnchor anchor = Canvas::TextAnchor::Baseline; // Text
    CanvasPen pen; // Line, Rect, Ellipse: the pen in effect
    Canvas::Orientation orientation = Canvas::Orientation::Portrait; // BeginJob

    bool operator==(const CanvasCall&) const = default;
};

class RecordingCanvas : public Canvas {
public:
    QSize pageSize(Orientation orientation = Orientation::Portrait) const override;
    QRect printableArea(Orientation orientation = Orientation::Portrait) const override;

    [[nodiscard]] bool beginJob(const QString& title,
                                Orientation orientation = Orientation::Portrait) override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool endJob() override;
    void abortJob() override;
    bool isActive() const override { return m_active; }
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

    // --- for tests ---
    // The em height the metrics above use (4 × points, or the given height).
    static int em(const CanvasFont& font);

    // The printable area of a portrait sheet (landscape turns it).
    void setPrintableArea(const QRect& portraitArea) { m_printable = portraitArea; }
    // A device that fails on demand: the `nth` call from now (1 = the next
    // one) of beginJob(), newPage() or endJob() fails with `message` and is
    // not recorded. A failed beginJob() starts no job; a failed newPage()
    // leaves the job open; a failed endJob() ends the job without output.
    enum class Step { Begin, NewPage, End };
    void failOn(Step step, const Message& message, int nth = 1);
    // Makes the next beginJob() fail with `message` (a printer that refuses).
    void failNextBegin(const Message& message) { failOn(Step::Begin, message); }

    const QList<CanvasCall>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }
    // The calls of one kind, in order; with `page` > 0 only those of that page.
    QList<CanvasCall> callsOf(CanvasCall::Kind kind, int page = 0) const;
    QList<CanvasCall> texts(int page = 0) const { return callsOf(CanvasCall::Kind::Text, page); }
    QList<CanvasCall> lines(int page = 0) const { return callsOf(CanvasCall::Kind::Line, page); }
    // The texts drawn, in order.
    QStringList textStrings(int page = 0) const;
    // The first text call whose text is exactly `text`.
    std::optional<CanvasCall> findText(const QString& text) const;
    // Number of pages begun in all jobs so far.
    int pageCount() const;

private:
    void record(CanvasCall call);

    QList<CanvasCall> m_calls;
    QRect m_printable{QPoint(0, 0), kA4Portrait};
    Orientation m_orientation = Orientation::Portrait;
    CanvasPen m_pen;
    bool m_active = false;
    int m_page = 0;
    Message m_failure;
    // Whether this call of `step` is the one to fail; sets failure() if so.
    bool failsNow(Step step);

    struct PlannedFailure {
        Step step;
        int remaining;
        Message message;
    };
    QList<PlannedFailure> m_planned;
};
