/*
 * Carries the class folder's setup data to and from the dialog's inputs and checks them on
 * acceptance. laden fills every page including the class-list rows, and annehmen writes the pages
 * back in order: general, subjects, then the class list. Questions and messages go through
 * Rueckfragen. The answers decide whether the dialog may close and which page, row and column it
 * should show. Every write after the class-name check happens even when the dialog stays open. The
 * message builders at the end supply the texts of those questions.
 */
#include "core/classfolder/EinrichtenAnnahme.h"

#include "core/classfolder/EinrichtenRegeln.h"
#include "core/classfolder/NormalizeBirthDate.h"

namespace Einrichten {

// Fills only the page fields, not the class-list rows; stored flags count as true when nonzero.
void seitenLaden(const TKlasse& klasse, EinrichtenEingaben& e) {
    const KlassenDaten& d = klasse.Daten;
    for (size_t k = 0; k < kAbschnitte; ++k) {
        e.abschnittAktiv[k] = d.AbschnittAktiv[k] != 0;
        e.ueberschrift[k] = d.Ueberschrift[k];
    }
    e.klasse = d.Klasse;
    e.schuljahrPosition = schuljahrPosition(d.SchuljahrZahl);
    e.schuljahrText = schuljahrAnzeige(d.Schuljahr);
    e.erstesHalbjahr = d.ErstesHalbjahr != 0;
    // Whether the subjects page shows is worked out from the active sections and their headings,
    // not read from the stored ZensurenAbschnitt flag.
    e.faecherSeiteSichtbar = zensurenAbschnitt(e.abschnittAktiv, e.ueberschrift);
    e.zensurenAlsText = d.ZensurenAlsText != 0;
    e.ausschreiben = d.AbkuerzungenAusschreiben != 0;
    for (size_t n = 0; n < kFaecher; ++n) {
        e.fachAktiv[n] = d.Faecher[n].FachAktiv != 0;
        e.fachName[n] = d.Faecher[n].FachName;
    }
    e.kurse = d.KurseUnterstuetzen != 0;
    e.geburtsort = d.GeburtsortVerwenden != 0;
    e.monatAusschreiben = d.MonatAusschreiben != 0;
}

EinrichtenEingaben laden(TKlasse& klasse) {
    EinrichtenEingaben e;
    seitenLaden(klasse, e);
    e.zeilen = Klassenliste::ausMappe(klasse);
    return e;
}

// Headings are trimmed before they are cut to width, and a ticked section whose heading ends up
// empty is stored inactive: ticked section 3 with heading "  " is saved as off.
void allgemeinSpeichern(TKlasse& klasse, const EinrichtenEingaben& e) {
    KlassenDaten& d = klasse.Daten;
    d.Klasse = e.klasse.left(Breite::Klasse);
    d.SchuljahrZahl = e.schuljahrPosition;
    d.Schuljahr = schuljahrGespeichert(e.schuljahrText);
    d.ErstesHalbjahr = e.erstesHalbjahr ? 1 : 0;
    std::array<bool, kAbschnitte> aktiv{};
    for (size_t k = 0; k < kAbschnitte; ++k) {
        d.Ueberschrift[k] = e.ueberschrift[k].trimmed().left(Breite::Ueberschrift);
        aktiv[k] = e.abschnittAktiv[k] && !d.Ueberschrift[k].isEmpty();
        d.AbschnittAktiv[k] = aktiv[k] ? 1 : 0;
    }
    // Uses the corrected activity, so an emptied heading cannot keep the grades flag set.
    d.ZensurenAbschnitt = zensurenAbschnitt(aktiv, d.Ueberschrift) ? 1 : 0;
}

// The subjects are stored before any question. The question is asked only when the page is visible
// and no subject is ticked. With no question the result is nullopt.
std::optional<Antwort> faecherSpeichern(TKlasse& klasse, const EinrichtenEingaben& e,
                                        const Rueckfragen& rueckfragen) {
    KlassenDaten& d = klasse.Daten;
    d.ZensurenAlsText = e.zensurenAlsText ? 1 : 0;
    d.AbkuerzungenAusschreiben = e.ausschreiben ? 1 : 0;
    bool einesAktiv = false;
    for (size_t n = 0; n < kFaecher; ++n) {
        d.Faecher[n].FachAktiv = e.fachAktiv[n] ? 1 : 0;
        d.Faecher[n].FachName = e.fachName[n].left(Breite::Name);
        einesAktiv = einesAktiv || e.fachAktiv[n];
    }
    std::optional<Antwort> antwort;
    if (e.faecherSeiteSichtbar && !einesAktiv)
        antwort = rueckfragen.frage(keineFaecherFrage());
    d.KurseUnterstuetzen = e.kurse ? 1 : 0;
    return antwort;
}

namespace {

// A row is complete when every cell the teacher fills holds something.
bool vollstaendig(const KlassenlistenZeile& zeile, bool mitGeburtsort) {
    for (int spalte = Klassenliste::kSpalteVorname; spalte <= Klassenliste::spalten(mitGeburtsort);
         ++spalte) {
        if (Klassenliste::zelle(zeile, spalte).isEmpty())
            return false;
    }
    return true;
}

// The first empty cell of an incomplete row.
int ersteLeereSpalte(const KlassenlistenZeile& zeile, bool mitGeburtsort) {
    for (int spalte = Klassenliste::kSpalteVorname; spalte <= Klassenliste::spalten(mitGeburtsort);
         ++spalte) {
        if (Klassenliste::zelle(zeile, spalte).isEmpty())
            return spalte;
    }
    // Reached only for a complete row, and annehmen asks only about incomplete ones.
    return Klassenliste::kSpalteVorname;
}

} // namespace

// angenommen is true only when no answer asked to stay; seite, zeile, spalte and fachFokus tell
// the dialog where to go otherwise.
AnnahmeErgebnis annehmen(TKlasse& klasse, EinrichtenEingaben& e, const Rueckfragen& rueckfragen) {
    AnnahmeErgebnis ergebnis;

    // The normalised name is written back into e, so the dialog shows what was checked.
    e.klasse = klassenname(e.klasse);
    // This is the only return before anything is written to the folder.
    if (e.klasse.isEmpty() || e.schuljahrText.isEmpty()) {
        rueckfragen.meldung(klasseFehltMeldung());
        ergebnis.seite = EinrichtenSeite::Allgemein;
        return ergebnis;
    }

    bool darfSchliessen = true;
    allgemeinSpeichern(klasse, e);

    const std::optional<Antwort> faecher = faecherSpeichern(klasse, e, rueckfragen);
    // Ja keeps the dialog open on the subjects page with focus there, and Abbrechen keeps it open
    // where it is. Nein or no question lets closing go on.
    if (faecher == Antwort::Ja) {
        darfSchliessen = false;
        ergebnis.seite = EinrichtenSeite::Faecher;
        ergebnis.fachFokus = true;
    } else if (faecher == Antwort::Abbrechen) {
        darfSchliessen = false;
    }

    // The class list: row k goes into slot k. Slots behind the count are
    // emptied, so a pupil dropped from the list never comes back with a
    // row that is added later.
    KlassenDaten& d = klasse.Daten;
    // Every slot is first marked free; the row loop below marks again the ones it fills.
    for (int slot = 1; slot <= kMaxSchueler; ++slot)
        klasse.Kinder[size_t(slot)].Belegt = 0;
    Klassenliste::aufAnzahl(e.zeilen, Klassenliste::niedrigsteAnzahl(e.zeilen));
    const int anzahl = int(e.zeilen.size());
    for (int slot = anzahl + 1; slot <= kMaxSchueler; ++slot)
        klasse.Kinder[size_t(slot)].reset();
    d.SchuelerAnzahl = anzahl;
    d.GeburtsortVerwenden = e.geburtsort ? 1 : 0;
    d.MonatAusschreiben = e.monatAusschreiben ? 1 : 0;

    std::optional<Antwort> letzteAntwort;
    const int spalten = Klassenliste::spalten(e.geburtsort);
    // Row k goes to slot k, so the third row fills Kinder[3].
    for (int zeile = 1; zeile <= anzahl; ++zeile) {
        KlassenlistenZeile& z = e.zeilen[zeile - 1];
        // Every cell is trimmed first, so a cell of blanks counts as empty in vollstaendig.
        for (int spalte = 1; spalte <= spalten; ++spalte) {
            QString& text = Klassenliste::zelle(z, spalte);
            text = text.trimmed();
        }
        // An empty gender becomes "w", which then sets Weiblich to 1.
        if (z.geschlecht.isEmpty())
            z.geschlecht = QStringLiteral("w");
        if (!vollstaendig(z, e.geburtsort)) {
            // Ja stops at this row and points to its first empty cell, and any answer other than
            // Ja or Nein stops without a target. On Nein each empty cell gets "?" and the row is
            // stored. After a stop, the later rows are not copied and their slots stay marked
            // free.
            letzteAntwort = rueckfragen.frage(leeresFeldFrage(zeile));
            if (letzteAntwort == Antwort::Ja) {
                darfSchliessen = false;
                ergebnis.seite = EinrichtenSeite::Klassenliste;
                ergebnis.zeile = zeile;
                ergebnis.spalte = ersteLeereSpalte(z, e.geburtsort);
                break;
            }
            if (letzteAntwort != Antwort::Nein) {
                darfSchliessen = false;
                break;
            }
            for (int spalte = Klassenliste::kSpalteVorname; spalte <= spalten; ++spalte) {
                QString& text = Klassenliste::zelle(z, spalte);
                if (text.isEmpty())
                    text = QStringLiteral("?");
            }
        }
        // The normalised date is also written back into the row.
        z.geburtsdatum = NormalizeBirthDate(z.geburtsdatum, e.monatAusschreiben);
        TKindMem& kind = klasse.Kinder[size_t(zeile)];
        kind.Belegt = 1;
        kind.Weiblich = z.geschlecht == QLatin1String("w") ? 1 : 0;
        kind.Vorname = z.vorname;
        kind.Nachname = z.nachname;
        kind.Geburtsdatum = z.geburtsdatum;
        // Without birthplaces the slot keeps whatever birthplace it already held, since slots up
        // to the count are not reset.
        if (e.geburtsort)
            kind.Geburtsort = z.geburtsort;
    }

    bool einer = false;
    for (int slot = 1; slot <= kMaxSchueler; ++slot)
        einer = einer || klasse.Kinder[size_t(slot)].Belegt;
    // No occupied slot means no row was stored. After a Ja the dialog already points at the row to
    // fix, so the message is skipped: an incomplete row 1 answered Ja leaves no slot taken and no
    // message.
    if (!einer && letzteAntwort != Antwort::Ja) {
        rueckfragen.meldung(keinEintragMeldung());
        ergebnis.seite = EinrichtenSeite::Klassenliste;
        darfSchliessen = false;
    }

    // Two rows with the same name are kept apart in the main window by their
    // date of birth, yet they are mostly a row entered twice: ask, once
    // everything else would let the dialog close.
    if (darfSchliessen) {
        // Asked only when nothing else holds the dialog open, so at most one pair is raised per
        // attempt.
        if (const std::optional<Klassenliste::GleicheNamen> gleiche =
                Klassenliste::gleicheNamen(e.zeilen)) {
            const KlassenlistenZeile& z = e.zeilen[gleiche->zweiteZeile - 1];
            const Antwort antwort =
                rueckfragen.frage(gleicheNamenFrage(*gleiche, z.vorname, z.nachname));
            // Ja points to the second row's first-name cell and Abbrechen stays without a target;
            // only Nein closes with both rows kept.
            if (antwort == Antwort::Ja) {
                ergebnis.seite = EinrichtenSeite::Klassenliste;
                ergebnis.zeile = gleiche->zweiteZeile;
                ergebnis.spalte = Klassenliste::kSpalteVorname;
            }
            if (antwort != Antwort::Nein)
                darfSchliessen = false;
        }
    }

    ergebnis.angenommen = darfSchliessen;
    return ergebnis;
}

Message klasseFehltMeldung() {
    return Message::error(QStringLiteral("Bitte füllen Sie das Felder \"Klasse\" und/oder wählen "
                                         "Sie ein Schuljahr auf derRegisterkarte Allgemein aus !"));
}

Message keineFaecherFrage() {
    return Message::confirmation(
        QStringLiteral("Es wurden keien Fächer eingegeben, bzw. aktiviert.") + kCR + kCR +
        QStringLiteral("Möchten Sie noch Fächer eingeben ?"));
}

// zeile is 1-based as the teacher sees it: 4 reads "4. Zeile".
Message leeresFeldFrage(int zeile) {
    return Message::warning(
        QStringLiteral("In der Klassenliste wurde ein leeres Feld in der ") +
        QString::number(zeile) + QStringLiteral(". Zeile gefunden!") + kCR +
        QStringLiteral("Wenn Sie das Feld jetzt nicht füllen, wird es mit einem Platzhalter "
                       "versehen und.") +
        kCR + QStringLiteral("Sie können es später ergänzen.") + kCR + kCR +
        QStringLiteral("Möchten Sie das Feld jetzt korrigieren ?"));
}

Message keinEintragMeldung() {
    Message m = Message::warning(
        QStringLiteral("Die Klassenliste enthält keinen vollständigen Eintrag !") + kCR + kCR +
        QStringLiteral("Bitte tragen Sie mindestens eine Schülerin/Schüler ein..."));
    // Only this warning and gleicheNamenFrage set helpTopic; the other texts carry none.
    m.helpTopic = QStringLiteral("klassenlisteeingeben");
    return m;
}

// The names shown are the second row's, which equal the first row's.
Message gleicheNamenFrage(const Klassenliste::GleicheNamen& zeilen, const QString& vorname,
                          const QString& nachname) {
    Message m = Message::warning(
        QStringLiteral("In der Klassenliste stehen zwei Einträge mit gleichem Vor- und "
                       "Nachnamen: ") +
        vorname + QLatin1Char(' ') + nachname +
        QStringLiteral(" (Zeile %1 und Zeile %2).").arg(zeilen.ersteZeile).arg(zeilen.zweiteZeile) +
        kCR +
        QStringLiteral("Im Hauptfenster werden die beiden durch das Geburtsdatum "
                       "unterschieden.") +
        kCR + kCR + QStringLiteral("Möchten Sie die Einträge jetzt korrigieren ?"));
    m.helpTopic = QStringLiteral("klassenlisteeingeben");
    return m;
}

Message abbrechenFrage() {
    return Message::confirmation(
        QStringLiteral("Sie haben die Klassenliste erweitert und \"Abbrechen\" gewählt!") + kCR +
        QStringLiteral("Wenn Sie diesen Dialog abbrechen, gehen alle") + kCR +
        QStringLiteral("Neueinträge und Änderungen verloren !!") + kCR + kCR +
        QStringLiteral("Möchten Sie diesen Dialog wirklich abbrechen ?"));
}

} // namespace Einrichten
