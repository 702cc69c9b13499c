#pragma once
// TFormularPrinter, the print window ("Drucken"; the main window calls it the
// Druckmanager). The teacher chooses pupils and mode, sets fonts, margins,
// line spacing and line options, types the header texts of the complete
// print and an extra text, measures pre-printed forms in the designer and
// prints: to the chosen printer, paced for the spooler, or into one PDF file.
//
// The window works on copies of the class folder, the settings record and
// the hyphenation list. It always hands folder and settings back (klasse(),
// settings()): printing raises the print counters, and place, date and the
// print settings are stored into them when the window closes.
//
// The class is split into files by concern:
//   TFormularPrinter.cpp          tabs, opening, mode switch, closing
//   TFormularPrinterDruck.cpp     the print tab: class list, print run, PDF,
//                                 exposé, printer set-up
//   TFormularPrinterDesigner.cpp  "Formular einrichten": directory, placements,
//                                 layout files, measuring-line and check print,
//                                 correction, free fields, autoformat
//   TFormularPrinterSeiten.cpp    header texts, page preview, line options,
//                                 extra text

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"
#include "core/layout/FeldVerzeichnis.h"
#include "core/layout/TFormularLayout.h"
#include "core/print/PrintProgress.h"
#include "core/settings/SettingsRecord.h"
#include "core/texttools/TTrennliste.h"

#include <QDate>
#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class Druckerzugang;
class Prompter;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QWidget;
class SchriftKnopf;
class Seitenansicht;
class Waiter;

class TFormularPrinter : public QDialog, private PrintProgress {
    Q_OBJECT
public:
    struct Environment {
        Prompter* prompter = nullptr;                    // required
        Waiter* waiter = nullptr;                        // required: pacing of the print run
        Druckerzugang* drucker = nullptr;                // required
        QString settingsDir;                             // where new layouts and texts are proposed
        std::function<void(const QString& topic)> hilfe; // opens the manual
        // "&Listen...": the documentation prints; the button is disabled
        // while nobody provides them.
        std::function<void(QWidget* parent, const TKlasse& klasse)> listen;
        QDate heute = QDate::currentDate();
    };

    // The tabs, in their order.
    enum Seite { Drucken, Grundeinstellungen, Layout, Formular, Vorschau, Linien, Zusatztext };

    TFormularPrinter(const Environment& environment, const TKlasse& klasse,
                     const SettingsRecord& settings, const TTrennliste& trennliste,
                     bool zensurenGezeigt, QWidget* parent = nullptr);
    ~TFormularPrinter() override;

    // The copies, with everything the window changed (call after it closed;
    // storeControls() takes the controls in before).
    const TKlasse& klasse() const { return m_klasse; }
    const SettingsRecord& settings() const { return m_settings; }
    const TFormularLayout& layout() const { return m_layout; }
    bool layoutGeaendert() const { return m_layoutGeaendert; }
    bool zusatztextGeaendert() const { return m_zusatztextGeaendert; }
    int feldCode() const { return m_feldCode; }
    const QList<FeldEintrag>& verzeichnis() const { return m_verzeichnis; }
    bool komplett() const;
    bool seiteSichtbar(Seite seite) const;

    // Takes every control into the settings and the class folder.
    void storeControls();
    // The closing sequence; false when a question was cancelled (the window
    // stays open).
    bool schliessen();

    // --- Print tab (TFormularPrinterDruck.cpp) ---
    void B_DruckenClick();
    void B_AbbrechenClick();
    void B_PdfClick();
    void B_ExposeClick();
    void B_DruckerClick();
    void Ruecksetzen();
    void rebuildClassList();

    // --- Designer (TFormularPrinterDesigner.cpp) ---
    void selectField(int code);
    void storePlacement();
    void showPlacement();
    void B_NeuClick();
    void B_SpeichernClick();
    void B_OeffnenClick();
    void B_MesslinienClick();
    void B_KontrolldruckClick();
    void B_KorrekturClick();
    void B_FreieFelderClick();
    void B_AutoformatClick();
    void B_AlleMarkierenClick();
    // Loads a layout file as "&Öffnen..." does, without the dialog.
    bool loadLayout(const QString& path);
    bool saveLayout(const QString& path);

    // --- Other tabs (TFormularPrinterSeiten.cpp) ---
    void B_TextNeuClick();
    void B_TextLadenClick();
    void B_TextSpeichernClick();
    // The preview image of the page preview (null while the tab is hidden).
    const QImage& vorschauBild() const { return m_vorschau; }

    // --- Widgets, by their object names ---
    QTabWidget* PageControl1 = nullptr;
    std::array<QWidget*, 7> TabSheet{};
    QFrame* Farbstreifen = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Handbuch"
    QPushButton* B_Schliessen = nullptr;

    // "Drucken"
    QListWidget* KlassenListe = nullptr;
    QRadioButton* RB_Markierte = nullptr;
    QRadioButton* RB_Alle = nullptr;
    QRadioButton* RB_Komplett = nullptr;
    QRadioButton* RB_Formular = nullptr;
    QCheckBox* CB_Probedruck = nullptr;
    QCheckBox* CB_Freigabe = nullptr;
    QCheckBox* CB_Entwertung = nullptr;
    QCheckBox* CB_Silbentrennung = nullptr;
    QCheckBox* CB_Siegel = nullptr;
    QCheckBox* CB_Zusatztext = nullptr;
    QPushButton* B_Listen = nullptr;
    QPushButton* B_Expose = nullptr;
    QPushButton* B_Drucker = nullptr;
    QPushButton* B_Drucken = nullptr;
    QPushButton* B_Abbrechen = nullptr;
    QPushButton* B_Pdf = nullptr;
    QLabel* LabelDrucker = nullptr;
    QLabel* StatusZeile = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // "Grundeinstellungen"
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

    // "Layout für Komplettdruck", by HeaderItem
    std::array<QLineEdit*, kHeaderItemCount> KopfText{};
    std::array<QLabel*, kHeaderItemCount> KopfVorschau{};
    std::array<SchriftKnopf*, kHeaderItemCount> KopfSchrift{};
    QCheckBox* CB_Leistungen = nullptr;
    QCheckBox* CB_Zensuren = nullptr;

    // "Formular einrichten"
    QListWidget* ListBoxFelder = nullptr;
    QPushButton* B_AlleMarkieren = nullptr;
    QPushButton* B_Korrektur = nullptr;
    QPushButton* B_FreieFelder = nullptr;
    QPushButton* B_Autoformat = nullptr;
    QCheckBox* CB_Beruecksichtigen = nullptr;
    QLineEdit* EditLinks = nullptr;
    QLineEdit* EditOben = nullptr;
    QCheckBox* CB_WieLinkerRand = nullptr;
    QRadioButton* RB_Links = nullptr;
    QRadioButton* RB_Zentriert = nullptr;
    QRadioButton* RB_Rechts = nullptr;
    QRadioButton* RB_Kurz = nullptr;
    QRadioButton* RB_Lang = nullptr;
    QPushButton* B_Neu = nullptr;
    QPushButton* B_Messlinien = nullptr;
    QPushButton* B_Kontrolldruck = nullptr;
    QPushButton* B_Speichern = nullptr;
    QPushButton* B_Oeffnen = nullptr;
    QLabel* LabelDatei = nullptr;
    QPlainTextEdit* MemoAnleitung = nullptr;

    // "Seitenansicht"
    Seitenansicht* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLabel* LabelVorschau = nullptr;

    // "Linienoptionen", by PrintLine; the section row shows HeadingRule in
    // complete print and FormSectionVoid in form print.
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
    enum Zeile { ZeileText, ZeileAbschnitt, ZeileZensur, ZeileKurs, ZeileFrei, kZeilen };
    std::array<Linienzeile, kZeilen> LinienZeile{};
    QCheckBox* CB_Textlinien = nullptr;

    // "Zusatztext"
    QPlainTextEdit* MemoZusatz = nullptr;
    QPushButton* B_TextNeu = nullptr;
    QPushButton* B_TextLaden = nullptr;
    QPushButton* B_TextSpeichern = nullptr;
    QLabel* LabelZusatzDatei = nullptr;
    QLabel* LabelZeichen = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // TFormularPrinter.cpp
    void buildWindow();
    QWidget* buildPrintTab();
    QWidget* buildBasicTab();
    void settingsToControls();
    void applyMode(bool komplett, bool wechsel);
    void modeToggled();
    void updateTabs();
    void updateStartButton();
    void showHelp();
    // Closes after the questions were answered.
    void schliessenOhneFrage();
    // Spacing and margins of the current mode: complete print in the
    // settings, form print in the layout.
    void spacingToSpins();
    void spinsToSpacing();

    // TFormularPrinterDruck.cpp
    void status(const QString& text) override;
    void progress(int value) override;
    void entry(int row) override;
    void lockForRun(bool running);
    void runInto(bool pdf, const QString& path);
    void probedruckToggled();
    QList<int> markedRows() const;
    // The pupil slot a class-list row stands for (kept on its item), 0 for none.
    int slotInRow(int row) const;

    // TFormularPrinterDesigner.cpp
    QWidget* buildDesignerTab();
    void rebuildDirectory();
    void currentFieldChanged(QListWidgetItem* current);
    void useBoxClicked();
    void wieLinkerRandClicked();
    void markChanged() { m_layoutGeaendert = true; }
    void showLayoutFile();
    bool askSaveLayout(const Message& question);
    bool saveLayoutAs();
    std::optional<qint32> chooseColour(const QString& title);

    // TFormularPrinterSeiten.cpp
    QWidget* buildLayoutTab();
    QWidget* buildPreviewTab();
    QWidget* buildLinesTab();
    QWidget* buildExtraTextTab();
    void headerChanged(int item);
    void showHeaderPreview(int item);
    void linesToControls();
    void controlsToLines();
    void showColour(int zeile);
    void updateLineRows();
    void enterPreview();
    void leavePreview();
    void loadExtraTextAtOpen();
    bool askSaveExtraText();
    bool saveExtraTextAs();
    void showExtraTextFile();

    Environment m_env;
    TKlasse m_klasse;
    SettingsRecord m_settings;
    TTrennliste m_trennliste;
    bool m_zensurenGezeigt = false;
    NamensFolge m_folge = NamensFolge::NachnameVorname;

    // Designer
    TFormularLayout m_layout;
    bool m_layoutGeaendert = false;
    QString m_layoutPfad;
    int m_feldCode = 0;
    QList<FeldEintrag> m_verzeichnis;
    QString m_xMerker;
    bool m_fuellt = false; // controls are being filled, not edited

    // Print run
    bool m_laeuft = false;
    bool m_abbrechen = false;
    bool m_siegelMerker = false;
    bool m_zusatzMerker = false;
    bool m_komplettGezeigt = true; // the mode whose spacing the spin boxes show

    // Line options: colours by row as shown
    std::array<qint32, kZeilen> m_farbe{};
    qint32 m_farbeMesslinien = 0xFF0000;

    // Extra text
    QString m_zusatzPfad;
    bool m_zusatztextGeaendert = false;

    QImage m_vorschau;
    bool m_geschlossen = false;
    int m_letzteSeite = Drucken;
};
