/*
 * Runs report jobs on a QPrinter owned by the caller. beginJob refuses when there is no real
 * destination or the CUPS queue blocks jobs, then sets full-page mode and orientation and starts
 * painting on the printer itself. newPage advances the printer, and endJob ends painting and then
 * asks CUPS whether the hand-over failed. Sizes come from the printer's current page layout
 * converted to tenths of a millimetre, and the printer's resolution sets the pixel scale, so fonts
 * are measured on the printer device. Each failure stores a German message naming the printer and
 * the job title.
 */
#include "render/PrinterCanvas.h"

#include "render/CupsQueue.h"

#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace {
// Example: 297.04 mm gives lround(2970.4) = 2970 tenths.
int tenths(double millimetres) {
    return int(std::lround(millimetres * 10));
}

QPageLayout::Orientation toQt(Canvas::Orientation orientation) {
    return orientation == Canvas::Orientation::Portrait ? QPageLayout::Portrait
                                                        : QPageLayout::Landscape;
}
} // namespace

PrinterCanvas::PrinterCanvas(QPrinter& printer)
    : m_printer(printer) {}

PrinterCanvas::~PrinterCanvas() {
    abortJob();
}

// Example: a 600 dpi printer gives 600 / 254 ≈ 2.362 pixels per 0.1 mm.
double PrinterCanvas::pixelsPerTenthMm() const {
    return m_printer.resolution() / 254.0;
}

const QPaintDevice* PrinterCanvas::metricsDevice() const {
    return &m_printer;
}

// The layout is a copy, so asking about one orientation does not change the printer's. fullRect
// ignores margins: A4 portrait gives 2100×2970.
QSize PrinterCanvas::pageSize(Orientation orientation) const {
    QPageLayout layout = m_printer.pageLayout();
    layout.setOrientation(toQt(orientation));
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    return QSize(tenths(full.width()), tenths(full.height()));
}

// Origin and size are in tenths, measured from the paper corner: a left minimum margin of 4.2 mm
// gives x = 42.
QRect PrinterCanvas::printableArea(Orientation orientation) const {
    QPageLayout layout = m_printer.pageLayout();
    layout.setOrientation(toQt(orientation));
    layout.setUnits(QPageLayout::Millimeter); // converts the margins too
    const QRectF area = layout.fullRect().marginsRemoved(layout.minimumMargins());
    return QRect(tenths(area.x()), tenths(area.y()), tenths(area.width()), tenths(area.height()));
}

// Returns ` "name"` with a leading space for splicing into messages; an empty name yields an empty
// string, so the text still reads "Der Drucker kann…".
QString PrinterCanvas::printerLabel() const {
    return m_printer.printerName().isEmpty()
               ? QString()
               : QStringLiteral(" \"") + m_printer.printerName() + QLatin1Char('"');
}

// m_title is kept for the messages of newPage and endJob.
bool PrinterCanvas::beginJob(const QString& title, Orientation orientation) {
    abortJob();
    resetPen();
    m_title = title;
    // Without any queue Qt falls back to PDF output without a file and still
    // calls the printer valid.
    const bool noPrinter =
        (m_printer.outputFormat() == QPrinter::NativeFormat && m_printer.printerName().isEmpty()) ||
        (m_printer.outputFormat() == QPrinter::PdfFormat && m_printer.outputFileName().isEmpty());
    if (noPrinter) {
        setFailure(Message::error(
            QStringLiteral("Es ist kein Drucker eingerichtet.") + kCR + kCR +
            QStringLiteral("Bitte richten Sie einen Drucker ein und wählen Sie ihn unter ") +
            QStringLiteral("\"Druckereinstellungen...\" aus.")));
        return false;
    }
    // A queue that rejects jobs, is stopped or was removed would swallow the
    // job without a word; it is refused here, before anything is drawn.
    if (m_printer.outputFormat() == QPrinter::NativeFormat) {
        // A reason is returned when the queue blocks jobs; nullopt lets the job go on. Only native
        // output is checked; PDF output to a file skips this.
        if (const std::optional<QString> reason = CupsQueue::hindernis(m_printer.printerName())) {
            setFailure(Message::error(*reason + kCR + kCR + QStringLiteral("Der Druckauftrag \"") +
                                      title +
                                      QStringLiteral("\" wurde nicht gedruckt. Bitte prüfen Sie "
                                                     "den Drucker in der Druckerverwaltung.")));
            return false;
        }
    }
    // These are set before painting begins, so they apply to this job. Full-page mode puts the
    // origin at the paper corner, as pageSize and printableArea assume.
    m_printer.setDocName(title);
    m_printer.setFullPage(true);
    m_printer.setPageOrientation(toQt(orientation));
    if (!beginPainting(&m_printer)) {
        setFailure(Message::error(
            QStringLiteral("Der Drucker") + printerLabel() +
            QStringLiteral(" kann den Druckauftrag \"") + title +
            QStringLiteral("\" nicht beginnen.") + kCR + kCR +
            QStringLiteral("Bitte prüfen Sie, ob der Drucker eingeschaltet und richtig "
                           "eingerichtet ist. Es wurde nichts gedruckt.")));
        return false;
    }
    return true;
}

bool PrinterCanvas::newPage() {
    // Short-circuits when no job runs, so the printer is not asked for a page outside a job.
    if (!isActive() || !m_printer.newPage()) {
        setFailure(Message::error(QStringLiteral("Der Drucker") + printerLabel() +
                                  QStringLiteral(" hat keine neue Seite angenommen.") + kCR +
                                  QStringLiteral("Der Druckauftrag \"") + m_title +
                                  QStringLiteral("\" ist unvollständig.")));
        return false;
    }
    return true;
}

bool PrinterCanvas::endJob() {
    // If painting is not active, endPainting is not called; an Error state catches failures the
    // print engine reported while ending.
    const bool ended = isActive() && endPainting() && m_printer.printerState() != QPrinter::Error;
    if (!ended) {
        setFailure(Message::error(QStringLiteral("Der Druckauftrag \"") + m_title +
                                  QStringLiteral("\" konnte nicht an den Drucker") +
                                  printerLabel() + QStringLiteral(" übergeben werden.")));
        return false;
    }
    // Ending the painter hands the job to CUPS, and Qt does not look at the
    // answer: a queue that refused the job is found out here.
    if (m_printer.outputFormat() == QPrinter::NativeFormat) {
        // Only native output goes to a CUPS queue, so only then is the last CUPS error looked up.
        if (const std::optional<QString> error = CupsQueue::letzterFehler()) {
            setFailure(Message::error(QStringLiteral("Der Drucker") + printerLabel() +
                                      QStringLiteral(" hat den Druckauftrag \"") + m_title +
                                      QStringLiteral("\" abgelehnt (") + *error +
                                      QStringLiteral(").") + kCR + kCR +
                                      QStringLiteral("Es wurde nichts gedruckt. Bitte prüfen Sie "
                                                     "den Drucker in der Druckerverwaltung.")));
            return false;
        }
    }
    return true;
}

// Does nothing when idle. abort comes before endPainting, so the run is cancelled instead of being
// handed to the queue.
void PrinterCanvas::abortJob() {
    if (!isActive())
        return;
    m_printer.abort();
    endPainting();
}
