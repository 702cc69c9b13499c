#pragma once
// The class list of the basic-settings dialog (StringGrid1): one row per
// pupil, the row numbers "1.", "2.", ... in the fixed column "Nr.", then the
// columns "w/m", "Vorname", "Nachname", "Geburtsdatum" and, while the place
// of birth is used, "Geburtsort".
//
// Made to be typed without the mouse: a key typed into a cell opens it for
// editing, Enter commits the cell and reports enterGedrueckt() (the dialog
// decides where the next cell is), Tab leaves the grid. Keys are mapped as
// the class list wants them (Einrichten::klassenlistenTaste): the sex column
// turns the keys of each keyboard half into "w" or "m", the date column
// types "." for ",", "#" types the chosen character.
//
// Columns and rows count from 1 as the teacher sees them.

#include "core/classfolder/Klassenliste.h"

#include <QPointer>
#include <QTableWidget>

#include <functional>

class KlassenGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit KlassenGrid(QWidget* parent = nullptr);

    // The character "#" types (only its first character counts).
    void setZeichenQuelle(std::function<QString()> quelle) { m_zeichen = std::move(quelle); }
    QString zeichen() const { return m_zeichen ? m_zeichen() : QString(); }

    // Shows or hides the place-of-birth column; its cells keep their text.
    void setMitGeburtsort(bool mit);
    bool mitGeburtsort() const { return m_mitGeburtsort; }

    // Number of pupil rows (1..40); rows added are empty, rows removed lost.
    void setAnzahl(int anzahl);
    int anzahl() const { return rowCount(); }

    QString zelle(int spalte, int zeile) const;
    void setZelle(int spalte, int zeile, const QString& text);
    KlassenlistenZeile zeile(int zeile) const;
    void setZeile(int zeile, const KlassenlistenZeile& inhalt);
    // All rows; setZeilen also sets the number of rows.
    QList<KlassenlistenZeile> zeilen() const;
    void setZeilen(const QList<KlassenlistenZeile>& zeilen);

    Klassenliste::Zelle aktuelleZelle() const;
    void setAktuelleZelle(Klassenliste::Zelle zelle);

    // Takes the text of a cell being edited into the grid and ends editing.
    void editorAbschliessen();

    // The key handling of a cell editor (the grid's delegate calls it).
    // True when the key was handled.
    bool editorTaste(QWidget* editor, QKeyEvent* event);

signals:
    // Enter in a cell (after an edited cell was taken).
    void enterGedrueckt();
    // The current cell moved away from (spalte, zeile).
    void zelleVerlassen(int spalte, int zeile);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nummernSetzen(int von);
    void spaltenbreitenSetzen();
    QTableWidgetItem* itemFuer(int spalte, int zeile);

    std::function<QString()> m_zeichen;
    bool m_mitGeburtsort = false;
    QPointer<QWidget> m_editor;
    friend class KlassenGridDelegate;
};
