/*
 * Works on the pupil the Sitzung marks as shown. The slot is read from the session on each call
 * rather than kept here, and 1..kMaxSchueler is checked before Kinder is indexed. The void-marker
 * edits run a fixed order: store the controls, record a step, write the text, set the folder
 * modified, then record a second step from the folder record. Undo then goes back to the state
 * before an edit, and redo forward to the state after it. Undo and redo replace a whole pupil
 * record and move the shown slot and page, and listeners learn of it through schuelerGeaendert and
 * undoGeaendert.
 */
#include "core/session/Schuelerbearbeitung.h"

#include "core/classfolder/SectionPages.h"
#include "core/classfolder/VorlageText.h"
#include "core/common/Zensurtext.h"
#include "core/session/Sitzung.h"
#include "core/textblocks/TextFunctions.h"

Schuelerbearbeitung::Schuelerbearbeitung(Sitzung& sitzung, QObject* parent)
    : QObject(parent)
    , m_sitzung(sitzung) {}

// --- The pupil shown ---

TKindMem* Schuelerbearbeitung::gezeigterRecord() {
    // Slot 0 means no pupil; anything outside 1..kMaxSchueler gives nullptr, so Kinder is only
    // indexed within that range.
    const int slot = m_sitzung.gezeigterSlot();
    if (slot < 1 || slot > kMaxSchueler)
        return nullptr;
    // Kinder is indexed by the slot number itself, not by slot - 1.
    return &m_sitzung.mappe().Klasse.Kinder[size_t(slot)];
}

const TKindMem* Schuelerbearbeitung::gezeigterSchueler() const {
    const int slot = m_sitzung.gezeigterSlot();
    if (slot < 1 || slot > kMaxSchueler)
        return nullptr;
    return &m_sitzung.mappe().Klasse.Kinder[size_t(slot)];
}

const TKindMem* Schuelerbearbeitung::zeigen(int slot) {
    if (slot < 1 || slot > kMaxSchueler)
        return nullptr;
    m_sitzung.setGezeigterSlot(slot);
    return gezeigterSchueler();
}

void Schuelerbearbeitung::keinenZeigen() {
    m_sitzung.setGezeigterSlot(0);
}

void Schuelerbearbeitung::speichern(const TKindMem& ausFeldern) {
    // Without a shown pupil the controls are dropped.
    if (TKindMem* kind = gezeigterRecord())
        *kind = ausFeldern;
}

void Schuelerbearbeitung::eingabe() {
    if (gezeigterSchueler())
        m_sitzung.setMappeGeaendert(true);
}

void Schuelerbearbeitung::setAbschnittText(int abschnitt, const QString& text) {
    TKindMem* kind = gezeigterRecord();
    // Section page numbers start at 1 and Abschnitte at 0; for example page 3 writes
    // Abschnitte[2].
    if (!kind || !istAbschnittsSeite(abschnitt))
        return;
    kind->Abschnitte[size_t(abschnitt - 1)].Text = text;
}

// --- Undo and redo ---

void Schuelerbearbeitung::schrittAufzeichnen(const TKindMem& ausFeldern) {
    // Without a shown pupil no step is recorded and no signal is sent.
    const TKindMem* kind = gezeigterSchueler();
    if (!kind)
        return;
    // The controls are stored before the snapshot, so the step holds what is shown and not an
    // older record.
    speichern(ausFeldern);
    TUndoBuf step;
    step.Schueler = m_sitzung.gezeigterSlot();
    step.Seite = m_sitzung.seite();
    // The step copies the whole record together with the slot and the open page, which
    // stepAnwenden restores later.
    step.Kind = *kind;
    m_sitzung.undo().record(step);
    emit undoGeaendert();
}

void Schuelerbearbeitung::undoZuruecksetzen() {
    m_sitzung.undo().reset();
    emit undoGeaendert();
}

void Schuelerbearbeitung::stepAnwenden(const TUndoBuf& step) {
    // stepAnwenden indexes Kinder by step.Schueler unchecked; both callers test 1..kMaxSchueler
    // first.
    m_sitzung.mappe().Klasse.Kinder[size_t(step.Schueler)] = step.Kind;
    m_sitzung.setSeite(step.Seite);
    m_sitzung.setGezeigterSlot(step.Schueler);
    m_sitzung.setMappeGeaendert(true);
    // The signal is sent even when the slot was already shown, so the editor reloads the restored
    // record.
    emit schuelerGeaendert(step.Schueler);
}

std::optional<TUndoBuf> Schuelerbearbeitung::rueckgaengig(const TKindMem& ausFeldern) {
    UndoHistory& undo = m_sitzung.undo();
    // With nothing to undo and no fresh step, nothing changes and no signal is sent.
    if (!undo.canUndo() && !undo.stepJustRecorded())
        return std::nullopt;
    // Redo must be able to come back to the present.
    if (undo.stepJustRecorded())
        schrittAufzeichnen(ausFeldern);
    // undo.undo() may still give nothing; undoGeaendert is emitted either way.
    const std::optional<TUndoBuf> step = undo.undo();
    if (step && step->Schueler >= 1 && step->Schueler <= kMaxSchueler) {
        // What the controls hold goes into the folder before the step's
        // record replaces its pupil.
        speichern(ausFeldern);
        stepAnwenden(*step);
    }
    emit undoGeaendert();
    return step;
}

std::optional<TUndoBuf> Schuelerbearbeitung::wiederholen(const TKindMem& ausFeldern) {
    // Redo records no present step first; the controls are stored only when a valid step came
    // back.
    const std::optional<TUndoBuf> step = m_sitzung.undo().redo();
    if (step && step->Schueler >= 1 && step->Schueler <= kMaxSchueler) {
        speichern(ausFeldern);
        stepAnwenden(*step);
    }
    emit undoGeaendert();
    return step;
}

// --- Void markers ---

std::optional<TextState> Schuelerbearbeitung::entwerten(const TKindMem& ausFeldern,
                                                        const TextState& box) {
    if (!gezeigterSchueler() || !istAbschnittsSeite(m_sitzung.seite()))
        return std::nullopt;
    // Only text beyond whitespace leads to the question, so a box of blanks is voided without
    // asking; the key "kbentwerten" is passed with the question to the Rueckfrager.
    if (!box.text.trimmed().isEmpty()) {
        const QString frage = QStringLiteral(
            "Möchten Sie den Bewertungstext wirklich \rdurch eine Entwertungslinie ersetzen ?");
        if (m_sitzung.rueckfrager().ask(Message::Kind::Confirmation, frage,
                                        Rueckfrager::Button::Yes | Rueckfrager::Button::Cancel,
                                        QStringLiteral("kbentwerten")) != Rueckfrager::Answer::Yes)
            return std::nullopt;
    }
    // The step before holds the controls' text and the step after, taken from the folder record,
    // holds the marker, so undo and redo move between the two.
    schrittAufzeichnen(ausFeldern);
    // The cursor is put after the marker, with no selection.
    const TextState neu{kVoidMarker, int(kVoidMarker.size()), 0};
    setAbschnittText(m_sitzung.seite(), neu.text);
    m_sitzung.setMappeGeaendert(true);
    schrittAufzeichnen(*gezeigterSchueler());
    return neu;
}

std::optional<TextState> Schuelerbearbeitung::linieAnhaengen(const TKindMem& ausFeldern,
                                                             const TextState& box) {
    if (!gezeigterSchueler() || !istAbschnittsSeite(m_sitzung.seite()))
        return std::nullopt;
    schrittAufzeichnen(ausFeldern);
    // One blank separates the old text from the marker; a text already near kSectionTextLength
    // loses the end of the marker, or all of it, in the truncation.
    QString text = box.text + QStringLiteral(" ") + kLinieMarker;
    text.truncate(kSectionTextLength);
    // Never leave half a line break behind.
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    const TextState neu{text, int(text.size()), 0};
    setAbschnittText(m_sitzung.seite(), text);
    m_sitzung.setMappeGeaendert(true);
    schrittAufzeichnen(*gezeigterSchueler());
    return neu;
}

// --- Last half-year's text ---

std::optional<QString> Schuelerbearbeitung::letztesZeugnis(const QString& seitenTitel) const {
    const TKindMem* kind = gezeigterSchueler();
    // Needs both a shown pupil and a loaded template; vorlageText is given the pupil record and
    // the settings' name order.
    if (!kind || !m_sitzung.hasVorlage())
        return std::nullopt;
    return vorlageText(m_sitzung.vorlage(), seitenTitel, *kind, m_sitzung.settings().namensFolge());
}

// --- Empty-field search ---

std::optional<LeeresFeld> Schuelerbearbeitung::leeresFeldSuchen(const TKindMem& ausFeldern) {
    if (!m_sitzung.hasFolder())
        return std::nullopt;
    // Stored first, so a field just filled in the controls does not count as empty.
    speichern(ausFeldern);
    const std::optional<LeeresFeld> feld = ersteLeeresFeld(m_sitzung.mappe().Klasse);
    if (feld) {
        // Slot and page are set before returning, so the editor moves to the found field.
        m_sitzung.setGezeigterSlot(feld->slot);
        m_sitzung.setSeite(feld->seite);
        return feld;
    }
    m_sitzung.rueckfrager().ask(
        Message::Kind::Information,
        keinLeeresFeldText(m_sitzung.mappe().Klasse.Daten.KurseUnterstuetzen != 0),
        Rueckfrager::Button::Ok);
    return std::nullopt;
}

// --- Hyphenation list ---

std::optional<TextState> Schuelerbearbeitung::wortInTrennliste(const TextState& box) {
    // Without a selection there is no word to take.
    if (!gezeigterSchueler() || box.selectionLength == 0)
        return std::nullopt;
    TextState neu = box;
    const WortAufnahme aufnahme = m_sitzung.trennliste().wortAufnehmen(box.selectedText());
    // The selection is replaced by the list's replacement text, and the new selection covers
    // exactly that text from the same start.
    neu.text.replace(box.selectionStart, box.selectionLength, aufnahme.ersatz);
    neu.selectionLength = int(aufnahme.ersatz.size());
    // Unlike the marker and insert edits, no undo step is recorded here.
    setAbschnittText(m_sitzung.seite(), neu.text);
    m_sitzung.setMappeGeaendert(true);
    return neu;
}
