#pragma once
// The tab "Layout für Komplettdruck" of the print window: the header texts
// of the complete print ("Schule", "Schulart", "Dokumententitel",
// "Leistungen", "Zensuren"), each with its font button and a preview panel
// that shows the text in its font as it is typed. A heading that can be
// switched off is switched on by a text and off by an empty one.

#include "core/settings/SettingsRecord.h"

#include <QWidget>

#include <array>

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class SchriftKnopf;

class KomplettLayoutSeite : public QWidget {
    Q_OBJECT
public:
    explicit KomplettLayoutSeite(Prompter& prompter, QWidget* parent = nullptr);

    void zeigen(const SettingsRecord& settings);
    void speichern(SettingsRecord& settings) const;

private:
    void textGeaendert(int item);
    void vorschauZeigen(int item);

    // By HeaderItem
    std::array<QLineEdit*, kHeaderItemCount> KopfText{};
    std::array<QLabel*, kHeaderItemCount> KopfVorschau{};
    std::array<SchriftKnopf*, kHeaderItemCount> KopfSchrift{};
    QCheckBox* CB_Leistungen = nullptr;
    QCheckBox* CB_Zensuren = nullptr;
    bool m_fuellt = false;
};
