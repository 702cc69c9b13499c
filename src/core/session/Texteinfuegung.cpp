/*
 * Puts text blocks, name and pronoun changes and clipboard text into the shown pupil's section
 * texts through Schuelerbearbeitung and Sitzung. The text work itself is done by the TextFunctions
 * calls. This code decides whether such a call may run, records undo steps around it, writes the
 * result into the folder and sets the modified flag. durchschlagen repeats the block insert over
 * chosen pupils by making each one the shown pupil in turn.
 */
#include "core/session/Texteinfuegung.h"

#include "core/classfolder/SectionPages.h"
#include "core/session/Schuelerbearbeitung.h"
#include "core/session/Sitzung.h"

Texteinfuegung::Texteinfuegung(Schuelerbearbeitung& bearbeitung)
    : m_bearbeitung(bearbeitung)
    , m_sitzung(bearbeitung.sitzung()) {}

QString Texteinfuegung::vorname() const {
    const TKindMem* kind = m_bearbeitung.gezeigterSchueler();
    // An empty name when no pupil is shown.
    return kind ? kind->Vorname : QString();
}

bool Texteinfuegung::leerenBausteinAblehnen(const QString& block) {
    // True means the block was refused and its reason shown, so the caller stops.
    const std::optional<Message> ablehnung = RefuseEmptyBlock(block);
    if (!ablehnung)
        return false;
    m_sitzung.rueckfrager().show(*ablehnung);
    return true;
}

std::optional<TextState> Texteinfuegung::einfuegen(const TKindMem& ausFeldern, const TextState& box,
                                                   const QString& block, bool anhaengen) {
    const int abschnitt = m_sitzung.seite();
    if (!m_bearbeitung.gezeigterSchueler() || !istAbschnittsSeite(abschnitt))
        return std::nullopt;
    m_bearbeitung.schrittAufzeichnen(ausFeldern);
    // Read after the step, because schrittAufzeichnen has just stored the controls into this
    // record.
    const TKindMem& kind = *m_bearbeitung.gezeigterSchueler();
    const TextState neu =
        InsertIntoSection(box, block, kind.Vorname, kind.Weiblich != 0, anhaengen);
    m_bearbeitung.setAbschnittText(abschnitt, neu.text);
    m_sitzung.setMappeGeaendert(true);
    m_bearbeitung.schrittAufzeichnen(*m_bearbeitung.gezeigterSchueler());
    return neu;
}

std::optional<TextState> Texteinfuegung::durchschlagen(const TKindMem& ausFeldern,
                                                       const QList<int>& auswahl,
                                                       const QString& block, bool anhaengen) {
    const int abschnitt = m_sitzung.seite();
    if (!m_bearbeitung.gezeigterSchueler() || !istAbschnittsSeite(abschnitt))
        return std::nullopt;
    std::optional<TextState> letzter;
    // Stored once before the loop, since each zeigen below moves the shown slot and the controls
    // then no longer match it.
    m_bearbeitung.speichern(ausFeldern);
    for (const int slot : auswahl) {
        // Each chosen pupil becomes the shown one, so afterwards the last valid slot of auswahl
        // stays shown; slots outside 1..kMaxSchueler are skipped.
        const TKindMem* kind = m_bearbeitung.zeigen(slot);
        if (!kind)
            continue;
        // The text comes from the folder with the cursor at 0, not from the box, which holds only
        // the pupil shown before.
        const TextState frisch{kind->Abschnitte[size_t(abschnitt - 1)].Text, 0, 0};
        // The record itself is passed as the controls, so storing it changes nothing, and each
        // pupil gets its own two undo steps.
        letzter = einfuegen(*kind, frisch, block, anhaengen);
        m_bearbeitung.meldeAenderung(slot);
    }
    // Set even when auswahl is empty or every slot was skipped; then nothing comes back.
    m_sitzung.setMappeGeaendert(true);
    return letzter;
}

std::optional<TextState> Texteinfuegung::erSieName(const TKindMem& ausFeldern,
                                                   const TextState& box) {
    const int abschnitt = m_sitzung.seite();
    const TKindMem* kind = m_bearbeitung.gezeigterSchueler();
    if (!kind || !istAbschnittsSeite(abschnitt))
        return std::nullopt;
    // With no selection the toggle is called only for its message, which is shown, and no step is
    // recorded.
    if (box.selectionLength == 0) {
        m_sitzung.rueckfrager().show(
            *ToggleNameAndPronoun(box, kind->Vorname, kind->Weiblich != 0).message);
        return std::nullopt;
    }
    m_bearbeitung.schrittAufzeichnen(ausFeldern);
    // Looked up again so the toggle uses the name and gender just stored from the controls.
    kind = m_bearbeitung.gezeigterSchueler();
    const ToggleResult result = ToggleNameAndPronoun(box, kind->Vorname, kind->Weiblich != 0);
    if (result.message)
        m_sitzung.rueckfrager().show(*result.message);
    if (result.changed) {
        m_bearbeitung.setAbschnittText(abschnitt, result.box.text);
        m_sitzung.setMappeGeaendert(true);
    }
    m_bearbeitung.schrittAufzeichnen(*m_bearbeitung.gezeigterSchueler());
    // When nothing changed the caller gets the box back as handed in, but both steps have been
    // recorded.
    return result.changed ? result.box : box;
}

std::optional<QString> Texteinfuegung::kopieren(const TextState& box) const {
    return CopyAsTextbaustein(box, vorname());
}

CutResult Texteinfuegung::ausschneiden(const TextState& box, int abschnitt) {
    const CutResult result = CutAsTextbaustein(box, vorname());
    // The folder is written only when text went to the clipboard, on a section page and with a
    // shown pupil; otherwise only the result comes back.
    if (result.clipboard && istAbschnittsSeite(abschnitt) && m_bearbeitung.gezeigterSchueler()) {
        m_bearbeitung.setAbschnittText(abschnitt, result.box.text);
        m_sitzung.setMappeGeaendert(true);
    }
    return result;
}

PasteResult Texteinfuegung::einfuegenAusZwischenablage(const TKindMem& ausFeldern,
                                                       const TextState& box, const QString& clip,
                                                       int abschnitt, int maxLength) {
    // Outside the section pages the paste uses PasteIntoMemoX, needs no pupil and writes nothing
    // into the folder.
    const bool mitte = !istAbschnittsSeite(abschnitt);
    const TKindMem* kind = m_bearbeitung.gezeigterSchueler();
    // Empty clipboard, or a section page with no pupil: the box comes back unchanged and no step
    // is recorded.
    if ((!mitte && !kind) || clip.isEmpty())
        return {box, 0, false, true};
    m_bearbeitung.schrittAufzeichnen(ausFeldern);
    kind = m_bearbeitung.gezeigterSchueler();
    PasteResult result;
    if (mitte) {
        result = PasteIntoMemoX(box, clip, maxLength);
    } else {
        result = PasteIntoSection(box, clip, kind->Vorname, kind->Weiblich != 0, maxLength);
        if (!result.refused) {
            m_bearbeitung.setAbschnittText(abschnitt, result.box.text);
            m_sitzung.setMappeGeaendert(true);
        }
    }
    // With no pupil shown neither step is recorded, since schrittAufzeichnen above returned early
    // too.
    if (const TKindMem* jetzt = m_bearbeitung.gezeigterSchueler())
        m_bearbeitung.schrittAufzeichnen(*jetzt);
    return result;
}
