#pragma once
// The text commands on the shown pupil's section texts: inserting a
// Textbaustein (for one pupil, or with "Durchschlagen" for several), the
// exchange of a first name and "er"/"sie", and the clipboard as
// Textbausteine. The rules of the text itself are TextCommands'; this class
// adds what the open folder needs: the undo steps before and after, the
// record and the modified flag.
//
// The clipboard itself is the window's: copy and cut give the text to put
// on it, paste is handed its text.

#include "core/textblocks/TextCommands.h"

#include <QList>

#include <optional>

class Schuelerbearbeitung;
class Sitzung;

class Texteinfuegung {
public:
    explicit Texteinfuegung(Schuelerbearbeitung& bearbeitung);

    // "&Einfügen": refuses a block of fewer than 4 characters with the
    // information message (true: refused, nothing inserted).
    bool leerenBausteinAblehnen(const QString& block);

    // Inserts `block` into the open section of the shown pupil (the box
    // `box`), with an undo step before and after. The box as it is to be
    // shown, or nothing when no section page is open.
    std::optional<TextState> einfuegen(const TKindMem& ausFeldern, const TextState& box,
                                       const QString& block, bool anhaengen);

    // "Durchschlagen": for each slot of `auswahl` in order, the shown pupil is
    // stored, the slot shown and the block inserted into its open section
    // (caret at the start of the text, as a freshly shown box has it). The
    // last pupil handled stays shown; the box of that pupil comes back.
    std::optional<TextState> durchschlagen(const TKindMem& ausFeldern, const QList<int>& auswahl,
                                           const QString& block, bool anhaengen);

    // "Er / Sie / Name ersetzen" on the selection of the open section's box.
    // Without a selection the hint is shown and nothing comes back.
    std::optional<TextState> erSieName(const TKindMem& ausFeldern, const TextState& box);

    // The clipboard text for "Kopieren" (nothing when nothing is selected):
    // the shown pupil's first name becomes "#".
    std::optional<QString> kopieren(const TextState& box) const;
    // "Ausschneiden" of a section box (`abschnitt` 1..8) or of the middle
    // box (0): the clipboard text and the box without the selection.
    CutResult ausschneiden(const TextState& box, int abschnitt);
    // "Einfügen" of the clipboard text `clip` into a section box (1..8) or
    // into the middle box (0), with an undo step before and after.
    PasteResult einfuegenAusZwischenablage(const TKindMem& ausFeldern, const TextState& box,
                                           const QString& clip, int abschnitt, int maxLength);

private:
    QString vorname() const;

    Schuelerbearbeitung& m_bearbeitung;
    Sitzung& m_sitzung;
};
