/*
 * Finds the basic-settings dialog's controls by object name so that tests can drive them.
 * EinrichtenKontrollen builds the per-section and per-subject arrays by generating numbered names.
 * EinrichtenUi adds the single named controls on top of those arrays. ui(d) looks all of them up
 * again on each call.
 */
#pragma once
// The controls of the basic-settings dialog, found by their object names as
// the teacher's keyboard and the help know them.

#include "ui/classfolder/KlassenGrid.h"
#include "ui/classfolder/TEinrichtenDlg.h"
#include "ui/support/Kontrolle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <array>

// The numbered controls: one check box and heading edit for each section, and one check box and
// name edit for each subject.
struct EinrichtenKontrollen {
    explicit EinrichtenKontrollen(const TEinrichtenDlg& d) {
        for (int k = 0; k < kAbschnitte; ++k) {
            // Object names count from 1 while the array index counts from 0: index 0 is
            // "CheckBox1" and "Edit1".
            const QByteArray n = QByteArray::number(k + 1);
            CheckBox[size_t(k)] = kontrolle<QCheckBox>(d, ("CheckBox" + n).constData());
            Edit[size_t(k)] = kontrolle<QLineEdit>(d, ("Edit" + n).constData());
        }
        for (int f = 0; f < kFaecher; ++f) {
            // Subject controls are numbered from 100: subject 0 is "CB_100" and "Edit100".
            const QByteArray n = QByteArray::number(100 + f);
            FachCB[size_t(f)] = kontrolle<QCheckBox>(d, ("CB_" + n).constData());
            FachEdit[size_t(f)] = kontrolle<QLineEdit>(d, ("Edit" + n).constData());
        }
    }

    // The arrays start out as null pointers until the constructor fills them.
    std::array<QCheckBox*, kAbschnitte> CheckBox{};
    std::array<QLineEdit*, kAbschnitte> Edit{};
    std::array<QCheckBox*, kFaecher> FachCB{};
    std::array<QLineEdit*, kFaecher> FachEdit{};
};

// One control of the dialog: ui(d).Button4 and the like.
struct EinrichtenUi : EinrichtenKontrollen {
    // The members are initialised in declaration order; each one is a separate lookup of a control
    // in the dialog.
    explicit EinrichtenUi(const TEinrichtenDlg& d)
        : EinrichtenKontrollen(d)
        , PageControl1(kontrolle<QTabWidget>(d, "PageControl1"))
        , TabSheet1(kontrolle<QWidget>(d, "TabSheet1"))
        , TabSheet2(kontrolle<QWidget>(d, "TabSheet2"))
        , TabSheet3(kontrolle<QWidget>(d, "TabSheet3"))
        , GroupBox1(kontrolle<QWidget>(d, "GroupBox1"))
        , Edit11(kontrolle<QLineEdit>(d, "Edit11"))
        , UpDown1(kontrolle<QSpinBox>(d, "UpDown1"))
        , LabelJahr(kontrolle<QLabel>(d, "LabelJahr"))
        , RadioButton1(kontrolle<QRadioButton>(d, "RadioButton1"))
        , RadioButton2(kontrolle<QRadioButton>(d, "RadioButton2"))
        , RadioButton3(kontrolle<QRadioButton>(d, "RadioButton3"))
        , RadioButton4(kontrolle<QRadioButton>(d, "RadioButton4"))
        , Memo1(kontrolle<QPlainTextEdit>(d, "Memo1"))
        , CB_Ausschreiben(kontrolle<QCheckBox>(d, "CB_Ausschreiben"))
        , CB_WahlKurs(kontrolle<QCheckBox>(d, "CB_WahlKurs"))
        , StringGrid1(kontrolle<KlassenGrid>(d, "StringGrid1"))
        , SpinEdit1(kontrolle<QSpinBox>(d, "SpinEdit1"))
        , CB_GebOrt(kontrolle<QCheckBox>(d, "CB_GebOrt"))
        , CB_TextMonat(kontrolle<QCheckBox>(d, "CB_TextMonat"))
        , ComboZeichen(kontrolle<QComboBox>(d, "ComboZeichen"))
        , Button1(kontrolle<QPushButton>(d, "Button1"))
        , Button2(kontrolle<QPushButton>(d, "Button2"))
        , Button3(kontrolle<QPushButton>(d, "Button3"))
        , Button4(kontrolle<QPushButton>(d, "Button4"))
        , Button5(kontrolle<QPushButton>(d, "Button5"))
        , Button6(kontrolle<QPushButton>(d, "Button6"))
        , Button7(kontrolle<QPushButton>(d, "Button7"))
        , BitBtn1(kontrolle<QPushButton>(d, "BitBtn1"))
        , BitBtn2(kontrolle<QPushButton>(d, "BitBtn2")) {}

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* GroupBox1;
    QLineEdit* Edit11;
    QSpinBox* UpDown1;
    QLabel* LabelJahr;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QPlainTextEdit* Memo1;
    QCheckBox* CB_Ausschreiben;
    QCheckBox* CB_WahlKurs;
    KlassenGrid* StringGrid1;
    QSpinBox* SpinEdit1;
    QCheckBox* CB_GebOrt;
    QCheckBox* CB_TextMonat;
    QComboBox* ComboZeichen;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};

// Returns a new set of lookups each time, so ui(d) used inside a lambda always searches the dialog
// passed in.
inline EinrichtenUi ui(const TEinrichtenDlg& d) {
    return EinrichtenUi(d);
}
