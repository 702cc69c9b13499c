/*
 * Helpers behind the class-list grid: they turn the folder's pupils into rows, keep the row count
 * between the last named row and 40, move the cursor on Enter, remove a row together with its
 * pupil slot, find repeated names and normalise dates. ausMappe has to run before the others,
 * since it packs the pupil slots so that row k and slot k hold the same pupil, and entfernen
 * relies on that pairing when it shifts rows and slots in one step. Rows and columns count from 1,
 * so row k sits at list index k - 1.
 */
#include "core/classfolder/Klassenliste.h"

#include "core/classfolder/NormalizeBirthDate.h"

namespace Klassenliste {

// Any column other than 1 to 4 falls to the place of birth, so column 5 and out-of-range values
// both land there.
QString& zelle(KlassenlistenZeile& zeile, int spalte) {
    switch (spalte) {
    case kSpalteGeschlecht:
        return zeile.geschlecht;
    case kSpalteVorname:
        return zeile.vorname;
    case kSpalteNachname:
        return zeile.nachname;
    case kSpalteGeburtsdatum:
        return zeile.geburtsdatum;
    default:
        return zeile.geburtsort;
    }
}

const QString& zelle(const KlassenlistenZeile& zeile, int spalte) {
    // Shares the switch of the non-const overload; the reference comes back const.
    return zelle(const_cast<KlassenlistenZeile&>(zeile), spalte);
}

QList<KlassenlistenZeile> ausMappe(TKlasse& klasse) {
    // Pack the pupils to the front: a row of the list always stands for the
    // slot of the same number, also for a folder whose slots have gaps.
    std::array<TKindMem, kMaxSchueler + 1> gepackt{};
    int anzahl = 0;
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        if (klasse.Kinder[slot].Belegt)
            gepackt[size_t(++anzahl)] = std::move(klasse.Kinder[slot]);
    }
    // Slot 0 is not a pupil slot and is carried over as it was; every slot behind the last pupil
    // stays default-constructed from gepackt.
    gepackt[0] = std::move(klasse.Kinder[0]);
    klasse.Kinder = std::move(gepackt);

    QList<KlassenlistenZeile> zeilen;
    for (int slot = 1; slot <= anzahl; ++slot) {
        const TKindMem& kind = klasse.Kinder[size_t(slot)];
        zeilen.append({kind.Weiblich ? QStringLiteral("w") : QStringLiteral("m"), kind.Vorname,
                       kind.Nachname, kind.Geburtsdatum, kind.Geburtsort});
    }
    // A folder with no pupils still yields one empty row, so the grid always has a row to edit.
    if (zeilen.isEmpty())
        zeilen.append(KlassenlistenZeile());
    return zeilen;
}

int niedrigsteAnzahl(QList<KlassenlistenZeile>& zeilen) {
    int niedrigste = 1;
    // Row 1 is never examined and is the floor whether named or not. Example: 7 rows with first
    // names in rows 2 and 5 give 5.
    for (int zeile = 2; zeile <= zeilen.size(); ++zeile) {
        QString& vorname = zeilen[zeile - 1].vorname;
        vorname = vorname.trimmed();
        if (!vorname.isEmpty())
            niedrigste = zeile;
    }
    return niedrigste;
}

void aufAnzahl(QList<KlassenlistenZeile>& zeilen, int anzahl) {
    // The count is clamped to 1..40 first; appending fills up to it, resize cuts any surplus rows.
    anzahl = qBound(1, anzahl, kMaxSchueler);
    while (zeilen.size() < anzahl)
        zeilen.append(KlassenlistenZeile());
    zeilen.resize(anzahl);
}

EnterSchritt nachEnter(Zelle aktuell, int anzahl, bool mitGeburtsort) {
    // Example with 4 columns: from column 4 of row 3 at count 3 the step goes to column 1 of row 4
    // and the count becomes 4; at count 40 it wraps to column 1 of row 1.
    if (aktuell.spalte < spalten(mitGeburtsort))
        return {{aktuell.spalte + 1, aktuell.zeile}, anzahl};
    if (aktuell.zeile < anzahl)
        return {{1, aktuell.zeile + 1}, anzahl};
    if (anzahl >= kMaxSchueler)
        return {{1, 1}, anzahl};
    return {{1, anzahl + 1}, anzahl + 1};
}

int entfernen(QList<KlassenlistenZeile>& zeilen, TKlasse& klasse, int zeile) {
    // The count comes from the row list clamped to 1..40; a row outside it changes nothing and
    // returns that count.
    const int anzahl = qBound(1, int(zeilen.size()), kMaxSchueler);
    if (zeile < 1 || zeile > anzahl)
        return anzahl;
    // Row r takes row r + 1 and slot r takes slot r + 1 in the same step, keeping row k and slot k
    // on the same pupil.
    for (int r = zeile; r < anzahl; ++r) {
        zeilen[r - 1] = zeilen[r];
        klasse.Kinder[size_t(r)] = std::move(klasse.Kinder[size_t(r + 1)]);
    }
    klasse.Kinder[size_t(anzahl)].reset();
    zeilen[anzahl - 1] = KlassenlistenZeile();
    const int niedrigste = niedrigsteAnzahl(zeilen);
    // Example: 10 rows, row 3 removed, last named row now 6: qBound(6, 8, 40) gives 8; with the
    // last named row at 9 it gives 9.
    const int neu = qBound(niedrigste, anzahl - 2, kMaxSchueler);
    aufAnzahl(zeilen, neu);
    return neu;
}

std::optional<GleicheNamen> gleicheNamen(const QList<KlassenlistenZeile>& zeilen) {
    // Each row with both names non-empty after trimming is compared with every earlier row; pairs
    // at rows 3/4 and 2/5 give {3, 4}, because row 4 is reached before row 5.
    for (int zweite = 2; zweite <= zeilen.size(); ++zweite) {
        const QString vorname = zeilen[zweite - 1].vorname.trimmed();
        const QString nachname = zeilen[zweite - 1].nachname.trimmed();
        if (vorname.isEmpty() || nachname.isEmpty())
            continue;
        for (int erste = 1; erste < zweite; ++erste) {
            if (zeilen[erste - 1].vorname.trimmed() == vorname &&
                zeilen[erste - 1].nachname.trimmed() == nachname)
                return GleicheNamen{erste, zweite};
        }
    }
    return std::nullopt;
}

void datenNormalisieren(QList<KlassenlistenZeile>& zeilen, bool monatAusschreiben) {
    for (KlassenlistenZeile& zeile : zeilen)
        zeile.geburtsdatum = NormalizeBirthDate(zeile.geburtsdatum, monatAusschreiben);
}

QString entfernenFrage(const QString& vorname) {
    return QStringLiteral("Soll \"") + vorname +
           QStringLiteral("\" wirklich aus der Liste gelöscht werden?");
}

QString keineZeileMeldung() {
    return QStringLiteral("Bitte markieren Sie zuerst einen Vornamen !");
}

} // namespace Klassenliste
