#pragma once
// The column of block buttons beside the middle box: "Ent&fernen"
// (Button5), "&Neu" (BitBtn3), "In &Liste" (B_InListe), "&Ändern" (Button6),
// "&Einfügen" (BitBtn1), and the invisible toggle SB_ImmerAnhangen (the next
// insertion goes to the end of the text). The window connects the buttons
// to its commands.

#include <QWidget>

class QPushButton;
class QToolButton;

class BausteinKnoepfe : public QWidget {
    Q_OBJECT
public:
    explicit BausteinKnoepfe(QWidget* parent = nullptr);

    // The two arrangements around 610 pixels of window height: in a tall
    // window "&Einfügen" shows its caption under the icon.
    void anordnen(bool hoch, bool sehrHoch);

    QPushButton* Button5 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* B_InListe = nullptr;
    QPushButton* Button6 = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QToolButton* SB_ImmerAnhangen = nullptr;
};
