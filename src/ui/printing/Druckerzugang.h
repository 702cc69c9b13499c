#pragma once
// Where the print window prints: the printer chosen in the printer set-up
// (at first the system's default printer), the print dialog before a single
// print, and PDF files. QtDruckerzugang uses Qt Print Support (CUPS); tests
// hand in canvases that record what is drawn.

#include "core/print/Canvas.h"

#include <QString>

#include <memory>

class QWidget;

class Druckerzugang {
public:
    virtual ~Druckerzugang() = default;

    // The canvas of the chosen printer.
    virtual Canvas& drucker() = 0;
    // A name for the chosen printer to show ("PDF", "Kein Drucker").
    virtual QString druckername() const = 0;
    // The printer set-up dialog (printer, paper); false when cancelled,
    // and then the previous choice stays.
    virtual bool einrichten(QWidget* parent) = 0;
    // Remembers the current choice of printer and paper, and puts the
    // remembered one back (a set-up cancelled after a too small paper).
    virtual void merken() = 0;
    virtual void zuruecksetzen() = 0;
    // The print dialog before a single print; false when cancelled.
    virtual bool druckdialog(QWidget* parent) = 0;
    // A canvas that writes the PDF file `path`.
    virtual std::unique_ptr<Canvas> pdf(const QString& path) = 0;
};
