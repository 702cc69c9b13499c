#pragma once
// TFormularPrinter, the print window ("Drucken"; the main window calls it the
// Druckmanager). The teacher chooses pupils and mode, sets fonts, margins,
// line spacing and line options, types the header texts of the complete
// print and an extra text, measures pre-printed forms in the designer and
// prints: to the chosen printer, paced for the spooler, or into one PDF file.
//
// The window puts together one widget class per tab:
//   DruckSeite               "Drucken": class list, selection, mode, options, run
//   GrundeinstellungenSeite  "Grundeinstellungen": fonts, place and date, margins
//   KomplettLayoutSeite      "Layout für Komplettdruck": header texts
//   FormularDesigner         "Formular einrichten": the form designer
//   VorschauSeite            "Seitenansicht": page preview
//   LinienSeite              "Linienoptionen": line options
//   ZusatztextSeite          "Zusatztext": the extra text
// It switches the mode across the tabs, builds the print job from them
// (druckauftragFuer, as the command line does) and closes with its questions.
//
// The window works on copies of the class folder, the settings record and
// the hyphenation list. It always hands folder and settings back (klasse(),
// settings()): printing raises the print counters, and place, date and the
// print settings are stored into them when the window closes.

#include "core/layout/FeldVerzeichnis.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/Druckauftrag.h"
#include "ui/printing/DruckKopien.h"
#include "ui/printing/DruckUmgebung.h"

#include <QDialog>
#include <QImage>

class DruckSeite;
class FormularDesigner;
class GrundeinstellungenSeite;
class KomplettLayoutSeite;
class LinienSeite;
class QFrame;
class QPushButton;
class QTabWidget;
class VorschauSeite;
class ZusatztextSeite;

class TFormularPrinter : public QDialog {
    Q_OBJECT
public:
    using Environment = DruckUmgebung;

    // The tabs, in their order.
    enum Seite { Drucken, Grundeinstellungen, Layout, Formular, Vorschau, Linien, Zusatztext };

    TFormularPrinter(const Environment& environment, const TKlasse& klasse,
                     const SettingsRecord& settings, const TTrennliste& trennliste,
                     bool zensurenGezeigt, QWidget* parent = nullptr);
    ~TFormularPrinter() override;

    // The copies, with everything the window changed (call after it closed;
    // storeControls() takes the controls in before).
    const TKlasse& klasse() const { return m_kopien.klasse; }
    const SettingsRecord& settings() const { return m_kopien.settings; }
    const TFormularLayout& layout() const;
    bool layoutGeaendert() const;
    bool zusatztextGeaendert() const;
    int feldCode() const;
    const QList<FeldEintrag>& verzeichnis() const;
    bool komplett() const;
    bool seiteSichtbar(Seite seite) const;
    // The preview image of the page preview (null while the tab is hidden).
    const QImage& vorschauBild() const;

    // Selects the directory entry of `code` in the designer.
    void selectField(int code);
    // Takes every control into the settings and the class folder.
    void storeControls();
    // The print job as the tabs show it.
    Druckauftrag druckauftrag() const;
    // The closing sequence; false when a question was cancelled (the window
    // stays open).
    bool schliessen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void modusGewechselt();
    void modusAnwenden(bool komplett, bool wechsel);
    void seitenZeigen();
    void abstaendeGeaendert();
    void abstaendeZeigen();
    void abstaendeSpeichern();
    void seiteGewechselt(int index);
    void vorschauZeigen();
    void drucken(bool pdf, const QString& path);
    void expose();
    void listen();
    void sperren(bool laeuft);
    void hilfe();
    // Closes after the questions were answered.
    void schliessenOhneFrage();

    Environment m_env;
    DruckKopien m_kopien;

    QTabWidget* PageControl1 = nullptr;
    QFrame* Farbstreifen = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Handbuch"
    QPushButton* B_Schliessen = nullptr;
    DruckSeite* m_druck = nullptr;
    GrundeinstellungenSeite* m_grund = nullptr;
    KomplettLayoutSeite* m_kopf = nullptr;
    FormularDesigner* m_designer = nullptr;
    VorschauSeite* m_vorschau = nullptr;
    LinienSeite* m_linien = nullptr;
    ZusatztextSeite* m_zusatz = nullptr;

    bool m_fuellt = false;
    bool m_komplettGezeigt = true; // the mode whose spacing the spin boxes show
    bool m_geschlossen = false;
    int m_letzteSeite = Drucken;
};
