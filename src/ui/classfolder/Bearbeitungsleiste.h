#pragma once
// The editing row above the pupil editor (EditRow): copy, cut and paste as
// Textbausteine, taking a hyphenated word into the hyphenation list, the
// name/pronoun exchange, last half-year's text, the space gauge
// (ProgressBar1) and the character counter (Label3).
//
// The buttons only report their clicks; the window runs the commands.

#include <QWidget>

class QLabel;
class QProgressBar;
class QToolButton;

class Bearbeitungsleiste : public QWidget {
    Q_OBJECT
public:
    explicit Bearbeitungsleiste(QWidget* parent = nullptr);

    // The character counter ("120/ 830"), empty off the section pages.
    void setZaehler(const QString& text);
    // The space gauge: `position` of `maximum`; maximum 0 leaves it empty.
    void setPlatz(int maximum, int position);

    QToolButton* Kopieren = nullptr;
    QToolButton* Ausschneiden = nullptr;
    QToolButton* Einfugen = nullptr;
    QToolButton* SB_InTrennliste = nullptr;
    QToolButton* SB_ErSieName = nullptr;
    QToolButton* SB_LetztesZeugnis = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label3 = nullptr;
};
