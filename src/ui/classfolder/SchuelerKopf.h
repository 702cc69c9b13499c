#pragma once
// The head above the middle box (GroupBox1): the shown pupil's display name
// (Label1) and the line "( w / date / place )" (Label2).

#include "core/classfolder/TKlasse.h"

#include <QGroupBox>

class QLabel;

class SchuelerKopf : public QGroupBox {
    Q_OBJECT
public:
    explicit SchuelerKopf(QWidget* parent = nullptr);

    void zeigen(const TKindMem& kind, NamensFolge folge, bool geburtsortVerwenden);
    void leeren();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
};
