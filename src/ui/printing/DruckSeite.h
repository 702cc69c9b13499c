#pragma once
// The tab "Drucken" of the print window: the class list with its print
// counters, the selection and the mode, the print options, the buttons that
// start a run, a PDF file, the exposé, the documentation prints and the
// printer set-up, and the status line and progress bar of a run.
//
// The tab shows the run (PrintProgress) and locks itself while it goes; the
// window gathers the print job from all tabs and starts it.

#include "core/print/PrintProgress.h"
#include "ui/printing/DruckKopien.h"
#include "ui/printing/DruckUmgebung.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class DruckSeite : public QWidget, public PrintProgress {
    Q_OBJECT
public:
    DruckSeite(const DruckUmgebung& umgebung, DruckKopien& kopien, QWidget* parent = nullptr);

    // Every control from the settings; the mode without its switch.
    void zeigen();
    // The selection, the mode and the options into the settings.
    void speichern();

    bool komplett() const;
    bool zusatztextAn() const;
    // Form print has no seal circle and no extra text: the choices of the
    // complete print are put aside (`wechsel`: the teacher switched) and
    // come back with it.
    void modusAnwenden(bool komplett, bool wechsel);

    // The class list anew from the folder; marks stay with their pupils.
    void klassenlisteAufbauen();
    // The marked rows of the class list, top to bottom.
    QList<int> markierteZeilen() const;
    // The pupil slot a row stands for, 0 for none.
    int slotInZeile(int row) const;

    // A run: locks every control that could start a second one or change a
    // setting, and shows "Druck abbrechen" instead of the start button.
    void sperren(bool laeuft);
    bool laeuft() const { return m_laeuft; }
    // "Druck abbrechen" was pressed during the run.
    bool abgebrochen() const { return m_abbrechen; }
    void abbrechen();
    // After a run: status and progress cleared, the counters shown.
    void laufBeendet();

    // PrintProgress
    void status(const QString& text) override;
    void progress(int value) override;
    void entry(int row) override;

signals:
    void modusGewechselt();
    void zusatztextUmgeschaltet();
    void druckenGewuenscht();
    void pdfGewuenscht(const QString& path);
    void exposeGewuenscht();
    void listenGewuenscht();

private:
    void ruecksetzen();
    void probedruckUmgeschaltet();
    void startknopfAktualisieren();
    void pdfWaehlen();
    void druckerEinrichten();
    void druckerZeigen();

    const DruckUmgebung& m_env;
    DruckKopien& m_kopien;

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

    bool m_laeuft = false;
    bool m_abbrechen = false;
    bool m_siegelMerker = false;
    bool m_zusatzMerker = false;
};
