#pragma once
// The page "Klassenliste" of the basic-settings dialog: up to 40 pupils in
// the grid, their count, birthplace and month display, the character of the
// "#" key and the list's font. Removing a pupil changes the dialog's copy of
// the folder, which the page is given.

#include "core/classfolder/EinrichtenAnnahme.h"

#include <QFont>
#include <QWidget>

class KlassenGrid;
class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class EinrichtenKlassenlisteSeite : public QWidget {
    Q_OBJECT
public:
    EinrichtenKlassenlisteSeite(Prompter& prompter, TKlasse& klasse, QWidget* parent = nullptr);

    void anzeigen(const EinrichtenEingaben& e);
    void sammeln(EinrichtenEingaben& e) const;
    // The rows as stored after accepting; the count may drop.
    void zeilenZeigen(const QList<KlassenlistenZeile>& zeilen);

    // The character list of the "#" key with `zeichen` chosen.
    void zeichenAnzeigen(const QStringList& auswahl, const QString& zeichen);
    QString zeichen() const;
    void setListenSchrift(const QFont& schrift);
    QFont listenSchrift() const;

    int anzahl() const;
    // Ends an edit in the grid so its text counts.
    void editorAbschliessen();
    void zelleWaehlen(int spalte, int zeile);
    void gridFokussieren();
    // Sets the lowest count the class list may be lowered to.
    void niedrigsteAnzahlSetzen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StringGrid1Enter();
    void datumNormalisieren(int zeile);
    void Button1Click(); // remove the pupil of the selected row
    void BitBtn2Click(); // font of the class list

    Prompter& m_prompter;
    TKlasse& m_klasse;
    KlassenGrid* StringGrid1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* m_anzahlFeld = nullptr; // the text part of SpinEdit1
    QPushButton* Button1 = nullptr;
    QCheckBox* CB_GebOrt = nullptr;
    QCheckBox* CB_TextMonat = nullptr;
    QComboBox* ComboZeichen = nullptr;
    QPushButton* BitBtn2 = nullptr;
    bool m_laedt = false;
};
