/*
 * Holds the defaults of a new folder and the helpers that turn pupil slots into class-list names
 * and back. schuelerSlots bounds each list by the clamped pupil count, while slotZumListeneintrag
 * scans all 40 slots.
 */
#include "core/classfolder/TKlasse.h"

#include "core/common/AsciiCase.h"
#include "core/common/GermanOrder.h"

void TKindMem::updateGewaehlt() {
    for (auto* kurse : {&Wahlpflicht, &Wahlfrei}) {
        for (TWFPZensurenMem& kurs : *kurse)
            kurs.Gewaehlt = kurs.Kurs.isEmpty() ? 0 : 1;
    }
}

void KlassenDaten::reset() {
    *this = KlassenDaten();
    Schuljahr = QStringLiteral("1998/99");
    ErstesHalbjahr = 1;
    SchuelerAnzahl = 1;
    Ort = QStringLiteral("Ort");
    Datum = QStringLiteral("Datum");
    AbschnittAktiv[0] = 1;
    Ueberschrift[0] = QStringLiteral("Arbeitsverhalten");
    VariableFaecher[0][0].Name = QStringLiteral("Mathematik (Kurs: A)");
    VariableFaecher[0][1].Name = QStringLiteral("Mathematik (Kurs: B)");
    VariableFaecher[0][2].Name = QStringLiteral("Mathematik (Kurs: C)");
    VariableFaecher[1][0].Name = QStringLiteral("Werte und Normen");
    VariableFaecher[1][1].Name = QStringLiteral("Religion");
    ZensurenAlsText = 1;
    Wahlpflichtkurse[0] = QStringLiteral("Pflichtkurs 1");
    Wahlpflichtkurse[1] = QStringLiteral("Pflichtkurs 2");
    WahlfreieKurse[0] = QStringLiteral("freier Kurs 1");
    WahlfreieKurse[1] = QStringLiteral("freier Kurs 2");
    TitelWahlpflicht = QStringLiteral("Wahlpflichtkurse");
    TitelWahlfrei = QStringLiteral("wahlfreie Kurse");
}

void TKlasse::reset() {
    Daten.reset();
    // Slot 0 is skipped and keeps whatever it held.
    for (int slot = 1; slot <= kMaxSchueler; ++slot)
        Kinder[slot].reset();
}

int TKlasse::anzahlInGrenzen() const {
    // For example 55 gives 40 and -3 gives 0, so slot loops never leave 1..40.
    return qBound(0, int(Daten.SchuelerAnzahl), kMaxSchueler);
}

QList<int> TKlasse::schuelerSlots() const {
    QList<int> belegte;
    for (int slot = 1; slot <= anzahlInGrenzen(); ++slot) {
        // Slots above the count are ignored even when Belegt is set.
        if (Kinder[slot].Belegt)
            belegte << slot;
    }
    return belegte;
}

QString anzeigeName(const TKindMem& kind, NamensFolge folge) {
    if (folge == NamensFolge::VornameNachname)
        return kind.Vorname + QLatin1Char(' ') + kind.Nachname;
    return kind.Nachname + QStringLiteral(", ") + kind.Vorname;
}

QStringList sortierteKlassenliste(const TKlasse& klasse, NamensFolge folge) {
    QStringList namen;
    for (int slot : klasse.schuelerSlots())
        namen << anzeigeName(klasse.Kinder[slot], folge);
    // Sorting loses the slot numbers; slotZumListeneintrag maps a chosen line back to its slot by
    // its text.
    GermanOrder::sort(namen);
    return namen;
}

int slotZumListeneintrag(const TKlasse& klasse, const QString& eintrag, NamensFolge folge) {
    int gefunden = 0;
    // All 40 slots are compared, not only those in schuelerSlots, and a later match overwrites an
    // earlier one.
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        if (anzeigeName(klasse.Kinder[slot], folge) == eintrag)
            gefunden = slot;
    }
    return gefunden;
}

QString personenZeile(const TKindMem& kind, bool geburtsortVerwenden) {
    // The parentheses and slashes are fixed, so an empty birth date still gives "( m /  )".
    QString zeile = kind.Weiblich ? QStringLiteral("( w / ") : QStringLiteral("( m / ");
    zeile += kind.Geburtsdatum;
    if (geburtsortVerwenden)
        zeile += QStringLiteral(" / ") + kind.Geburtsort;
    return zeile + QStringLiteral(" )");
}

bool istZensurenUeberschrift(const QString& ueberschrift) {
    return AsciiCase::equal(ueberschrift, u"Zensuren");
}
