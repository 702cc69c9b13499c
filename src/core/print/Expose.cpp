/*
 * Prints a one-page summary of a class's print settings as its own canvas job. It shows the
 * margins, line spacing and maximum gap, each print font described in five lines, and the header
 * keywords with their on/off state. Blocks are laid out in two columns, and the font grid's height
 * decides where the header grid starts. If the job cannot begin or end, the canvas's failure is
 * returned; otherwise nothing is returned.
 */
#include "core/print/Expose.h"

#include "core/print/PrintPage.h"

#include <utility>

namespace Expose {

namespace {

using Align = PrintPage::Align;

TSchriftMem exposeFont(bool bold = false) {
    return TSchriftMem::make(QStringLiteral("Arial"), 10, bold);
}

QString schuljahr(const KlassenDaten& daten) {
    // Takes the first four characters of `Schuljahr` and the two starting at index 5, joined with
    // a slash, then adds the half-year.
    return daten.Schuljahr.mid(0, 4) + QLatin1Char('/') + daten.Schuljahr.mid(5, 2) +
           (daten.ErstesHalbjahr ? QStringLiteral("  1. Halbjahr")
                                 : QStringLiteral("  2. Halbjahr"));
}

} // namespace

const QList<BenannteFarbe>& benannteFarben() {
    // The table is built once on first use and shared by every later call.
    static const QList<BenannteFarbe> farben{
        {0, QStringLiteral("schwarz")},
        {128, QStringLiteral("dunkelrot")},
        {255, QStringLiteral("rot")},
        {32768, QStringLiteral("dunkelgrün")},
        {32896, QStringLiteral("ocker")},
        {65280, QStringLiteral("grün")},
        {65535, QStringLiteral("gelb")},
        {8388608, QStringLiteral("dunkelblau")},
        {8388736, QStringLiteral("purpurrot")},
        {8421376, QStringLiteral("blaugrün")},
        {8421504, QStringLiteral("grau")},
        {12632256, QStringLiteral("hellgrau")},
        {16711680, QStringLiteral("blau")},
        {16711935, QStringLiteral("lila")},
        {16776960, QStringLiteral("aquamarin")},
        {16777215, QStringLiteral("weiß")},
    };
    return farben;
}

QString farbname(qint32 color) {
    // The lookup needs an exact value match, and a colour not in the table is named "Unbekannt".
    for (const BenannteFarbe& farbe : benannteFarben()) {
        if (farbe.wert == color)
            return farbe.name;
    }
    return QStringLiteral("Unbekannt");
}

QStringList schriftZeilen(const TSchriftMem& font) {
    QString schnitt = QStringLiteral("Standard");
    // Bold-and-italic is tested first, so a font with both flags is not reported as only bold.
    if (font.bold && font.italic)
        schnitt = QStringLiteral("Fett Kursiv");
    else if (font.bold)
        schnitt = QStringLiteral("Fett");
    else if (font.italic)
        schnitt = QStringLiteral("Kursiv  ");
    QString darstellung;
    // Both decorations can be listed together, and "Nichts aktiv" appears only when neither is
    // set.
    if (font.strikeOut)
        darstellung += QStringLiteral("Durchgestrichen   ");
    if (font.underline)
        darstellung += QStringLiteral("Unterstrichen");
    if (darstellung.isEmpty())
        darstellung = QStringLiteral("Nichts aktiv");
    return {QStringLiteral("Schriftart: ") + font.name,
            QStringLiteral("Schriftschnitt: ") + schnitt,
            QStringLiteral("Grad: ") + QString::number(font.size),
            QStringLiteral("Darstellung: ") + darstellung,
            QStringLiteral("Farbe: ") + farbname(font.color)};
}

std::optional<Message> drucken(Canvas& canvas, const SettingsRecord& settings,
                               const KlassenDaten& daten, bool zensurenGezeigt,
                               const QDate& heute) {
    // If the job cannot begin, the function returns before any page is drawn.
    if (!canvas.beginJob(kJobTitle))
        return canvas.failure();
    PrintPage page(canvas);
    const int centre = page.width() / 2;
    const CanvasFont big = CanvasFont::withHeight(exposeFont(true), 70);
    const CanvasFont small = CanvasFont::withHeight(exposeFont(), 35);
    const CanvasFont medium = CanvasFont::withHeight(exposeFont(), 45);
    const CanvasFont body = CanvasFont::withHeight(exposeFont(), 40);
    const CanvasFont heading = CanvasFont::withHeight(exposeFont(true), 40);

    page.alignedText(Align::Centre, centre, 150, QStringLiteral("Druck-Exposé"), big);
    page.alignedText(Align::Centre, centre, 195,
                     QStringLiteral("Datum: ") + heute.toString(QStringLiteral("dd.MM.yyyy")) +
                         QStringLiteral(" | Das Druck-Exposé für immer gleiches Layout | "
                                        "Klassenpilot 99"),
                     small);
    page.alignedText(Align::Centre, centre, 300,
                     QStringLiteral("Für Zeugnisse der Klasse ") + daten.Klasse +
                         QStringLiteral(" im  Schuljahr ") + schuljahr(daten),
                     medium);
    // The rule sits just below the class line at 310, with 150 left free on each side.
    page.pen(CanvasPen{2, 0});
    page.line(150, 310, page.width() - 150, 310);

    const int leftX = 200;
    const int rightX = centre + 100;
    page.text(leftX, 380, QStringLiteral("Linker Rand: %1 mm").arg(settings.leftMargin()), body);
    page.text(leftX, 425, QStringLiteral("Rechter Rand: %1 mm").arg(settings.rightMargin()), body);
    page.text(rightX, 380, QStringLiteral("Zeilenabstand: %1  1/10 mm").arg(settings.lineSpacing()),
              body);
    page.text(rightX, 425, QStringLiteral("max.Absatzabstand: %1 mm").arg(settings.maxSectionGap()),
              body);

    struct Block {
        QString title;
        QStringList lines;
    };
    QList<Block> blocks = {
        {QStringLiteral("Schrift für Name:"), schriftZeilen(settings.printFont(PrintFont::Name))},
        {QStringLiteral("Schrift für Überschriften:"),
         schriftZeilen(settings.printFont(PrintFont::Heading))},
        {QStringLiteral("Schrift für Text:"), schriftZeilen(settings.printFont(PrintFont::Text))},
        {QStringLiteral("Sonstige Schrift:"), schriftZeilen(settings.printFont(PrintFont::Other))},
    };
    // The grade fonts appear only when grades are shown, which makes 6 blocks instead of 4. That
    // changes where the header blocks start.
    if (zensurenGezeigt) {
        blocks << Block{QStringLiteral("Schrift für Fächer:"),
                        schriftZeilen(settings.printFont(PrintFont::Subjects))};
        blocks << Block{QStringLiteral("Schrift für Zensuren:"),
                        schriftZeilen(settings.printFont(PrintFont::Grades))};
    }
    // The on/off state becomes part of the line's prefix, placed ahead of the keyword's text.
    const auto onOff = [](bool on) {
        return on ? QStringLiteral("Text (ein): ") : QStringLiteral("Text (aus): ");
    };
    const QList<Block> header = {
        {QStringLiteral("Layout Schlagwort Schule:"),
         {QStringLiteral("Text: ") + settings.headerText(HeaderItem::SchoolName)}},
        {QStringLiteral("Layout Schlagwort Schulart:"),
         {QStringLiteral("Text: ") + settings.headerText(HeaderItem::SchoolType)}},
        {QStringLiteral("Layout Schlagwort Zeugnis:"),
         {QStringLiteral("Text: ") + settings.headerText(HeaderItem::Title)}},
        {QStringLiteral("Layout Schlagwort Leistungen:"),
         {onOff(settings.sectionsHeadingOn()) + settings.headerText(HeaderItem::SectionsHeading)}},
        {QStringLiteral("Layout Schlagwort Zensuren:"),
         {onOff(settings.gradesHeadingOn()) + settings.headerText(HeaderItem::GradesHeading)}},
    };

    // Two columns, each block a heading and its lines 4.5 mm apart.
    const auto drawBlocks = [&](const QList<Block>& list, int top, int rowHeight) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Even indices go left and odd ones right, so two blocks share each row. Lines start
            // 45 below the heading, one every 45, indented 50.
            const int x = i % 2 == 0 ? leftX : rightX;
            const int y = top + int(i / 2) * rowHeight;
            page.text(x, y, list.at(i).title, heading);
            for (qsizetype line = 0; line < list.at(i).lines.size(); ++line)
                page.text(x + 50, y + 45 * int(line + 1), list.at(i).lines.at(line), body);
        }
        // The rows are rounded up. With 6 blocks at top 530 and row height 320, 3 rows end at
        // 1490, so the header grid starts at 1530. With 4 blocks it ends at 1170 and the header
        // starts at 1210.
        return top + int((list.size() + 1) / 2) * rowHeight;
    };
    const int next = drawBlocks(blocks, 530, 320);
    drawBlocks(header, next + 40, 120);

    // A failure at the end of the job is returned like a failure at its start.
    if (!canvas.endJob())
        return canvas.failure();
    return std::nullopt;
}

} // namespace Expose
