#pragma once
// "Freien Text und Linien verwenden": the eight free fields of a form, each
// a one-line text in its own font (or the "Sonstige Schrift") or a straight
// line ("/Linie/"), in use or not. Works on copies; after "&Übernehmen" the
// caller takes felder() into the layout.

#include "core/layout/FreieFelderEingabe.h"

#include <QDialog>

#include <array>
#include <functional>

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFreieFelderDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFelder = TFormularLayout::kFreieFelder;

    TFreieFelderDlg(const FreieFelderEingabe::Felder& felder, const TSchriftMem& sonstigeSchrift,
                    Prompter& prompter, std::function<void(const QString&)> hilfe,
                    QWidget* parent = nullptr);

    // The fields as shown: texts, fonts of the text boxes, flags.
    FreieFelderEingabe::Felder felder() const;
    // The font of text box k (0-based).
    const TSchriftMem& schrift(int k) const { return m_schrift.at(size_t(k)); }

private:
    void Button1Click();
    void SpeedButtonClick(int k);
    void CheckBox1kClick(int k);

    std::array<QLineEdit*, kFelder> Edit{};          // Edit1..Edit8
    std::array<QCheckBox*, kFelder> CheckBox{};      // CheckBox1..CheckBox8
    std::array<QToolButton*, kFelder> SpeedButton{}; // SpeedButton1..SpeedButton8
    std::array<QCheckBox*, kFelder> CheckBox1k{};    // CheckBox11..CheckBox18
    QLabel* FontBuf = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void textChanged(int k);
    void setEditFont(int k, const TSchriftMem& schrift);

    Prompter& m_prompter;
    TSchriftMem m_sonstige;
    TSchriftMem m_standard;
    std::array<TSchriftMem, kFelder> m_schrift{};
};
