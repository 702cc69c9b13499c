/*
 * Reorders a folder's sections and grade subjects on a working copy. Each swap keeps the list
 * lines, the class data, every pupil slot 1..40 and the optional form layout in step. Section
 * swaps also swap the two entries of the order map, so the map keeps naming the original position
 * of each section. Moves up, down and across columns all go through the two swap methods, which
 * ignore out-of-range or equal positions. Once the order is final, markenUmordnen applies the map
 * to the text-block marks.
 */
#include "core/classfolder/Reihenfolge.h"

#include <utility>

namespace Reihenfolge {

// Entry k holds k, so markenUmordnen with this map leaves every mark where it is.
AbschnittsFolge grundFolge() {
    AbschnittsFolge folge{};
    for (int k = 1; k <= kAbschnitte; ++k)
        folge[size_t(k - 1)] = k;
    return folge;
}

void markenUmordnen(TBausteinFeld& feld, const AbschnittsFolge& folge) {
    for (int nummer = 1; nummer <= kBausteinSlots; ++nummer) {
        TBausteinMem& baustein = feld.slot(nummer);
        // Unused slots are left untouched.
        if (!baustein.belegt())
            continue;
        // The old marks are copied first because writing in place would let a later position read
        // a mark that was already moved: with the map 2,1 both marks would end up as old mark 2.
        const std::array<quint8, kBausteinMarken> alt = baustein.Marken;
        for (int k = 1; k <= kAbschnitte; ++k) {
            const int von = folge[size_t(k - 1)];
            baustein.Marken[size_t(k - 1)] =
                von >= 1 && von <= kBausteinMarken ? alt[size_t(von - 1)] : 0;
        }
    }
}

} // namespace Reihenfolge

namespace {

// For example zeile(3, false, name) gives "3: frei"; the name is dropped for inactive entries.
QString zeile(int nummer, bool aktiv, const QString& name) {
    return QString::number(nummer) + QStringLiteral(": ") + (aktiv ? name : QStringLiteral("frei"));
}

} // namespace

ReihenfolgeBearbeitung::ReihenfolgeBearbeitung(const TKlasse& klasse, const AbschnittsFolge& folge,
                                               std::optional<TFormularLayout> layout)
    : m_klasse(klasse)
    , m_folge(folge)
    , m_layout(std::move(layout)) {
    const KlassenDaten& d = m_klasse.Daten;
    for (int k = 1; k <= kAbschnitte; ++k)
        m_abschnittZeilen << zeile(k, d.AbschnittAktiv[size_t(k - 1)],
                                   d.Ueberschrift[size_t(k - 1)]);
    for (int n = 1; n <= kFaecher; ++n) {
        const TFach& fach = d.Faecher[size_t(n - 1)];
        m_fachZeilen << zeile(n, fach.FachAktiv, fach.FachName);
    }
}

QStringList ReihenfolgeBearbeitung::fachZeilen(int spalte) const {
    return m_fachZeilen.mid(spalte == 1 ? 0 : kFaecher / 2, kFaecher / 2);
}

void ReihenfolgeBearbeitung::abschnitteTauschen(int p, int q) {
    if (p < 1 || p > kAbschnitte || q < 1 || q > kAbschnitte || p == q)
        return;
    const size_t a = size_t(p - 1);
    const size_t b = size_t(q - 1);
    m_abschnittZeilen.swapItemsAt(qsizetype(a), qsizetype(b));
    KlassenDaten& d = m_klasse.Daten;
    std::swap(d.AbschnittAktiv[a], d.AbschnittAktiv[b]);
    std::swap(d.Ueberschrift[a], d.Ueberschrift[b]);
    // Slot 0 holds no pupil and is skipped.
    for (int slot = 1; slot <= kMaxSchueler; ++slot)
        std::swap(m_klasse.Kinder[size_t(slot)].Abschnitte[a],
                  m_klasse.Kinder[size_t(slot)].Abschnitte[b]);
    if (m_layout)
        m_layout->swapAbschnitte(p, q);
    // Swapping the map entries keeps the record of origins: from 1,2,3,... swapping 1 and 2 gives
    // 2,1,3,..., so position 1 now holds the section that was at 2.
    std::swap(m_folge[a], m_folge[b]);
}

void ReihenfolgeBearbeitung::faecherTauschen(int p, int q) {
    if (p < 1 || p > kFaecher || q < 1 || q > kFaecher || p == q)
        return;
    const size_t a = size_t(p - 1);
    const size_t b = size_t(q - 1);
    m_fachZeilen.swapItemsAt(qsizetype(a), qsizetype(b));
    KlassenDaten& d = m_klasse.Daten;
    std::swap(d.Faecher[a], d.Faecher[b]);
    for (int slot = 1; slot <= kMaxSchueler; ++slot)
        std::swap(m_klasse.Kinder[size_t(slot)].Zensuren[a],
                  m_klasse.Kinder[size_t(slot)].Zensuren[b]);
    // Unlike a section swap, this changes no order map entry.
    if (m_layout)
        m_layout->swapFaecher(p, q);
}

bool ReihenfolgeBearbeitung::abschnittHoch(int s) {
    if (s < 2 || s > kAbschnitte)
        return false;
    abschnitteTauschen(s, s - 1);
    return true;
}

bool ReihenfolgeBearbeitung::abschnittRunter(int s) {
    if (s < 1 || s >= kAbschnitte)
        return false;
    abschnitteTauschen(s, s + 1);
    return true;
}

bool ReihenfolgeBearbeitung::fachHoch(int f) {
    // Positions 1 and 11 are column tops; moving them up would cross into the other column, which
    // only fachInAndereSpalte does.
    if (f < 1 || f > kFaecher || f == 1 || f == kFaecher / 2 + 1)
        return false;
    faecherTauschen(f, f - 1);
    return true;
}

bool ReihenfolgeBearbeitung::fachRunter(int f) {
    // Positions 10 and 20 are column bottoms.
    if (f < 1 || f >= kFaecher || f == kFaecher / 2)
        return false;
    faecherTauschen(f, f + 1);
    return true;
}

int ReihenfolgeBearbeitung::fachInAndereSpalte(int f) {
    if (f < 1 || f > kFaecher)
        return 0;
    // A subject in column 1 searches 11..20, and one in column 2 searches 1..10.
    const int erstes = Reihenfolge::spalte(f) == 1 ? kFaecher / 2 + 1 : 1;
    for (int ziel = erstes; ziel < erstes + kFaecher / 2; ++ziel) {
        // The first inactive subject is the target. The swap carries it to f's old place, so the
        // moved subject lands on a free position and displaces no active subject.
        if (!m_klasse.Daten.Faecher[size_t(ziel - 1)].FachAktiv) {
            faecherTauschen(f, ziel);
            return ziel;
        }
    }
    return 0;
}
