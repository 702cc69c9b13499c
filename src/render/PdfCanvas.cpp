/*
 * Writes each job to one PDF file through an Ausgabedatei, which beginJob opens and endJob either
 * commits (abschliessen) or discards (verwerfen). A QPdfWriter is made per job and paints into
 * that file, while a second writer on an in-memory buffer, at the same resolution, is used only
 * for measuring fonts. Every failure stores a German message through setFailure, with the file's
 * own reason when one is known. At the end, painting is ended and the writer released before the
 * file is committed.
 */
#include "render/PdfCanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>

// m_measureBuffer is declared before m_measure, so the buffer exists when the measuring writer is
// built on it.
PdfCanvas::PdfCanvas(const QString& path)
    : m_path(path)
    , m_measure(&m_measureBuffer) {
    m_measure.setResolution(kResolution);
}

// Aborting discards an open file, so a canvas destroyed mid-job commits nothing.
PdfCanvas::~PdfCanvas() {
    abortJob();
}

QSize PdfCanvas::pageSize(Orientation orientation) const {
    return orientation == Orientation::Portrait ? kA4Portrait : kA4Portrait.transposed();
}

QRect PdfCanvas::printableArea(Orientation orientation) const {
    return QRect(QPoint(0, 0), pageSize(orientation));
}

// An empty `grund` gives the generic text: no medium, write-protected or full.
Message PdfCanvas::cannotWrite(const QString& grund) const {
    return Message::error(QStringLiteral("Die Datei \"") + m_path +
                          QStringLiteral("\" kann nicht erzeugt werden !") + kCR +
                          (grund.isEmpty() ? QStringLiteral("Kein Datenträger, Datenträger "
                                                            "schreibgeschützt oder voll...")
                                           : grund));
}

bool PdfCanvas::beginJob(const QString& title, Orientation orientation) {
    abortJob();
    resetPen();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_file = std::make_unique<Ausgabedatei>(m_path);
    // Only when the cause is KeineGewoehnlicheDatei is the file's own reason passed on; any other
    // cause gets the generic text.
    if (m_path.isEmpty() || !m_file->oeffnen()) {
        const QString grund = m_file->ursache() == Ausgabedatei::Ursache::KeineGewoehnlicheDatei
                                  ? m_file->grund()
                                  : QString();
        m_file.reset();
        setFailure(cannotWrite(grund));
        return false;
    }
    // The writer writes into the opened file device, not to m_path, so its output reaches the path
    // only through abschliessen.
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setResolution(kResolution);
    m_writer->setTitle(title);
    m_writer->setCreator(QStringLiteral("Klassenpilot"));
    // Zero margins make the whole sheet the page, matching printableArea.
    m_writer->setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4),
        orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF(0, 0, 0, 0)));
    // abortJob discards the file that was already opened.
    if (!beginPainting(m_writer.get())) {
        abortJob();
        setFailure(cannotWrite());
        return false;
    }
    return true;
}

bool PdfCanvas::newPage() {
    // With no job m_writer is null; the isActive check comes first, so it is not dereferenced.
    if (!isActive() || !m_writer->newPage()) {
        setFailure(cannotWrite());
        return false;
    }
    return true;
}

bool PdfCanvas::endJob() {
    if (!isActive()) {
        setFailure(cannotWrite());
        return false;
    }
    // Painting is ended and the writer released before the commit, so nothing still writes into
    // the file when it is committed.
    const bool painted = endPainting();
    m_writer.reset();
    // The file remembers the first failed write; abschliessen() reports it.
    const bool committed = painted && m_file->abschliessen();
    // The reason is read before m_file is released, since the message needs it.
    const QString grund = m_file->grund();
    if (!committed)
        m_file->verwerfen();
    m_file.reset();
    if (!committed)
        setFailure(cannotWrite(grund));
    return committed;
}

// Works with no job running: the pointers are simply reset and there is no file to discard.
void PdfCanvas::abortJob() {
    if (isActive())
        endPainting();
    m_writer.reset();
    if (m_file) {
        m_file->verwerfen();
        m_file.reset();
    }
}
