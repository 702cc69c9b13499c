#pragma once
// The printers of the platform's print service through Qt Print Support:
// one QPrinter for the window's lifetime, A4 portrait, set up with the Qt
// print dialog.

#include "ui/printing/Druckerzugang.h"

#include "render/PrinterCanvas.h"

#include <QPageLayout>
#include <QPrinter>

class QPrintDialog;

class QtDruckerzugang : public Druckerzugang {
public:
    QtDruckerzugang();
    ~QtDruckerzugang() override;

    Canvas& drucker() override { return m_canvas; }
    QString druckername() const override;
    bool einrichten(QWidget* parent) override;
    void merken() override;
    void zuruecksetzen() override;
    bool druckdialog(QWidget* parent) override;
    std::unique_ptr<Canvas> pdf(const QString& path) override;

    // Makes a print dialog the printer set-up: titled "Drucker einrichten",
    // choosing printer and paper only, its confirm button "OK" (it prints
    // nothing).
    static void alsEinrichtung(QPrintDialog& dialog);

private:
    QPrinter m_printer;
    PrinterCanvas m_canvas;
    QString m_gemerkterName;
    QPageLayout m_gemerktesLayout;
};
