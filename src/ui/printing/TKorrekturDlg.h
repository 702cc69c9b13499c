#pragma once
// "Korrektur aller Felder": shifts the fields marked in the designer's
// directory by one distance in one direction (Korrektur.h). Works on a copy
// of the layout; the caller takes layout() back after it closes ("&Abbrechen"
// leaves the copy as it was).

#include "core/layout/TFormularLayout.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TKorrekturDlg : public QDialog {
    Q_OBJECT
public:
    TKorrekturDlg(const TFormularLayout& layout, std::function<void(const QString&)> hilfe,
                  QWidget* parent = nullptr);

    const TFormularLayout& layout() const { return m_layout; }

private:
    void ButtonVerschiebenClick();

    QLineEdit* Edit1 = nullptr;
    QRadioButton* RB_Oben = nullptr;
    QRadioButton* RB_Rechts = nullptr;
    QRadioButton* RB_Links = nullptr;
    QRadioButton* RB_Unten = nullptr;
    QPushButton* B_Verschieben = nullptr;
    QPushButton* B_Abbrechen = nullptr;
    QPushButton* BitBtn1 = nullptr;

    TFormularLayout m_layout;
};
