/*
 * Empties ratings of every pupil in the open folder after a warning question. Each command first
 * has Schuelerbearbeitung store the shown pupil, lets MappeLeeren do the emptying and then
 * announces the pupil as changed, whether or not anything was emptied. The questions for grades
 * and courses come only when sichtbareSeiten lists those pages for the folder.
 */
#include "core/session/Mappenleerung.h"

#include "core/classfolder/MappeLeeren.h"
#include "core/classfolder/SectionPages.h"
#include "core/session/Schuelerbearbeitung.h"
#include "core/session/Sitzung.h"

#include <algorithm>

namespace {

// True when any entry of sichtbareSeiten has this page number.
bool seiteSichtbar(const KlassenDaten& daten, int seite) {
    const QList<SeitenEintrag> seiten = sichtbareSeiten(daten);
    return std::any_of(seiten.begin(), seiten.end(),
                       [seite](const SeitenEintrag& eintrag) { return eintrag.seite == seite; });
}

} // namespace

Mappenleerung::Mappenleerung(Schuelerbearbeitung& bearbeitung)
    : m_bearbeitung(bearbeitung)
    , m_sitzung(bearbeitung.sitzung()) {}

bool Mappenleerung::frage(const QString& text) {
    // Only Yes counts; Cancel or any other answer leaves the folder as it is.
    return m_sitzung.rueckfrager().ask(
               Message::Kind::Warning, text, Rueckfrager::Button::Yes | Rueckfrager::Button::Cancel,
               QStringLiteral("clearalleschuler")) == Rueckfrager::Answer::Yes;
}

bool Mappenleerung::alleBewertungenLeeren(const TKindMem& ausFeldern) {
    // Without a folder nothing is stored or asked.
    if (!m_sitzung.hasFolder())
        return false;
    m_bearbeitung.speichern(ausFeldern);
    TKlasse& klasse = m_sitzung.mappe().Klasse;
    bool geleert = false;
    // The questions are independent: No to the texts and Yes to the grades still empties the
    // grades and returns true.
    if (frage(MappeLeeren::frageAlleBewertungen())) {
        MappeLeeren::alleBewertungen(klasse);
        geleert = true;
    }
    if (seiteSichtbar(klasse.Daten, kSeiteZensuren) &&
        frage(MappeLeeren::frageAlleFachzensuren())) {
        MappeLeeren::alleFachzensuren(klasse, false);
        geleert = true;
    }
    if (seiteSichtbar(klasse.Daten, kSeiteWahlkurse) &&
        frage(MappeLeeren::frageAlleWahlZensuren())) {
        MappeLeeren::alleWahlZensuren(klasse);
        geleert = true;
    }
    if (geleert)
        m_sitzung.setMappeGeaendert(true);
    // Sent also when nothing was emptied, so the editor shows the stored pupil again.
    m_bearbeitung.meldeAenderung(0);
    return geleert;
}

bool Mappenleerung::aufgeschlageneBewertungLeeren(const TKindMem& ausFeldern) {
    if (!m_sitzung.hasFolder())
        return false;
    m_bearbeitung.speichern(ausFeldern);
    const int seite = m_sitzung.seite();
    QString text;
    // Any other page returns false without a question, after the pupil was already stored.
    if (istAbschnittsSeite(seite))
        text = MappeLeeren::frageAbschnitt();
    else if (seite == kSeiteZensuren)
        text = MappeLeeren::frageAlleFachzensuren();
    else if (seite == kSeiteWahlkurse)
        text = MappeLeeren::frageAlleWahlZensuren();
    else
        return false;
    bool geleert = false;
    if (frage(text)) {
        TKlasse& klasse = m_sitzung.mappe().Klasse;
        if (istAbschnittsSeite(seite))
            MappeLeeren::abschnitt(klasse, seite);
        else if (seite == kSeiteZensuren)
            MappeLeeren::alleFachzensuren(klasse, true);
        else
            MappeLeeren::alleWahlZensuren(klasse);
        m_sitzung.setMappeGeaendert(true);
        geleert = true;
    }
    m_bearbeitung.meldeAenderung(0);
    return geleert;
}
