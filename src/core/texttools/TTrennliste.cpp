#include "core/texttools/TTrennliste.h"

#include "core/common/GermanOrder.h"
#include "core/textblocks/TextFunctions.h"
#include "core/texttools/TrennText.h"

#include <QHash>

void TTrennliste::reset() {
    for (TTrennEintrag& e : m_eintraege)
        e.reset();
}

int TTrennliste::anzahlAktiv() const {
    int anzahl = 0;
    for (const TTrennEintrag& e : m_eintraege)
        anzahl += e.aktiv() ? 1 : 0;
    return anzahl;
}

int TTrennliste::ersterFreierEintrag() const {
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer) {
        if (!eintrag(nummer).aktiv())
            return nummer;
    }
    return 0;
}

int TTrennliste::eintragMitWort(const QString& wort) const {
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer) {
        if (eintrag(nummer).aktiv() && eintrag(nummer).Wort == wort)
            return nummer;
    }
    return 0;
}

void TTrennliste::setze(int nummer, const QString& wort, const QString& trennung) {
    TTrennEintrag& e = eintrag(nummer);
    e.Aktiv = 1;
    e.Wort = wort;
    e.Trennung = trennung;
}

QStringList TTrennliste::sortierteWoerter() const {
    QStringList woerter;
    for (const TTrennEintrag& e : m_eintraege) {
        if (e.aktiv())
            woerter << e.Wort;
    }
    GermanOrder::sort(woerter);
    return woerter;
}

int TTrennliste::doppelteEntfernen() {
    // The highest-numbered entry of each word stays.
    QHash<QString, int> letzter;
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer) {
        if (eintrag(nummer).aktiv())
            letzter.insert(eintrag(nummer).Wort, nummer);
    }
    int entfernt = 0;
    for (int nummer = 1; nummer <= kTrennEintraege; ++nummer) {
        TTrennEintrag& e = eintrag(nummer);
        if (e.aktiv() && letzter.value(e.Wort) != nummer) {
            e.reset();
            ++entfernt;
        }
    }
    return entfernt;
}

WortAufnahme TTrennliste::wortAufnehmen(const QString& auswahl) {
    WortAufnahme ergebnis;
    ergebnis.ersatz = RemoveHyphens(NormalizeHyphens(auswahl));
    const QString wort = StripWordPunctuation(auswahl);
    const QString trennung = NormalizeHyphens(wort);
    const QString klar = RemoveHyphens(trennung);
    // Without a word there is nothing to keep (the UI offers the command only
    // for selections holding a hyphen).
    if (klar.trimmed().isEmpty())
        return ergebnis;
    // A word taken again replaces its old form where it stands. Storing it
    // in a lower free entry instead would leave two entries, of which the
    // dictionary dialog keeps the higher one: the new form would be lost.
    int nummer = eintragMitWort(klar);
    if (nummer == 0)
        nummer = ersterFreierEintrag();
    if (nummer != 0) {
        setze(nummer, klar, trennung);
        ergebnis.eintrag = nummer;
    }
    return ergebnis;
}

int TTrennliste::textPosition(const QString& text, int vorschauPosition) const {
    // The preview of a longer start is never shorter: search by halving.
    int low = 0;
    int high = int(text.size());
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (vorschau(text.left(middle)).size() <= vorschauPosition)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

QString TTrennliste::vorschau(const QString& text) const {
    QString result = text;
    for (const TTrennEintrag& e : m_eintraege) {
        if (e.aktiv())
            result = ReplaceAll(result, e.Wort, e.Trennung);
    }
    return result;
}
