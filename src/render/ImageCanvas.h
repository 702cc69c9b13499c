#pragma once
// A Canvas that draws the page preview: every page an image of 700 × 1000
// pixels (1000 × 700 in landscape) at 10/31 pixel per 0.1 mm (one pixel is
// 0.31 mm), white, the A4 sheet in its top-left part. The whole sheet is
// the printable area.

#include "render/QtCanvas.h"

#include <QImage>
#include <QList>

class ImageCanvas : public QtCanvas {
public:
    static constexpr double kPixelsPerTenthMm = 10.0 / 31.0;
    static constexpr QSize kPortraitPixels{700, 1000};

    ImageCanvas();
    ~ImageCanvas() override;

    // The pages drawn; a page is added when it is finished (newPage, endJob).
    const QList<QImage>& pages() const { return m_pages; }

    QSize pageSize(Orientation orientation = Orientation::Portrait) const override;
    QRect printableArea(Orientation orientation = Orientation::Portrait) const override;

    [[nodiscard]] bool beginJob(const QString& title,
                                Orientation orientation = Orientation::Portrait) override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool endJob() override;
    void abortJob() override;

    double pixelsPerTenthMm() const override { return kPixelsPerTenthMm; }

protected:
    const QPaintDevice* metricsDevice() const override { return &m_measure; }

private:
    QImage blankPage() const;

    QImage m_measure;
    QImage m_current;
    QList<QImage> m_pages;
    Orientation m_orientation = Orientation::Portrait;
};
