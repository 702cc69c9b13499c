#include "core/classfolder/VorlageUebernahme.h"

namespace VorlageUebernahme {

void leeren(TKlasse& klasse) {
    for (int slot = 1; slot <= kMaxSchueler; ++slot) {
        TKindMem& kind = klasse.Kinder[size_t(slot)];
        for (TBewertungMem& abschnitt : kind.Abschnitte)
            abschnitt = TBewertungMem();
        for (QString& zensur : kind.Zensuren)
            zensur.clear();
        for (QString& variante : kind.Varianten)
            variante.clear();
        for (auto* kurse : {&kind.Wahlpflicht, &kind.Wahlfrei}) {
            for (TWFPZensurenMem& kurs : *kurse)
                kurs = TWFPZensurenMem();
        }
        kind.DruckAnzahl = 0;
    }
}

QList<Message> uebernehmen(TKlasse& kopie, const QString& pfad,
                           const KlasseFile::PasswortAbfrage& abfrage) {
    QList<Message> meldungen;
    const KlasseFile::LeseErgebnis gelesen = KlasseFile::lesenAlsVorlage(pfad, abfrage);
    if (gelesen.status == KlasseFile::Status::Ok || gelesen.status == KlasseFile::Status::Damaged)
        kopie = gelesen.klasse;
    if (gelesen.message)
        meldungen << *gelesen.message;
    // Linked whether or not it could be read: the main window reads the
    // template again when the folder is opened and asks for its password.
    // A path the file cannot hold is not linked: cut, it would name another file.
    if (pfad.size() <= Breite::Pfad) {
        kopie.Daten.VorlageDatei = pfad;
    } else {
        kopie.Daten.VorlageDatei.clear();
        meldungen << zuLangMeldung(pfad);
    }
    leeren(kopie);
    return meldungen;
}

Message zuLangMeldung(const QString& pfad) {
    return Message::warning(QStringLiteral("Der Pfad der Vorlage ") + pfad + kCR +
                            QStringLiteral("ist länger als 150 Zeichen und kann nicht mit der "
                                           "Zeugnismappe gespeichert werden.") +
                            kCR + kCR +
                            QStringLiteral("Die alten Bewertungstexte können deshalb nicht "
                                           "angezeigt werden."));
}

} // namespace VorlageUebernahme
