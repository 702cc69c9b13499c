#pragma once
// The check dialog "Prüfung" of the spelling walk over the text-block
// library: as for the class folder, with the title of the text block that
// holds the word above its text (Label4).

#include "ui/texttools/TKPRechtDlg.h"

class TKPTBRechtDlg : public TKPRechtDlg {
    Q_OBJECT
public:
    explicit TKPTBRechtDlg(QWidget* parent = nullptr);

    void zeigen(const Rechtschreibpruefung::Fund& fund) override;
};
