/*
 * Builds the main window's top tool bar and fills it with twelve speed buttons made by
 * schnellknopf, each from an object name, an icon key and a tip. The buttons are then added in
 * groups split by separators. They are kept as public members so the window can connect them to
 * its commands. spaetereKnoepfe hands back three of them as plain objects. The class holds only
 * pointers: the tool bar is parented to the window, and the bar takes ownership of each widget
 * added to it.
 */
#include "ui/shell/Werkzeugleiste.h"

#include "ui/shell/Schnellknopf.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

Werkzeugleiste::Werkzeugleiste(QMainWindow& fenster) {
    // Parenting to the window means the bar lives as long as the window, not as long as this
    // object.
    auto* toolBar = new QToolBar(QStringLiteral("Werkzeugleiste"), &fenster);
    toolBar->setObjectName(QStringLiteral("Panel1"));
    // Fixed in place, not floatable, and with its toggle action disabled, the bar can be neither
    // moved, detached nor hidden through the window's context menu.
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->toggleViewAction()->setEnabled(false);
    // Added to the top area, so the bar sits above the central widget.
    fenster.addToolBar(Qt::TopToolBarArea, toolBar);

    // The keys named in the tips, such as F2 and F4, are only text here; this code binds no
    // shortcut to any button.
    SpeedButton1 = schnellknopf(toolBar, "SpeedButton1", QStringLiteral("new"),
                                QStringLiteral("Neue Zeugnismappe anlegen"));
    SpeedButton3 = schnellknopf(toolBar, "SpeedButton3", QStringLiteral("open"),
                                QStringLiteral("Zeugnismappe öffnen"));
    SpeedButton4 = schnellknopf(toolBar, "SpeedButton4", QStringLiteral("save"),
                                QStringLiteral("Zeugnismappe speichern (F2)"));
    SpeedButton9 = schnellknopf(toolBar, "SpeedButton9", QStringLiteral("print"),
                                QStringLiteral("Zeugnisse drucken (F4)"));
    SB_Undo = schnellknopf(toolBar, "SB_Undo", QStringLiteral("undo"),
                           QStringLiteral("Rückgängig (Strg+Z)"));
    SB_Redo = schnellknopf(toolBar, "SB_Redo", QStringLiteral("redo"),
                           QStringLiteral("Widerrufen (Umschalt+Strg+Z)"));
    SpeedButton5 = schnellknopf(toolBar, "SpeedButton5", QStringLiteral("klasse"),
                                QStringLiteral("Zeugnismappe Grundeinstellungen (F5)"));
    SB_ScriptEditor = schnellknopf(toolBar, "SB_ScriptEditor", QStringLiteral("options"),
                                   QStringLiteral("Optionen (F6)"));
    SB_CheckWortsatz = schnellknopf(toolBar, "SB_CheckWortsatz", QStringLiteral("check"),
                                    QStringLiteral("Format und Rechtschreibung überprüfen (F9)"));
    SB_CheckOut = schnellknopf(toolBar, "SB_CheckOut", QStringLiteral("scripteditor"),
                               QStringLiteral("Zeugnismappe im ScriptEditor bearbeiten"));
    SB_DiskBackup = schnellknopf(toolBar, "SB_DiskBackup", QStringLiteral("backup"),
                                 QStringLiteral("Sicherheitskopie der Zeugnismappe anlegen"));
    SpeedButton10 = schnellknopf(toolBar, "SpeedButton10", QStringLiteral("help"),
                                 QStringLiteral("Hilfe und Handbuch"));

    // The order of addWidget calls sets the order on the bar: new, open and save, then print, undo
    // and redo, the folder tools, backup, and help, with a separator between groups.
    toolBar->addWidget(SpeedButton1);
    toolBar->addWidget(SpeedButton3);
    toolBar->addWidget(SpeedButton4);
    toolBar->addSeparator();
    toolBar->addWidget(SpeedButton9);
    toolBar->addSeparator();
    toolBar->addWidget(SB_Undo);
    toolBar->addWidget(SB_Redo);
    toolBar->addSeparator();
    toolBar->addWidget(SpeedButton5);
    toolBar->addWidget(SB_ScriptEditor);
    toolBar->addWidget(SB_CheckWortsatz);
    toolBar->addWidget(SB_CheckOut);
    toolBar->addSeparator();
    toolBar->addWidget(SB_DiskBackup);
    toolBar->addSeparator();
    toolBar->addWidget(SpeedButton10);
}

QList<QObject*> Werkzeugleiste::spaetereKnoepfe() const {
    // Returns the three stored pointers as QObject, so a caller can treat them like any other
    // object without knowing the tool button type.
    return {SB_ScriptEditor, SB_CheckOut, SB_DiskBackup};
}
