#pragma once
// A Canvas on a printer of the platform's print service (CUPS). The caller
// owns the QPrinter (chosen in the printer set-up); each job is one document
// in the printer's queue. Coordinates start at the corner of the paper
// (full-page mode); printableArea() is the paper less the printer's
// smallest margins.
//
// A printer that cannot start a job (none installed, queue rejecting jobs,
// stopped or removed, output file missing) makes beginJob() fail with a
// German message, and a job the print service refused when it was handed
// over makes endJob() fail; neither is ever taken for a printed report.

#include "render/QtCanvas.h"

class QPrinter;

class PrinterCanvas : public QtCanvas {
public:
    explicit PrinterCanvas(QPrinter& printer);
    ~PrinterCanvas() override;

    QSize pageSize(Orientation orientation = Orientation::Portrait) const override;
    QRect printableArea(Orientation orientation = Orientation::Portrait) const override;

    [[nodiscard]] bool beginJob(const QString& title,
                                Orientation orientation = Orientation::Portrait) override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool endJob() override;
    void abortJob() override;

    double pixelsPerTenthMm() const override;

protected:
    const QPaintDevice* metricsDevice() const override;

private:
    QString printerLabel() const;

    QPrinter& m_printer;
    QString m_title;
};
