/*
 * Records canvas calls for tests. beginJob(), newPage(), endJob() and abortJob() keep m_active and
 * m_page, and every job or drawing call goes through record(), which stamps it with the current
 * page and appends it to m_calls. failsNow() counts down the failures planned by failOn() and
 * makes the matching call fail. Text is measured from one em per font, and the query helpers
 * filter the recorded list.
 */
#include "core/print/RecordingCanvas.h"

#include <QStringList>

QSize RecordingCanvas::pageSize(Orientation orientation) const {
    // Landscape is the portrait sheet transposed: 2970 × 2100.
    return orientation == Orientation::Portrait ? kA4Portrait : kA4Portrait.transposed();
}

QRect RecordingCanvas::printableArea(Orientation orientation) const {
    if (orientation == Orientation::Portrait)
        return m_printable;
    // Turned a quarter to the left: the portrait's right margin is now the top one.
    const QSize sheet = kA4Portrait;
    // Example: a portrait area at x 50, y 40, 2000 × 2900 becomes QRect(40, 2100 − 50 − 2000 = 50,
    // 2900, 2000).
    return QRect(m_printable.y(), sheet.width() - m_printable.x() - m_printable.width(),
                 m_printable.height(), m_printable.width());
}

bool RecordingCanvas::beginJob(const QString& title, Orientation orientation) {
    // An open job is aborted first, which is recorded as AbortJob. The check for a planned failure
    // comes after that abort, so a failed begin still leaves the old job aborted.
    if (m_active)
        abortJob();
    if (failsNow(Step::Begin))
        return false;
    m_active = true;
    m_page = 1;
    m_orientation = orientation;
    // Each job starts with the default pen.
    m_pen = CanvasPen();
    CanvasCall call;
    call.kind = CanvasCall::Kind::BeginJob;
    call.text = title;
    call.orientation = orientation;
    record(call);
    return true;
}

void RecordingCanvas::failOn(Step step, const Message& message, int nth) {
    // An nth below 1 counts as 1, meaning the next call.
    m_planned.append({step, qMax(1, nth), message});
}

bool RecordingCanvas::failsNow(Step step) {
    bool fails = false;
    for (qsizetype i = 0; i < m_planned.size();) {
        PlannedFailure& planned = m_planned[i];
        // Every plan for this step counts down, not only the first. Plans with nth 1 and 2 for
        // NewPage fail the next two calls, one each. If several reach zero on the same call,
        // failure() takes the message of the first in plan order and all of them are removed.
        if (planned.step == step && --planned.remaining == 0) {
            if (!fails)
                m_failure = planned.message;
            fails = true;
            m_planned.removeAt(i);
            // The index is not advanced, because removeAt() shifts the next entry into place i.
            continue;
        }
        ++i;
    }
    return fails;
}

bool RecordingCanvas::newPage() {
    if (!m_active)
        return false;
    // A failed new page leaves the page number unchanged and the job open.
    if (failsNow(Step::NewPage))
        return false;
    ++m_page;
    CanvasCall call;
    call.kind = CanvasCall::Kind::NewPage;
    record(call);
    return true;
}

bool RecordingCanvas::endJob() {
    if (!m_active)
        return false;
    // A failed end still closes the job, but no EndJob is recorded.
    if (failsNow(Step::End)) {
        m_active = false;
        m_page = 0;
        return false;
    }
    CanvasCall call;
    call.kind = CanvasCall::Kind::EndJob;
    record(call);
    m_active = false;
    m_page = 0;
    return true;
}

void RecordingCanvas::abortJob() {
    // Outside a job nothing is recorded.
    if (!m_active)
        return;
    CanvasCall call;
    call.kind = CanvasCall::Kind::AbortJob;
    record(call);
    m_active = false;
    m_page = 0;
}

int RecordingCanvas::em(const CanvasFont& font) {
    // A positive height wins over the point size. For example, a 10-point font with no height
    // gives em 40.
    return font.hoehe > 0 ? font.hoehe : 4 * font.points();
}

int RecordingCanvas::textWidth(const QString& text, const CanvasFont& font) const {
    // "Anna" in a 10-point font: 4 × 40 / 2 = 80.
    return int(text.size()) * em(font) / 2;
}

TextMetrics RecordingCanvas::textMetrics(const CanvasFont& font) const {
    // Integer division: em 40 gives ascent 30 and descent 10; em 41 also gives 30 and 10.
    return {em(font) * 3 / 4, em(font) / 4};
}

int RecordingCanvas::screenTextWidth(const QString& text, const CanvasFont& font) const {
    return int(text.size()) * em(font) / 4;
}

void RecordingCanvas::drawText(int x, int y, const QString& text, const CanvasFont& font,
                               TextAnchor anchor) {
    CanvasCall call;
    call.kind = CanvasCall::Kind::Text;
    call.x = x;
    call.y = y;
    call.text = text;
    call.font = font;
    call.anchor = anchor;
    record(call);
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2) {
    CanvasCall call;
    call.kind = CanvasCall::Kind::Line;
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.pen = m_pen;
    record(call);
}

void RecordingCanvas::drawRect(const QRect& rect) {
    CanvasCall call;
    call.kind = CanvasCall::Kind::Rect;
    call.rect = rect;
    call.pen = m_pen;
    record(call);
}

void RecordingCanvas::drawEllipse(const QRect& rect) {
    CanvasCall call;
    call.kind = CanvasCall::Kind::Ellipse;
    call.rect = rect;
    call.pen = m_pen;
    record(call);
}

void RecordingCanvas::record(CanvasCall call) {
    const bool jobCall =
        call.kind == CanvasCall::Kind::BeginJob || call.kind == CanvasCall::Kind::NewPage ||
        call.kind == CanvasCall::Kind::EndJob || call.kind == CanvasCall::Kind::AbortJob;
    // Like the real devices, nothing is drawn outside a job.
    if (!m_active && !jobCall)
        return;
    // The page stamped is the one current at recording: BeginJob gets 1, NewPage its new number,
    // EndJob and AbortJob the last page, because m_page is reset only after recording.
    call.page = m_page;
    m_calls.append(call);
}

QList<CanvasCall> RecordingCanvas::callsOf(CanvasCall::Kind kind, int page) const {
    QList<CanvasCall> result;
    for (const CanvasCall& call : m_calls) {
        // A page of 0 or less selects the calls of every page.
        if (call.kind == kind && (page <= 0 || call.page == page))
            result.append(call);
    }
    return result;
}

QStringList RecordingCanvas::textStrings(int page) const {
    QStringList result;
    for (const CanvasCall& call : texts(page))
        result << call.text;
    return result;
}

std::optional<CanvasCall> RecordingCanvas::findText(const QString& text) const {
    for (const CanvasCall& call : m_calls) {
        if (call.kind == CanvasCall::Kind::Text && call.text == text)
            return call;
    }
    return std::nullopt;
}

int RecordingCanvas::pageCount() const {
    int pages = 0;
    for (const CanvasCall& call : m_calls) {
        // Failed begins and new pages are not recorded, so they are not counted. Pages of aborted
        // jobs still count.
        if (call.kind == CanvasCall::Kind::BeginJob || call.kind == CanvasCall::Kind::NewPage)
            ++pages;
    }
    return pages;
}
