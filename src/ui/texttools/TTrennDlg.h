#pragma once
// TTrennDlg, "Wörterbuch": edits a copy of the hyphenation list on its page
// "Silbentrennung beim Drucken" and a copy of the spelling word list on its
// page "Rechtschreibung" (WoerterbuchSeite). The caller takes liste() and
// woerterbuch() back only when the dialog was accepted with "&Übernehmen";
// "&Abbrechen" and the close box discard every change.

#include "core/texttools/TrennlistenBearbeitung.h"
#include "core/texttools/Woerterbuch.h"

#include <QDialog>

class Prompter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class WoerterbuchSeite;

class TTrennDlg : public QDialog {
    Q_OBJECT
public:
    // `startSeite`: the page shown last time (0 = the first).
    TTrennDlg(const TTrennliste& liste, Prompter& prompter, int startSeite = 0,
              QWidget* parent = nullptr);

    const TTrennliste& liste() const { return m_bearbeitung.liste(); }
    // The spelling word list of the page "Rechtschreibung".
    void setWoerterbuch(const Woerterbuch& woerterbuch);
    const Woerterbuch& woerterbuch() const;
    // The page "Rechtschreibung" can be used (off when the file could not be read).
    void setWoerterbuchBearbeitbar(bool bearbeitbar);
    // The page shown when the dialog closed, for the next opening.
    int seite() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void B_NeuClick();
    void B_InListeClick();
    void B_EntfernenClick();
    void B_ListeLoschenClick();
    void CB_MultiClick();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;          // "Silbentrennung beim Drucken"
    WoerterbuchSeite* TabSheet2 = nullptr; // "Rechtschreibung"
    QListWidget* ListBox1 = nullptr;
    QLabel* Label3 = nullptr; // "Trennwortliste (N Einträge)"
    QLabel* Label4 = nullptr; // the plain word of Edit2
    QLineEdit* Edit2 = nullptr;
    QPushButton* B_Neu = nullptr;
    QPushButton* B_InListe = nullptr;
    QPushButton* B_Entfernen = nullptr;
    QPushButton* B_ListeLoschen = nullptr;
    QCheckBox* CB_Multi = nullptr;
    QPushButton* B_Uebernehmen = nullptr;
    QPushButton* B_Abbrechen = nullptr;
    QPushButton* B_Hilfe = nullptr;

    // Fills the list box again; `zeile` is selected (clamped to the list).
    void fuellen(int zeile);
    void zeileGewaehlt(QListWidgetItem* item);
    void setzeMehrfachauswahl(bool an);
    bool ja(const Message& frage);

    TrennlistenBearbeitung m_bearbeitung;
    Prompter& m_prompter;
    bool m_fuellen = false;
};
