/*
 * Prints one page of measuring lines and their labels in the chosen colour, as one print job;
 * frage only builds the prompt shown before the colour dialog.
 */
#include "core/print/Messliniendruck.h"

#include "core/print/PrintPage.h"

namespace Messliniendruck {

namespace {
constexpr int kAbstand = 15; // labels keep 1.5 mm from their line
constexpr int kSchrifthoehe = 40;
constexpr int kRandHoehe = 300;
} // namespace

Message frage() {
    return Message::confirmation(
        QStringLiteral("Bitte opfern Sie einen Zeugnisvordruck") + kCR +
        QStringLiteral("und legen Sie diesen in den Drucker ein...") + kCR + kCR +
        QStringLiteral("Wählen Sie im folgenden Dialog die Farbe aus,") + kCR +
        QStringLiteral("in der die Orientierungslinien gedruckt werden "
                       "sollen!"));
}

std::optional<Message> drucken(Canvas& canvas, qint32 farbe) {
    if (!canvas.beginJob(kJobTitle))
        return canvas.failure();
    PrintPage page(canvas);
    // Page units are tenths of a millimetre, so cm * 100 is the position of a line cm centimetres
    // from the edge.
    const int w = page.width();
    const int h = page.height();
    page.pen(CanvasPen{2, farbe});
    page.line(0, 0, w, 0); // top edge
    page.line(w, 0, w, h); // right edge
    for (int cm : {0, 10, 20})
        page.line(cm * 100, 0, cm * 100, h);
    for (int cm : {10, 20})
        page.line(0, cm * 100, w, cm * 100);

    TSchriftMem schrift = TSchriftMem::make(QStringLiteral("Arial"), 10);
    schrift.color = farbe;
    const CanvasFont font = CanvasFont::withHeight(schrift, kSchrifthoehe);
    using Align = PrintPage::Align;
    // Top-anchored labels hang below their y, so they stay under the top edge and under each
    // horizontal line.
    const auto top = Canvas::TextAnchor::Top;
    for (int cm : {0, 10, 20}) {
        const QString label = QString::number(cm) + QStringLiteral(" cm");
        const int x = cm * 100;
        // The label goes right of its line when it ends at least 1.5 mm inside the right edge. On
        // a page 2000 wide, the "20 cm" label would start at 2015, past the edge, so it is set
        // right-aligned ending at 1985 instead.
        if (x + kAbstand + page.textWidth(label, font) <= w - kAbstand)
            page.alignedText(Align::Left, x + kAbstand, kAbstand, label, font, top);
        else
            page.alignedText(Align::Right, x - kAbstand, kAbstand, label, font, top);
    }
    for (int cm : {10, 20}) {
        page.alignedText(Align::Left, kAbstand, cm * 100 + kAbstand,
                         QString::number(cm) + QStringLiteral(" cm"), font, top);
    }
    page.alignedText(Align::Left, kAbstand, kRandHoehe, QStringLiteral("Linker Rand"), font);
    page.alignedText(Align::Right, w - kAbstand, kRandHoehe, QStringLiteral("Rechter Rand"), font);

    if (!canvas.endJob())
        return canvas.failure();
    return std::nullopt;
}

} // namespace Messliniendruck
