#pragma once
// Editing one pupil at a time in the open class folder: the pupil shown,
// storing what the editor holds into the folder, the undo history over
// pupil snapshots, the void markers, last half-year's text, the empty-field
// search and taking a hyphenated word into the hyphenation list.
//
// The editor's controls hold the shown pupil until they are stored; every
// operation that records an undo step or reads the pupil is handed the
// pupil as the controls hold it (`ausFeldern`) and stores it first, so
// nothing typed is lost. A text box is handed in as its text and selection
// (TextState) and what comes back is put into the box.

#include "core/classfolder/LeeresFeld.h"
#include "core/textblocks/TextCommands.h"
#include "core/texttools/TUndoBuf.h"

#include <QObject>

#include <optional>

class Sitzung;

class Schuelerbearbeitung : public QObject {
    Q_OBJECT
public:
    explicit Schuelerbearbeitung(Sitzung& sitzung, QObject* parent = nullptr);

    Sitzung& sitzung() { return m_sitzung; }

    // --- The pupil shown ---
    // The shown pupil's record in the folder, nullptr when none is shown.
    const TKindMem* gezeigterSchueler() const;
    // Makes `slot` the shown pupil and gives its record; nothing for a slot
    // outside 1..40 (the shown pupil stays).
    const TKindMem* zeigen(int slot);
    // No pupil is shown (no folder, or an empty class list).
    void keinenZeigen();
    // Writes the controls into the shown pupil's record (StorePupil).
    void speichern(const TKindMem& ausFeldern);
    // The teacher typed, clicked or chose something in the shown pupil's
    // controls: the folder counts as modified (nothing without a pupil).
    void eingabe();
    // The shown pupil's section text `abschnitt` (1..8) becomes `text`.
    void setAbschnittText(int abschnitt, const QString& text);

    // --- Undo and redo ---
    // Stores the controls and records a step of the shown pupil and page.
    void schrittAufzeichnen(const TKindMem& ausFeldern);
    // Empties the history (new or opened folder, basic settings accepted).
    void undoZuruecksetzen();
    // One step back: records the present first when a step was just
    // recorded, then the step's record replaces its pupil, and its pupil and
    // page become the shown ones. The restored step, or nothing.
    std::optional<TUndoBuf> rueckgaengig(const TKindMem& ausFeldern);
    // One step forward, likewise.
    std::optional<TUndoBuf> wiederholen(const TKindMem& ausFeldern);

    // --- Void markers on the open section page ---
    // "Feld in Formular entwerten": an empty text becomes the void marker at
    // once, any other only after the question is answered Yes. Nothing when
    // nothing changed; else the box, with an undo step before and after.
    std::optional<TextState> entwerten(const TKindMem& ausFeldern, const TextState& box);
    // "Text mit Entwertungslinie abschließen": " /Linie/" at the end.
    std::optional<TextState> linieAnhaengen(const TKindMem& ausFeldern, const TextState& box);

    // --- Last half-year's text ---
    // The shown pupil's text in the template folder under the page caption
    // `seitenTitel`; nothing when the template has no such heading.
    std::optional<QString> letztesZeugnis(const QString& seitenTitel) const;

    // --- Empty-field search ---
    // Stores the controls and searches from slot 1. Found: the field. None:
    // the remembered pupil stays shown and the information is shown.
    std::optional<LeeresFeld> leeresFeldSuchen(const TKindMem& ausFeldern);

    // --- Hyphenation list ---
    // Takes the selected hyphenated word into the hyphenation list; the box
    // gets the word without hyphens. Marks the folder modified.
    std::optional<TextState> wortInTrennliste(const TextState& box);

signals:
    // The record of `slot` was changed by an operation (0: every pupil), so
    // the editor shows it again when it is the shown one.
    void schuelerGeaendert(int slot);
    // The undo history changed (recorded, undone, redone, reset).
    void undoGeaendert();

public:
    // Announces a change made by another operation group on the folder.
    void meldeAenderung(int slot) { emit schuelerGeaendert(slot); }

private:
    TKindMem* gezeigterRecord();
    void stepAnwenden(const TUndoBuf& step);

    Sitzung& m_sitzung;
};
