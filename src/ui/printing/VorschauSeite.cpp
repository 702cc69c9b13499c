/*
 * Shows a one-page preview of one child's report. zeigen renders the slot through CompletePrint
 * onto an ImageCanvas and keeps the first page image. It hands that image to Seitenansicht and
 * sizes the vertical scroll bar to the part that does not fit, while the bar's value drives the
 * view's offset. A label names the child and adds a warning when the budget says the text does not
 * fit. freigeben drops the image and collapses the scroll range.
 */
#include "ui/printing/VorschauSeite.h"

#include "core/print/CompletePrint.h"
#include "core/print/ReportContext.h"
#include "render/ImageCanvas.h"
#include "ui/printing/Seitenansicht.h"
#include "ui/shell/Hourglass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

VorschauSeite::VorschauSeite(QWidget* parent)
    : QWidget(parent) {
    PaintBox1 = new Seitenansicht(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // As wide as the sheet at the scale of the preview.
    PaintBox1->setFixedWidth(
        int(std::lround(Canvas::kA4Portrait.width() * ImageCanvas::kPixelsPerTenthMm)));
    PaintBox1->setMinimumHeight(200);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setSingleStep(10);
    ScrollBar1->setPageStep(100);
    // The range stays empty until an image is shown.
    ScrollBar1->setRange(0, 0);
    connect(ScrollBar1, &QScrollBar::valueChanged, PaintBox1, &Seitenansicht::setVerschiebung);
    LabelVorschau = new QLabel(this);
    LabelVorschau->setObjectName(QStringLiteral("LabelVorschau"));
    LabelVorschau->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(PaintBox1);
    row->addWidget(ScrollBar1);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelVorschau);
    layout->addLayout(row, 1);
}

void VorschauSeite::zeigen(const Druckauftrag& auftrag, const TKlasse& klasse,
                           const TTrennliste* trennliste, int slot) {
    ImageCanvas canvas;
    CompletePrint::Budget budget;
    {
        // The hourglass lives only for this block and ends once rendering is done.
        Hourglass hourglass;
        const ReportContext context{klasse, auftrag.optionen, trennliste, auftrag.zensurenGezeigt,
                                    auftrag.zusatztext.trimmed()};
        CompletePrint print(canvas, context);
        // The budget is worked out before drawing and passed to draw. It is kept even if beginJob
        // fails, so the fit warning still appears.
        budget = print.budget(slot);
        if (canvas.beginJob(PrintRun::jobTitle(true))) {
            print.draw(slot, budget);
            (void)canvas.endJob();
        }
    }
    // If no page was produced, value(0) yields a null image.
    m_bild = canvas.pages().value(0);
    PaintBox1->setBild(m_bild);
    ScrollBar1->setValue(0);
    // An image 1200 pixels high in a 400-pixel box gives the range 0..800. An image shorter than
    // the box gives 0..0, so there is nothing to scroll.
    ScrollBar1->setRange(0, std::max(0, m_bild.height() - PaintBox1->height()));
    // slot indexes the class's Kinder and must be a valid position.
    const TKindMem& kind = klasse.Kinder.at(size_t(slot));
    QString note = QStringLiteral("Seitenansicht für ") + anzeigeName(kind, auftrag.namensFolge);
    if (!budget.fits())
        note += QStringLiteral(" – Mit der gewählten Textschrift passt der Text nicht auf das "
                               "Zeugnis; so wird es nicht gedruckt.");
    LabelVorschau->setText(note);
}

void VorschauSeite::freigeben() {
    m_bild = QImage();
    PaintBox1->setBild(QImage());
    // A 0..0 range also clamps the bar's value back to 0.
    ScrollBar1->setRange(0, 0);
}
