#pragma once
// "Autoformat Zensuren": places the subject grades of a form in two columns
// between the first grade of the left column and the last grade of the
// right column (AutoZensuren.h). Works on a copy of the layout; the caller
// takes layout() back when it was accepted.

#include "core/layout/TFormularLayout.h"

#include <QDialog>

#include <functional>

class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TAutoZensurenDlg : public QDialog {
    Q_OBJECT
public:
    TAutoZensurenDlg(const TFormularLayout& layout, const QString& fachOben,
                     const QString& fachUnten, Prompter& prompter,
                     std::function<void(const QString&)> hilfe, QWidget* parent = nullptr);

    const TFormularLayout& layout() const { return m_layout; }

private:
    void Button1Click();

    QLineEdit* Edit1 = nullptr; // upper left: left distance
    QLineEdit* Edit2 = nullptr; // upper left: top distance
    QLineEdit* Edit3 = nullptr; // lower right: left distance
    QLineEdit* Edit4 = nullptr; // lower right: top distance
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QRadioButton* RB_left = nullptr;
    QRadioButton* RB_center = nullptr;
    QRadioButton* RB_right = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    TFormularLayout m_layout;
    Prompter& m_prompter;
};
