#pragma once
// Changing the order of the assessment sections and of the grade subjects
// of a folder without losing anything written: every move carries the
// pupils' texts or grades and, when the folder has a form layout, the
// matching placements on the form. The section order map tells afterwards
// where each section came from, so the section marks of the text-block
// library can follow.

#include "core/classfolder/TKlasse.h"
#include "core/layout/TFormularLayout.h"
#include "core/textblocks/TBausteinFeld.h"

#include <QStringList>

#include <array>
#include <optional>

// Entry k (0-based k-1) = the old position of the section now at position k.
using AbschnittsFolge = std::array<int, kAbschnitte>;

namespace Reihenfolge {

// 1, 2, ..., 8: nothing moved.
AbschnittsFolge grundFolge();

// Rearranges the section marks of every used block: new mark k takes the
// old mark at position folge[k]. Entries outside 1..8 leave mark k clear.
void markenUmordnen(TBausteinFeld& feld, const AbschnittsFolge& folge);

// Which of the two subject columns a subject 1..20 stands in (1 or 2).
constexpr int spalte(int fach) {
    return fach <= kFaecher / 2 ? 1 : 2;
}

} // namespace Reihenfolge

// The working state of the order dialog (TReihenDlg): a copy of the folder,
// the form layout when one was read, the section order map and the lines of
// the three lists. The numbers in the lines are those of the moment the
// dialog opened and travel with their entries.
class ReihenfolgeBearbeitung {
public:
    ReihenfolgeBearbeitung(const TKlasse& klasse, const AbschnittsFolge& folge,
                           std::optional<TFormularLayout> layout);

    const TKlasse& klasse() const { return m_klasse; }
    const AbschnittsFolge& folge() const { return m_folge; }
    const std::optional<TFormularLayout>& layout() const { return m_layout; }

    // "k: Überschrift", or "k: frei" for an inactive section; 8 lines.
    const QStringList& abschnittZeilen() const { return m_abschnittZeilen; }
    // Lines of subjects 1..10 (spalte 1) or 11..20 (spalte 2), same form.
    QStringList fachZeilen(int spalte) const;

    // Swaps sections p and q (1..8): lines, active flags and headings, every
    // pupil's section entry, the five placements of each section on the form
    // and the two entries of the order map.
    void abschnitteTauschen(int p, int q);
    // Swaps subjects p and q (1..20): lines, subject entries, every pupil's
    // grades and the grade placements on the form.
    void faecherTauschen(int p, int q);

    // Moves section s one up or down; false when it is already at the edge.
    bool abschnittHoch(int s);
    bool abschnittRunter(int s);
    // Moves subject f one up or down within its column.
    bool fachHoch(int f);
    bool fachRunter(int f);
    // Moves subject f into the other column, onto the free subject with the
    // lowest number there. Returns that position, or 0 when the other column
    // has no free subject (nothing moves).
    int fachInAndereSpalte(int f);

private:
    TKlasse m_klasse;
    AbschnittsFolge m_folge;
    std::optional<TFormularLayout> m_layout;
    QStringList m_abschnittZeilen;
    QStringList m_fachZeilen; // subjects 1..20
};
