// The main window's print command: "&Drucken..." (F4, M_Zeugnisdrucken,
// SpeedButton9) opens the print window on copies of the folder, the
// settings and the hyphenation list. The window hands folder and settings
// back (the print counters raised, place, date and print settings stored),
// and the folder is saved.

#include "ui/shell/Hauptfenster.h"

#include "core/settings/SettingsDirectory.h"
#include "ui/printing/QtDruckerzugang.h"
#include "ui/printing/TFormularPrinter.h"
#include "ui/shell/HelpWindow.h"
#include "ui/shell/Hourglass.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

void Hauptfenster::connectDrucken() {
    connect(M_Zeugnisdrucken, &QAction::triggered, this, &Hauptfenster::M_ZeugnisdruckenClick);
    connect(SpeedButton9, &QToolButton::clicked, this, &Hauptfenster::M_ZeugnisdruckenClick);
}

Druckerzugang& Hauptfenster::druckerzugang() {
    if (m_env.drucker)
        return *m_env.drucker;
    if (!m_eigeneDrucker)
        m_eigeneDrucker = std::make_shared<QtDruckerzugang>();
    return *m_eigeneDrucker;
}

void Hauptfenster::M_ZeugnisdruckenClick() {
    if (!m_sitzung.hasFolder())
        return;
    // The hourglass shows while the window is set up, not while it is open.
    std::optional<Hourglass> hourglass(std::in_place);
    StorePupil();
    TFormularPrinter::Environment environment;
    environment.prompter = m_env.prompter;
    environment.waiter = m_env.waiter;
    environment.drucker = &druckerzugang();
    environment.settingsDir = SettingsDirectory::path();
    // Help asked from the modal print window (or one of its dialogs) opens above it.
    environment.hilfe = [](const QString& topic) {
        if (QWidget* modal = QApplication::activeModalWidget())
            HelpWindow::showTopicFrom(modal, topic);
        else
            HelpWindow::open(topic);
    };
    // Grades are printed when the grade page is among the pages.
    const bool zensurenGezeigt = PageControl1->indexOf(TabSheet[8]) >= 0;
    TFormularPrinter window(environment, m_mappe.Klasse, m_settings, m_trennliste, zensurenGezeigt,
                            this);
    hourglass.reset();
    window.exec();

    // Always taken back: printing raised the counters, and the window stored
    // place, date and its settings.
    m_sitzung.druckErgebnisUebernehmen(window.klasse(), window.settings());
    Klassespeichern1Click();
}
