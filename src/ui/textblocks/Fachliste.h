#pragma once
// The section list panel below the list of all blocks: the buttons
// "&Kopie in Liste" (SB_InFachListe) and SB_AusFachListe above ListBox3, the
// blocks listed for the shown page.

#include <QWidget>

class QListWidget;
class QToolButton;

class Fachliste : public QWidget {
    Q_OBJECT
public:
    explicit Fachliste(QWidget* parent = nullptr);

    // The panel as wide as the block lists; the caption of SB_InFachListe
    // shortens with the width.
    void setBreite(int breite);

    QToolButton* SB_InFachListe = nullptr;
    QToolButton* SB_AusFachListe = nullptr;
    QListWidget* ListBox3 = nullptr;
};
