#pragma once
// The page "Zensuren-Fächerliste" of the basic-settings dialog: how grades
// are shown, the twenty subjects, and the buttons to the variable subjects
// and the courses. It reads the abbreviation setting from the dialog's copy
// of the folder.

#include "core/classfolder/EinrichtenAnnahme.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class EinrichtenFaecherSeite : public QWidget {
    Q_OBJECT
public:
    explicit EinrichtenFaecherSeite(const TKlasse& klasse, QWidget* parent = nullptr);

    // Fills the controls without running their change rules.
    void anzeigen(const EinrichtenEingaben& e);
    void sammeln(EinrichtenEingaben& e) const;
    void erstesFachFokussieren();

signals:
    void variableFaecherGewuenscht(); // "&Variable Fächer einrichten / bearbeiten..."
    void kurseGewuenscht();           // "Kurse &einrichten / bearbeiten..."

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TKlasse& m_klasse;
    QRadioButton* RadioButton2 = nullptr; // as text
    QRadioButton* RadioButton1 = nullptr; // as digits
    QCheckBox* CB_Ausschreiben = nullptr;
    std::array<QLineEdit*, kFaecher> FachEdit{}; // Edit100..Edit119
    std::array<QCheckBox*, kFaecher> FachCB{};   // CB_100..CB_119
    QPushButton* Button7 = nullptr;
    QCheckBox* CB_WahlKurs = nullptr;
    QPushButton* Button6 = nullptr;
    bool m_laedt = false;
};
