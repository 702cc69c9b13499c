#pragma once
// Canvas: the drawing surface of every print (reports in form and complete
// print, the exposé, measuring-line and check prints, documentation prints,
// the page preview). The print code is written against this interface only;
// src/render implements it with QPainter (PrinterCanvas, PdfCanvas,
// ImageCanvas; they need a QGuiApplication, the offscreen platform serves
// headless runs), and RecordingCanvas records the calls for tests.
//
// Units and coordinates
// - All lengths are integers in tenths of a millimetre (0.1 mm).
// - (0, 0) is the top-left corner of the sheet; x grows to the right, y grows
//   DOWNWARDS. A point 25 mm below the top edge has y = 250. (The
//   implementations map this to their device; no caller ever flips y.)
// - printableArea() tells where the device can actually put ink, in the same
//   coordinates; prints laid out relative to the printable area add its
//   top-left corner. For PDF files and the preview it is the whole sheet.
//   The placements of a form layout are sheet coordinates too, so a form
//   measured once prints in the same place on every printer.
//
// Jobs and pages
//   if (!canvas.beginJob("Zeugnisse drucken...")) show(canvas.failure());
//   ... draw page 1 ...
//   if (!canvas.newPage()) ...           // ends page 1, starts page 2
//   ... draw page 2 ...
//   if (!canvas.endJob()) show(canvas.failure());   // or abortJob()
// beginJob() starts the first page. Orientation is chosen per job. Drawing
// outside a job does nothing. Every failure (no printer, printer refused the
// job, PDF file cannot be written) makes the call return false and leaves a
// German message in failure(); a failed job is never reported as printed.
// Measuring (textWidth, textMetrics, screenTextWidth) works at any time,
// inside or outside a job, and gives the same numbers in both.
//
// Text
// - drawText() draws one line of text in a CanvasFont (a TSchriftMem,
//   optionally at a height in 0.1 mm and turned by an angle), in the font's
//   colour. With TextAnchor::Baseline (the default) y is the base line; with
//   TextAnchor::Top y is the top of the text cell, i.e. the base line lies
//   textMetrics(font).ascent lower. x is where the text starts; alignment
//   (centred, right-aligned) is the caller's arithmetic with textWidth().
// - textWidth() is the advance width of the text in 0.1 mm, rounded to the
//   nearest unit: what drawText() covers on the device, to within rounding.
// - textMetrics() gives ascent and descent of the font in 0.1 mm; the text
//   height (line cell) is ascent + descent.
// - screenTextWidth() is the width in screen pixels (96 per inch) of the text
//   in the same font shown on the screen, for the word wrap of the text
//   fitting, which breaks lines as an edit box on the screen does and then
//   checks each line against the printer with textWidth().
// - The Qt canvases cache every font and every measured width, so asking
//   for the width of the same line again is cheap. A face that is not
//   installed is printed in a close installed one (Arial in Liberation Sans,
//   Times New Roman in Liberation Serif, others in DejaVu); measuring and
//   drawing always agree on the face used.
//
// Lines and shapes
// - setPen() sets width and colour of lines, rectangle and ellipse outlines;
//   beginJob() resets it to CanvasPen() (1 pixel, black).
//   The width is in printer pixels of a 600 dpi printer (1 = 1/600 inch,
//   "1 = dünn, 5 = fett"); widths below 1 count as 1. Colours are Windows RGB
//   values 0x00BBGGRR as stored in the settings (blue = 0xFF0000).
// - drawLine() draws from (x1, y1) to (x2, y2) with flat ends, so a line
//   from x to x + length is exactly `length` long.
// - drawRect() and drawEllipse() draw outlines (nothing is filled) of the
//   rectangle x..x+width, y..y+height, or the ellipse inside it.

#include "core/common/Message.h"
#include "core/print/CanvasFont.h"

#include <QRect>
#include <QSize>
#include <QString>

struct CanvasPen {
    int width = 1;    // printer pixels (1/600 inch)
    qint32 color = 0; // Windows RGB 0x00BBGGRR
    bool operator==(const CanvasPen&) const = default;
};

struct TextMetrics {
    int ascent = 0;  // 0.1 mm above the base line
    int descent = 0; // 0.1 mm below the base line
    int height() const { return ascent + descent; }
    bool operator==(const TextMetrics&) const = default;
};

class Canvas {
public:
    enum class Orientation { Portrait, Landscape };
    enum class TextAnchor { Baseline, Top };

    // The A4 sheet in 0.1 mm.
    static constexpr QSize kA4Portrait{2100, 2970};

    virtual ~Canvas() = default;

    // The sheet and its printable area in 0.1 mm for an orientation.
    virtual QSize pageSize(Orientation orientation = Orientation::Portrait) const = 0;
    virtual QRect printableArea(Orientation orientation = Orientation::Portrait) const = 0;

    // Starts a job (one document of the printer queue or the PDF file) with
    // its first page. `title` is the document name the print queue shows.
    [[nodiscard]] virtual bool beginJob(const QString& title,
                                        Orientation orientation = Orientation::Portrait) = 0;
    // Ends the current page and starts the next one.
    [[nodiscard]] virtual bool newPage() = 0;
    // Ends the job; the document goes to the printer or the file is written.
    [[nodiscard]] virtual bool endJob() = 0;
    // Ends the job without output (nothing reaches the printer or the file).
    virtual void abortJob() = 0;
    // True between beginJob() and endJob()/abortJob().
    virtual bool isActive() const = 0;
    // Why the last beginJob/newPage/endJob failed, in German for the teacher.
    virtual Message failure() const = 0;

    virtual int textWidth(const QString& text, const CanvasFont& font) const = 0;
    virtual TextMetrics textMetrics(const CanvasFont& font) const = 0;
    virtual int screenTextWidth(const QString& text, const CanvasFont& font) const = 0;

    virtual void drawText(int x, int y, const QString& text, const CanvasFont& font,
                          TextAnchor anchor = TextAnchor::Baseline) = 0;
    virtual void setPen(const CanvasPen& pen) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(const QRect& rect) = 0;
    virtual void drawEllipse(const QRect& rect) = 0;
};
