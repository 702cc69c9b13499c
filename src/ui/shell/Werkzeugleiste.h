#pragma once
// The tool bar of the main window ("Panel1") with its speed buttons. The
// buttons carry the documented object names; the window connects them to
// its commands.

#include <QList>

class QMainWindow;
class QObject;
class QToolButton;

class Werkzeugleiste {
public:
    // Builds the tool bar on `fenster`.
    explicit Werkzeugleiste(QMainWindow& fenster);
    Werkzeugleiste(const Werkzeugleiste&) = delete;
    Werkzeugleiste& operator=(const Werkzeugleiste&) = delete;

    // The buttons whose windows come with later parts of the program.
    QList<QObject*> spaetereKnoepfe() const;

    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SB_ScriptEditor = nullptr;
    QToolButton* SB_CheckWortsatz = nullptr;
    QToolButton* SB_CheckOut = nullptr;
    QToolButton* SB_Undo = nullptr;
    QToolButton* SB_Redo = nullptr;
    QToolButton* SB_DiskBackup = nullptr;
    QToolButton* SpeedButton10 = nullptr;
};
