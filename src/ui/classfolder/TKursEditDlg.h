#pragma once
// "Wahlpflichtkurse und wahlfreie Kurse einrichten": the two course
// catalogues of a class folder and their headings, one course per line.
// Works on a copy of the class part; the caller takes it back only when
// the dialog was accepted.

#include "core/classfolder/TKlasse.h"

#include <QDialog>

#include <functional>

class FilterMemo;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TKursEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit TKursEditDlg(QWidget* parent = nullptr);

    // The class part to edit; fills the controls.
    void setDaten(const KlassenDaten& daten);
    const KlassenDaten& daten() const { return m_daten; }
    // Set from showing until "Übernehmen" stored the lists.
    bool abgebrochen() const { return m_abgebrochen; }

    // Opens the manual at a topic; by default the program's help window.
    std::function<void(const QString& topic)> hilfe;

    void Button1Click();

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    FilterMemo* Memo1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    FilterMemo* Memo2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

private:
    KlassenDaten m_daten;
    bool m_abgebrochen = true;
};
