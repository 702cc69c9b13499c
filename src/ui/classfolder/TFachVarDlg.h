#pragma once
// "Variable Fächer einrichten": the four groups of alternative subject names
// var1..var4, one name per line. Works on a copy of the class part; the
// caller takes it back only when the dialog was accepted.

#include "core/classfolder/TKlasse.h"

#include <QDialog>

#include <array>
#include <functional>

class FilterMemo;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TFachVarDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFachVarDlg(QWidget* parent = nullptr);

    void setDaten(const KlassenDaten& daten);
    const KlassenDaten& daten() const { return m_daten; }
    bool abgebrochen() const { return m_abgebrochen; }

    std::function<void(const QString& topic)> hilfe;

    void Button1Click();

    QTabWidget* PageControl1 = nullptr;
    std::array<FilterMemo*, kVariableGruppen> Memo{}; // Memo1..Memo4
    QPlainTextEdit* Memo5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    KlassenDaten m_daten;
    bool m_abgebrochen = true;
};
