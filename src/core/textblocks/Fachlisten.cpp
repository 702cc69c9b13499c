/*
 * Maps section headings to list file names in the settings directory and moves section marks
 * between the library and those files. exportieren writes one list per active section through
 * BausteinFile::write. importieren reads the lists back and sets mark k on every library block
 * whose name appears in the list of section k. For a listed block missing from the library, it
 * asks through a callback whether to take the block back. Both walk the sections in ascending
 * order and rely on dateiName giving the same name for the same heading.
 */
#include "core/textblocks/Fachlisten.h"

#include "core/classfolder/TKlasse.h"
#include "core/textblocks/BausteinFile.h"

#include <QDir>
#include <QFileInfo>

namespace Fachlisten {

QString dateiName(const QString& settingsDir, const QString& ueberschrift) {
    // A 30-character heading becomes its first 20 characters plus "~", 21 in all; a heading of 25
    // characters is kept whole.
    QString name =
        ueberschrift.size() >= 26 ? ueberschrift.left(20) + QLatin1Char('~') : ueberschrift;
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Characters no file name may hold on any of the systems teachers use.
    static const QString kVerboten = QStringLiteral("\"*/:?<>|");
    name.removeIf([](QChar c) { return kVerboten.contains(c); });
    // cleanPath drops a trailing separator of settingsDir, so exactly one "/" stands before the
    // name.
    return QDir::cleanPath(settingsDir) + QLatin1Char('/') + name + QStringLiteral(".zbt");
}

QList<Message> exportieren(const TBausteinFeld& feld, const KlassenDaten& daten,
                           const QString& settingsDir) {
    QList<Message> meldungen;
    for (int k = 1; k <= kAbschnitte; ++k) {
        const QString& ueberschrift = daten.Ueberschrift[size_t(k - 1)];
        if (!daten.AbschnittAktiv[size_t(k - 1)] || istZensurenUeberschrift(ueberschrift))
            continue;
        const BausteinFile::WriteResult result =
            BausteinFile::write(feld, dateiName(settingsDir, ueberschrift), k);
        // A failed write that carries no message adds nothing to the list.
        if (!result.ok && result.message)
            meldungen << *result.message;
    }
    return meldungen;
}

Message fehlenderBausteinFrage(const QString& ueberschrift, const QString& name,
                               const QString& text) {
    Message frage = Message::confirmation(
        QStringLiteral("In der Fachliste des Bewertungsabschnitts ") + ueberschrift + kCR +
        QStringLiteral("sollte sich der Textbaustein ") + kCR + kCR + name + QLatin1Char(':') +
        kCR + text + kCR + kCR +
        QStringLiteral("befinden. Dieser Textbaustein ist nicht vorhanden.") + kCR + kCR +
        QStringLiteral("Möchten Sie diesen Textbaustein wieder in die Textbausteinedatei "
                       "aufnehmen ?"));
    frage.helpTopic = QStringLiteral("86");
    return frage;
}

ImportErgebnis importieren(TBausteinFeld& feld, const KlassenDaten& daten,
                           const QString& settingsDir, const Frage& frage) {
    ImportErgebnis ergebnis;
    for (int k = 1; k <= kAbschnitte; ++k) {
        if (!daten.AbschnittAktiv[size_t(k - 1)])
            continue;
        const QString& ueberschrift = daten.Ueberschrift[size_t(k - 1)];
        const QString pfad = dateiName(settingsDir, ueberschrift);
        if (!QFileInfo::exists(pfad))
            continue;
        const BausteinFile::ReadResult liste = BausteinFile::read(pfad);
        if (!liste.ok)
            continue;
        for (int nummer = 1; nummer <= kBausteinSlots; ++nummer) {
            const TBausteinMem& eintrag = liste.feld.slot(nummer);
            if (!eintrag.belegt())
                continue;
            bool gefunden = false;
            // There is no break: every used slot with this name gets mark k, not only the first.
            for (int slot = 1; slot <= kBausteinSlots; ++slot) {
                TBausteinMem& mem = feld.slot(slot);
                if (mem.belegt() && mem.Name == eintrag.Name) {
                    mem.setzeMarke(k, true);
                    gefunden = true;
                }
            }
            if (gefunden)
                continue;
            // Without a callback, missing blocks are passed over silently.
            if (!frage || !frage(fehlenderBausteinFrage(ueberschrift, eintrag.Name, eintrag.Text)))
                continue;
            ergebnis.geaendert = true;
            const int frei = feld.ersterFreierSlot();
            // With all 999 slots used, the block is dropped without another message.
            if (frei == 0)
                continue;
            // Only mark k: the other marks of the record belong to the section
            // numbering of the folder that wrote the list; the other lists set
            // their own marks by name.
            TBausteinMem& neu = feld.slot(frei);
            // Copies the whole record, spare bytes included. Because the new block now carries the
            // name, a later section whose list also names it finds it by the search above. A block
            // in the lists of sections 2 and 5 is therefore asked about once, in section 2, and
            // gets mark 5 without a question.
            neu = eintrag;
            neu.Belegt = 1;
            neu.Marken.fill(0);
            neu.setzeMarke(k, true);
            ++ergebnis.aufgenommen;
        }
    }
    return ergebnis;
}

} // namespace Fachlisten
