#pragma once
// The tab "Linienoptionen" of the print window: one row per kind of line
// (length, raise, gap, thickness, colour, "wie Textfarbe") and "Textlinien
// drucken". The section row edits the rule instead of a section heading in
// complete print and the voided section field in form print; which rows
// show depends on the mode and on whether grades are printed.

#include "core/settings/SettingsRecord.h"

#include <QWidget>

#include <array>

class Prompter;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class LinienSeite : public QWidget {
    Q_OBJECT
public:
    explicit LinienSeite(Prompter& prompter, QWidget* parent = nullptr);

    // The line settings of the mode `komplett` in and out.
    void zeigen(const SettingsRecord& settings, bool komplett);
    void speichern(SettingsRecord& settings, bool komplett) const;
    // The rows of the mode.
    void zeilenZeigen(bool komplett, bool zensurenGezeigt);

private:
    enum Zeile { ZeileText, ZeileAbschnitt, ZeileZensur, ZeileKurs, ZeileFrei, kZeilen };
    struct Linienzeile {
        QGroupBox* gruppe = nullptr;
        QLineEdit* laenge = nullptr; // cm
        QSpinBox* anhebung = nullptr;
        QSpinBox* abstand = nullptr;
        QSpinBox* dicke = nullptr;
        QPushButton* farbe = nullptr;
        QLabel* farbfeld = nullptr;
        QCheckBox* wieText = nullptr;
    };
    static PrintLine linie(int zeile, bool komplett);
    void farbeZeigen(int zeile);

    Prompter& m_prompter;
    std::array<Linienzeile, kZeilen> LinienZeile{};
    QCheckBox* CB_Textlinien = nullptr;
    // Colours by row as shown
    std::array<qint32, kZeilen> m_farbe{};
};
