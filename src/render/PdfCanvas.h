#pragma once
// A Canvas that writes a PDF file: A4, the whole sheet printable (no
// margins), fonts embedded, 1200 device pixels per inch. One job is one
// file; its pages are the job's pages. The file is written atomically when
// the job ends: a failed or aborted job leaves an existing file as it was.

#include "core/common/Ausgabedatei.h"
#include "render/QtCanvas.h"

#include <QBuffer>
#include <QPdfWriter>

#include <memory>

class PdfCanvas : public QtCanvas {
public:
    static constexpr int kResolution = 1200;

    explicit PdfCanvas(const QString& path);
    ~PdfCanvas() override;

    const QString& path() const { return m_path; }

    QSize pageSize(Orientation orientation = Orientation::Portrait) const override;
    QRect printableArea(Orientation orientation = Orientation::Portrait) const override;

    [[nodiscard]] bool beginJob(const QString& title,
                                Orientation orientation = Orientation::Portrait) override;
    [[nodiscard]] bool newPage() override;
    [[nodiscard]] bool endJob() override;
    void abortJob() override;

    double pixelsPerTenthMm() const override { return kResolution / 254.0; }

protected:
    const QPaintDevice* metricsDevice() const override { return &m_measure; }

private:
    // The message of a failed job; `grund` names the cause when it is known.
    Message cannotWrite(const QString& grund = QString()) const;

    QString m_path;
    // Never painted: only measured against, so fonts are known before a job.
    QBuffer m_measureBuffer;
    QPdfWriter m_measure;
    std::unique_ptr<Ausgabedatei> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
};
