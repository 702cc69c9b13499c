/*
 * Draws preview pages into white images. beginJob starts painting on a blank image, and newPage or
 * endJob end painting and append the finished image to m_pages, so pages() holds only completed
 * pages. Layouts get the constant A4 size, while the images are fixed pixel sizes whose resolution
 * makes point-sized fonts come out at the right pixel size. newPage and endJob return false unless
 * painting is active.
 */
#include "render/ImageCanvas.h"

#include <cmath>

namespace {
// Pixels per metre of the preview, stored in the images so fonts sized in
// points meet the right pixel size.
const int kDotsPerMeter = int(std::lround(ImageCanvas::kPixelsPerTenthMm * 10000));

// Example: 10/31 × 10000 tenths of a millimetre per metre gives 3225.8, which rounds to 3226 dots
// per metre on both axes.
QImage withResolution(QImage image) {
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}
} // namespace

// The 1×1 image carries the preview resolution, so fonts can be measured before and between jobs.
ImageCanvas::ImageCanvas()
    : m_measure(withResolution(QImage(1, 1, QImage::Format_RGB32))) {}

// Ends an active painter before m_current is destroyed under it.
ImageCanvas::~ImageCanvas() {
    endPainting();
}

QSize ImageCanvas::pageSize(Orientation orientation) const {
    return orientation == Orientation::Portrait ? kA4Portrait : kA4Portrait.transposed();
}

QRect ImageCanvas::printableArea(Orientation orientation) const {
    return QRect(QPoint(0, 0), pageSize(orientation));
}

// Uses m_orientation, which beginJob sets, so every page of a job has the same shape; landscape
// gives 1000×700.
QImage ImageCanvas::blankPage() const {
    const QSize size =
        m_orientation == Orientation::Portrait ? kPortraitPixels : kPortraitPixels.transposed();
    QImage image = withResolution(QImage(size, QImage::Format_RGB32));
    image.fill(Qt::white);
    return image;
}

// abortJob drops an unfinished page first, and clearing m_pages leaves only this job's pages in
// pages(). The title is ignored.
bool ImageCanvas::beginJob(const QString& /*title*/, Orientation orientation) {
    abortJob();
    resetPen();
    m_pages.clear();
    m_orientation = orientation;
    m_current = blankPage();
    return beginPainting(&m_current);
}

// The image is appended only after painting has ended, so the stored copy holds all of the page's
// drawing.
bool ImageCanvas::newPage() {
    if (!isActive())
        return false;
    endPainting();
    m_pages.append(m_current);
    m_current = blankPage();
    return beginPainting(&m_current);
}

// Afterwards m_current is null and painting is inactive, so further newPage or endJob calls return
// false.
bool ImageCanvas::endJob() {
    if (!isActive())
        return false;
    endPainting();
    m_pages.append(m_current);
    m_current = QImage();
    return true;
}

// Discards only the current page; finished pages stay in m_pages until the next beginJob.
void ImageCanvas::abortJob() {
    endPainting();
    m_current = QImage();
}
