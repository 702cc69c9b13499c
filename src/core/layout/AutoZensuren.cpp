/*
 * Places the subject-grade fields of a form layout in two columns: subjects 1–10 on the left and
 * 11–20 on the right. anwenden takes the row step from the vertical span of the Vorgabe and the
 * number of used right-column fields. It then stacks the used fields of each column from y1 at
 * that step and gives the course grade fields the chosen alignment. Every field is read with feld,
 * changed and written back with setFeld.
 */
#include "core/layout/AutoZensuren.h"

#include "core/layout/FeldCode.h"
#include "core/layout/Laengeneingabe.h"

#include <algorithm>

namespace AutoZensuren {

// Only switches fields on, for subject n at index n-1; inactive subjects keep their current state.
// anwenden places only used fields, so fields switched on after it keep their old position.
void aktiveFaecherEinschalten(TFormularLayout& layout, const KlassenDaten& daten) {
    for (int n = 1; n <= kFaecher; ++n) {
        if (!daten.Faecher.at(size_t(n - 1)).FachAktiv)
            continue;
        TFeldPos pos = layout.feld(FeldCode::fachzensur(n));
        pos.Benutzen = true;
        layout.setFeld(FeldCode::fachzensur(n), pos);
    }
}

// The first used field of the left column, or 10 when none is used; untenRechts gives the last
// used of the right column, or 11.
int obenLinks(const TFormularLayout& layout) {
    for (int n = 1; n <= 10; ++n) {
        if (layout.feld(FeldCode::fachzensur(n)).Benutzen)
            return n;
    }
    return 10;
}

int untenRechts(const TFormularLayout& layout) {
    for (int n = 20; n >= 11; --n) {
        if (layout.feld(FeldCode::fachzensur(n)).Benutzen)
            return n;
    }
    return 11;
}

double eingabe(const QString& text, double max) {
    const double value = Laengeneingabe::lesen(text, Laengeneingabe::Vorzeichen::Beachten);
    // Negative results become 0 and results above max become max.
    return std::clamp(value, 0.0, max);
}

QString zweiStellen(double value) {
    return Laengeneingabe::zweiStellen(value, QLatin1Char('.'));
}

int benutzteRechts(const TFormularLayout& layout) {
    int count = 0;
    for (int n = 11; n <= 20; ++n)
        count += layout.feld(FeldCode::fachzensur(n)).Benutzen ? 1 : 0;
    return count;
}

std::optional<qint32> schritt(const TFormularLayout& layout, const Vorgabe& vorgabe) {
    const int c = benutzteRechts(layout);
    if (c < 2)
        return std::nullopt;
    // The step is (y2 − y1) divided by one less than the number of used right fields, so these run
    // from y1 to y2. With y1 100, y2 1000 and 4 used fields the step is 300, giving rows at 100,
    // 400, 700 and 1000.
    return (vorgabe.y2 - vorgabe.y1) / (c - 1);
}

Message zuWenigeFelder() {
    return Message::warning(
        QStringLiteral("Das Autoformat braucht in der rechten Spalte (Fächer 11 bis 20) "
                       "mindestens zwei benutzte Zensurenfelder:") +
        kCR + QStringLiteral("Aus ihrem Abstand ergibt sich der Zeilenabstand beider Spalten.") +
        kCR + kCR +
        QStringLiteral("Bitte richten Sie die Zensurenfelder dieses Formulars einzeln ein."));
}

std::optional<Message> anwenden(TFormularLayout& layout, const Vorgabe& vorgabe) {
    const std::optional<qint32> s = schritt(layout, vorgabe);
    // With fewer than two used right fields the layout stays unchanged and the warning is
    // returned.
    if (!s)
        return zuWenigeFelder();
    auto spalte = [&](int first, qint32 x) {
        // g counts only used fields, so unused ones leave no gap. The left column shares the right
        // column's step, so with more used fields than the right column it runs past y2.
        int g = 0;
        for (int n = first; n < first + 10; ++n) {
            TFeldPos pos = layout.feld(FeldCode::fachzensur(n));
            if (!pos.Benutzen)
                continue;
            pos.X = x;
            pos.Y = vorgabe.y1 + g * *s;
            pos.setAusrichtung(vorgabe.ausrichtung);
            layout.setFeld(FeldCode::fachzensur(n), pos);
            ++g;
        }
    };
    spalte(1, vorgabe.x1);
    spalte(11, vorgabe.x2);
    // The course grade fields get only the alignment; their positions stay as they are.
    for (int n = 1; n <= TFormularLayout::kKurse; ++n) {
        for (int code : {FeldCode::wahlpflichtZensur(n), FeldCode::wahlfreiZensur(n)}) {
            TFeldPos pos = layout.feld(code);
            pos.setAusrichtung(vorgabe.ausrichtung);
            layout.setFeld(code, pos);
        }
    }
    return std::nullopt;
}

} // namespace AutoZensuren
