/*
 * Wraps one high-resolution QPrinter and a PrinterCanvas drawing on it, set to A4 portrait in
 * full-page mode. einrichten and druckdialog both run QPrintDialog on that same printer with file,
 * selection, page range and current page options off, so a choice made in either stays for the
 * next print. merken stores printer name and page layout in members, and zuruecksetzen puts back
 * what the last merken call stored. pdf makes a separate PdfCanvas for a file and does not touch
 * the printer.
 */
#include "ui/printing/QtDruckerzugang.h"

#include "render/PdfCanvas.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>

QtDruckerzugang::QtDruckerzugang()
    : m_printer(QPrinter::HighResolution)
    , m_canvas(m_printer) {
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setPageOrientation(QPageLayout::Portrait);
    // Full-page mode puts the painter's origin at the paper's corner rather than at the printable
    // area.
    m_printer.setFullPage(true);
}

QtDruckerzugang::~QtDruckerzugang() = default;

QString QtDruckerzugang::druckername() const {
    // For PDF output the file name stands as the printer's name; an empty name shows "Kein
    // Drucker".
    if (m_printer.outputFormat() == QPrinter::PdfFormat)
        return m_printer.outputFileName().isEmpty() ? QStringLiteral("Kein Drucker")
                                                    : m_printer.outputFileName();
    return m_printer.printerName().isEmpty() ? QStringLiteral("Kein Drucker")
                                             : m_printer.printerName();
}

bool QtDruckerzugang::einrichten(QWidget* parent) {
    // The dialog writes into the printer even when it is cancelled on some
    // platforms; the previous choice is put back then.
    const QString name = m_printer.printerName();
    const QPageLayout layout = m_printer.pageLayout();
    QPrintDialog dialog(&m_printer, parent);
    alsEinrichtung(dialog);
    // On acceptance the dialog's changes to the printer are kept as they are.
    if (dialog.exec() == QDialog::Accepted)
        return true;
    m_printer.setPrinterName(name);
    m_printer.setPageLayout(layout);
    return false;
}

void QtDruckerzugang::alsEinrichtung(QPrintDialog& dialog) {
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Qt's dialog confirms with "Drucken"; the set-up only chooses.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    }
}

void QtDruckerzugang::merken() {
    m_gemerkterName = m_printer.printerName();
    m_gemerktesLayout = m_printer.pageLayout();
}

void QtDruckerzugang::zuruecksetzen() {
    m_printer.setPrinterName(m_gemerkterName);
    m_printer.setPageLayout(m_gemerktesLayout);
}

bool QtDruckerzugang::druckdialog(QWidget* parent) {
    QPrintDialog dialog(&m_printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

// The caller owns the returned canvas; it writes to path independently of m_printer.
std::unique_ptr<Canvas> QtDruckerzugang::pdf(const QString& path) {
    return std::make_unique<PdfCanvas>(path);
}
