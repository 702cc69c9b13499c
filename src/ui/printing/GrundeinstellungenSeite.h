#pragma once
// The tab "Grundeinstellungen" of the print window: the six report fonts,
// place and date, margins, line spacing and the largest section gap, the
// captions of teacher and head, and the parent signature line.
//
// The three spin boxes of margins and spacing show the values of the
// current mode (the settings' in complete print, the form layout's in form
// print); the window puts them in and takes them out.

#include "core/classfolder/TKlasse.h"
#include "core/settings/SettingsRecord.h"

#include <QWidget>

#include <array>

class Prompter;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class SchriftKnopf;

class GrundeinstellungenSeite : public QWidget {
    Q_OBJECT
public:
    explicit GrundeinstellungenSeite(Prompter& prompter, QWidget* parent = nullptr);

    // Fonts, place and date, gap, captions and parent line (not the margins).
    void zeigen(const SettingsRecord& settings, const KlassenDaten& daten);
    void speichern(SettingsRecord& settings, KlassenDaten& daten) const;

    // Margins (mm) and line spacing (0.1 mm) of the current mode.
    void abstaendeZeigen(int zeilenabstand, int links, int rechts);
    int zeilenabstand() const;
    int linkerRand() const;
    int rechterRand() const;

    // Form print has no captions, parent line, gap or heading font; the
    // subject font is offered where subjects print with their own font.
    void modusAnwenden(bool komplett, bool zensurenGezeigt, bool kurse);

    TSchriftMem schrift(PrintFont font) const;

signals:
    // The teacher changed a margin or the line spacing.
    void abstaendeGeaendert();

private:
    SchriftKnopf* knopf(PrintFont font) const;

    std::array<SchriftKnopf*, kPrintFontCount> SchriftButton{}; // by PrintFont − 1
    QLineEdit* EditOrt = nullptr;
    QLineEdit* EditDatum = nullptr;
    QSpinBox* SpinLinks = nullptr;
    QSpinBox* SpinRechts = nullptr;
    QSpinBox* SpinZeilenabstand = nullptr;
    QSpinBox* SpinAbstand = nullptr;
    QLabel* LabelAbstand = nullptr;
    QGroupBox* GB_Lehrer = nullptr;
    QRadioButton* RB_Lehrerin = nullptr;
    QRadioButton* RB_Lehrer = nullptr;
    QGroupBox* GB_Schulleiter = nullptr;
    QRadioButton* RB_Schulleiterin = nullptr;
    QRadioButton* RB_Schulleiter = nullptr;
    QCheckBox* CB_Eltern = nullptr;
    bool m_fuellt = false;
};
