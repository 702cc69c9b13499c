#pragma once
// The page "Allgemein" of the basic-settings dialog: the eight section
// headings with their boxes, the class name, the school year and the
// half-year.

#include "core/classfolder/EinrichtenAnnahme.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class EinrichtenAllgemeinSeite : public QWidget {
    Q_OBJECT
public:
    explicit EinrichtenAllgemeinSeite(QWidget* parent = nullptr);

    // Fills the controls without running their change rules.
    void anzeigen(const EinrichtenEingaben& e);
    void sammeln(EinrichtenEingaben& e) const;
    // The boxes and headings as they stand, for the grades rule.
    std::array<bool, kAbschnitte> aktiv() const;
    std::array<QString, kAbschnitte> ueberschriften() const;

    // A new folder: the template button is offered.
    void setNeueMappe(bool neu);
    void setKlasse(const QString& klasse);
    void ersteUeberschriftFokussieren();
    void klasseFokussieren();

signals:
    // A heading or a section box changed (the grades page may come or go).
    void abschnitteGeaendert();
    void reihenfolgeGewuenscht(); // "&Reihenfolge ändern..."
    void vorlageGewuenscht();     // "Zeugnismappe als &Vorlage..."

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* GroupBox1 = nullptr;
    std::array<QCheckBox*, kAbschnitte> CheckBox{}; // CheckBox1..CheckBox8
    std::array<QLineEdit*, kAbschnitte> Edit{};     // Edit1..Edit8
    QLineEdit* Edit11 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLabel* LabelJahr = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button2 = nullptr;
    bool m_laedt = false;
};
