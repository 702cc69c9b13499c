#pragma once
// The panel "Feld" of the form designer: the placement of the selected
// field of the directory. The use box (green "Feld &berücksichtigen" or red
// "Feld nicht &berücksichtigen"), "linker Rand" and "oberer Rand" in cm,
// "Immer wie linker &Seitenrand", the alignment and the short and long form
// with the first pupil's data as examples. Which controls a field offers
// comes from its FeldBedienung.

#include "core/classfolder/TKlasse.h"
#include "core/layout/FeldBedienung.h"
#include "core/layout/TFormularLayout.h"

#include <QGroupBox>

class Prompter;
class QCheckBox;
class QLineEdit;
class QRadioButton;

class FeldPlatzierung : public QGroupBox {
    Q_OBJECT
public:
    explicit FeldPlatzierung(Prompter& prompter, QWidget* parent = nullptr);

    // Shows the placement of field `code`; 0 empties and disables every
    // control.
    void zeigen(int code, const TFormularLayout& layout, const TKlasse& klasse);
    // Stores the values on screen into the placement of the field shown.
    // `feldText` names the field in the warning about a position beyond
    // the sheet.
    void speichern(TFormularLayout& layout, const QString& feldText);
    // The left margin of the form (0.1 mm) changed: a field that follows it
    // shows the new margin.
    void randGeaendert(qint32 rand);

signals:
    // The teacher changed a value of the placement.
    void geaendert();
    // The use box was clicked: the rules that tie fields together apply.
    void nutzungGeklickt();

private:
    void wieLinkerRandGeklickt();
    void optionenLeeren();

    Prompter& m_prompter;
    QCheckBox* CB_Beruecksichtigen = nullptr;
    QLineEdit* EditLinks = nullptr;
    QLineEdit* EditOben = nullptr;
    QCheckBox* CB_WieLinkerRand = nullptr;
    QRadioButton* RB_Links = nullptr;
    QRadioButton* RB_Zentriert = nullptr;
    QRadioButton* RB_Rechts = nullptr;
    QRadioButton* RB_Kurz = nullptr;
    QRadioButton* RB_Lang = nullptr;

    int m_code = 0;
    FeldBedienung m_bedienung;
    qint32 m_rand = 0; // the left margin of the form in 0.1 mm
    QString m_xMerker; // the x entered before following the margin
};
