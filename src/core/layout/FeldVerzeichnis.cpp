/*
 * Builds the field directory and at the same time switches off placements the folder cannot print.
 * aufbauen walks the class data in report order and feeds entries to a Builder, which inserts
 * group lines of code 0 and drops a trailing one; abschalten and abschnittAbschalten write changed
 * placements back through the layout's setters. text, zeile and codes then search the finished
 * list, treating code 0 as the line between groups.
 */
#include "core/layout/FeldVerzeichnis.h"

#include "core/layout/FeldCode.h"

namespace {

void abschalten(TFormularLayout& layout, int code) {
    // The placement is held in a local copy; without setFeld the switched-off flag would not reach
    // the layout.
    TFeldPos pos = layout.feld(code);
    pos.Benutzen = false;
    layout.setFeld(code, pos);
}

void abschnittAbschalten(TFormularLayout& layout, int n) {
    // The heading plus the four coded placements below are the five placements of a section.
    TFeldPos heading = layout.ueberschrift(n);
    heading.Benutzen = false;
    layout.setUeberschrift(n, heading);
    for (int code : {FeldCode::ersteZeile(n), FeldCode::weitererText(n),
                     FeldCode::entwertungStart(n), FeldCode::entwertungEnde(n)})
        abschalten(layout, code);
}

class Builder {
public:
    void add(const QString& text, int code) { m_entries.append({text, code}); }
    // An empty line before the next group (never at the top, never twice).
    void group() {
        // A group line only follows a real entry: none on an empty list, none right after another
        // group line.
        if (!m_entries.isEmpty() && m_entries.constLast().code != 0)
            m_entries.append(FeldEintrag());
    }
    QList<FeldEintrag> take() {
        // group() may have left a line at the end, e.g. before the free fields when none is in
        // use; it is dropped here.
        if (!m_entries.isEmpty() && m_entries.constLast().code == 0)
            m_entries.removeLast();
        return m_entries;
    }

private:
    QList<FeldEintrag> m_entries;
};

// All compulsory pairs come first, then the free ones; n = 2 gives codes 82 and 87, then 92 and
// 97.
void wahlkurse(Builder& b) {
    const QString pflicht = QStringLiteral("- W-Pflicht ");
    const QString frei = QStringLiteral("- W-Frei ");
    for (int n = 1; n <= TFormularLayout::kKurse; ++n) {
        b.add(pflicht + QString::number(n) + QStringLiteral(": Kurs"),
              FeldCode::wahlpflichtKurs(n));
        b.add(pflicht + QString::number(n) + QStringLiteral(": Zensur"),
              FeldCode::wahlpflichtZensur(n));
    }
    for (int n = 1; n <= TFormularLayout::kKurse; ++n) {
        b.add(frei + QString::number(n) + QStringLiteral(": Kurs"), FeldCode::wahlfreiKurs(n));
        b.add(frei + QString::number(n) + QStringLiteral(": Zensur"), FeldCode::wahlfreiZensur(n));
    }
}

} // namespace

namespace FeldVerzeichnis {

QList<FeldEintrag> aufbauen(TFormularLayout& layout, const TKlasse& klasse) {
    const KlassenDaten& daten = klasse.Daten;
    Builder b;

    b.add(QStringLiteral("Name"), FeldCode::Name);
    b.add(QStringLiteral("Geburtsdatum"), FeldCode::Geburtsdatum);
    // Without birth places the field is not listed and its placement is switched off.
    if (daten.GeburtsortVerwenden)
        b.add(QStringLiteral("Geburtsort"), FeldCode::Geburtsort);
    else
        abschalten(layout, FeldCode::Geburtsort);
    b.add(QStringLiteral("Klasse"), FeldCode::Klasse);
    b.add(QStringLiteral("Schuljahr als ein Feld"), FeldCode::SchuljahrEinFeld);
    b.add(QStringLiteral("Schuljahr Teil 1"), FeldCode::SchuljahrTeil1);
    b.add(QStringLiteral("Schuljahr Teil 2"), FeldCode::SchuljahrTeil2);
    b.add(QStringLiteral("Halbjahr"), FeldCode::Halbjahr);

    for (int n = 1; n <= kAbschnitte; ++n) {
        // Both the headings and the section flags are indexed from 0, so section n reads entry n −
        // 1.
        const QString& heading = daten.Ueberschrift.at(size_t(n - 1));
        const bool aktiv = daten.AbschnittAktiv.at(size_t(n - 1)) != 0;
        if (!aktiv) {
            abschnittAbschalten(layout, n);
            continue;
        }
        // A section not in use adds no group line.
        b.group();
        // The heading alone decides between text section and grade section.
        if (!istZensurenUeberschrift(heading)) {
            b.add(QStringLiteral("1.Zeile von ") + heading, FeldCode::ersteZeile(n));
            b.add(QStringLiteral("Weiterer Text ") + heading, FeldCode::weitererText(n));
            b.add(QStringLiteral("Entwertungslinie Start ") + heading,
                  FeldCode::entwertungStart(n));
            b.add(QStringLiteral("Entwertungslinie Ende ") + heading, FeldCode::entwertungEnde(n));
            continue;
        }
        // The grade section prints no text of its own: its grades and
        // courses are the fields.
        abschnittAbschalten(layout, n);
        for (int f = 1; f <= kFaecher; ++f) {
            const TFach& fach = daten.Faecher.at(size_t(f - 1));
            if (fach.FachAktiv)
                b.add(QStringLiteral("- Fachzensur: ") + fach.FachName.left(94),
                      FeldCode::fachzensur(f));
            else
                abschalten(layout, FeldCode::fachzensur(f));
        }
        // Without electives the grade section ends after its subjects, with no extra group.
        if (daten.KurseUnterstuetzen) {
            b.group();
            wahlkurse(b);
        }
    }

    b.group();
    b.add(QStringLiteral("Ort+Datum als ein Feld"), FeldCode::OrtDatum);
    b.add(QStringLiteral("Ort"), FeldCode::Ort);
    b.add(QStringLiteral("Datum"), FeldCode::Datum);

    b.group();
    for (int n = 1; n <= TFormularLayout::kFreieFelder; ++n) {
        TFreiesFeld feld = layout.freiesFeld(n);
        // The tidied text is written back only when trimming or cutting changed it.
        const QString tidy = feld.Text.trimmed().left(TFreiesFeld::kTextWidth);
        if (tidy != feld.Text) {
            feld.Text = tidy;
            layout.setFreiesFeld(n, feld);
        }
        // Unused free fields are tidied but not listed.
        if (!feld.Benutzen)
            continue;
        // A line offers two points, a text a single entry with its text.
        if (feld.istLinie()) {
            b.add(QStringLiteral("Feld ") + QString::number(n) +
                      QStringLiteral(" Linie Startpunkt"),
                  FeldCode::freieLinieStart(n));
            b.add(QStringLiteral("Feld ") + QString::number(n) + QStringLiteral(" Linie Endpunkt"),
                  FeldCode::freieLinieEnde(n));
        } else {
            b.add(QStringLiteral("Feld ") + QString::number(n) + QStringLiteral(": ") + feld.Text,
                  FeldCode::freiesFeld(n));
        }
    }
    return b.take();
}

QString text(const QList<FeldEintrag>& verzeichnis, int code) {
    const int row = zeile(verzeichnis, code);
    // A code missing from the directory gives an empty text.
    return row < 0 ? QString() : verzeichnis.at(row).text;
}

int zeile(const QList<FeldEintrag>& verzeichnis, int code) {
    // Code 0 would match the first group line; refusing it keeps group lines from being found as
    // fields.
    if (code == 0)
        return -1;
    // Linear search; the first matching row wins.
    for (int i = 0; i < verzeichnis.size(); ++i) {
        if (verzeichnis.at(i).code == code)
            return i;
    }
    return -1;
}

QList<int> codes(const QList<FeldEintrag>& verzeichnis) {
    QList<int> result;
    for (const FeldEintrag& e : verzeichnis) {
        // Group lines carry code 0 and are left out.
        if (e.code != 0)
            result.append(e.code);
    }
    return result;
}

} // namespace FeldVerzeichnis
