#pragma once
// What the main window's text commands do to a text box, without the box:
// inserting a Textbaustein, the clipboard as Textbausteine, and the toggle
// between a first name and "er"/"sie". The window hands in the box's text and
// selection and shows what comes back.

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"
#include "core/textblocks/TBausteinFeld.h"

#include <QString>

#include <optional>

// Room in the text boxes: the middle box holds one Textbaustein, a section
// box one section text.
inline constexpr int kMemoXLength = BausteinBreite::Text;
inline constexpr int kSectionTextLength = Breite::Abschnittstext;

// A text box: its text and its selection (length 0 = only the caret).
struct TextState {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;

    QString selectedText() const;
    bool operator==(const TextState&) const = default;
};

// The refusal of "&Einfügen" when the middle box holds fewer than 4
// characters; nullopt when the block can be inserted.
std::optional<Message> RefuseEmptyBlock(const QString& block);

// Inserts `block` into a section box for the pupil: in append state (and with
// fewer than 2 characters selected) at the end, else in place of the
// selection; then the whole text gets NormalizePunctuation and
// ApplyNameAndPronouns, so "#" and pronouns typed earlier are corrected too.
// The block is cut to the room left in the box (after the tidying, so the
// text never grows beyond the limit and the text that was there stays
// whole). In append state the caret ends at the end of the text, otherwise
// behind the inserted block.
TextState InsertIntoSection(const TextState& box, const QString& block, const QString& vorname,
                            bool weiblich, bool append, int maxLength = kSectionTextLength);

// `text` as a Textbaustein that fits any pupil: every occurrence of the
// pupil's cleaned first name becomes "#" (nothing happens when the name is
// empty, blanks alone or contains "#").
QString AsTextbaustein(const QString& text, const QString& vorname);

// The clipboard text for "Kopieren": the selection as a Textbaustein;
// nullopt when nothing is selected (the clipboard stays as it is).
std::optional<QString> CopyAsTextbaustein(const TextState& box, const QString& vorname);

struct CutResult {
    std::optional<QString> clipboard; // nullopt: nothing selected, nothing changed
    TextState box;
};
// "Ausschneiden": the selection as a Textbaustein, and the box without it.
CutResult CutAsTextbaustein(const TextState& box, const QString& vorname);

// What a paste did. The text of the box never grows beyond the box's
// limit: when the tidied result would, the pasted part is cut from its end
// (never the text that was there), and when not even an empty paste fits
// the box stays exactly as it was.
struct PasteResult {
    TextState box;
    int pasted = 0;       // characters of the clipboard that went in
    bool cut = false;     // less than the whole clipboard went in
    bool refused = false; // nothing went in; `box` is the box unchanged

    // The note for the status line when the paste was cut or refused.
    std::optional<QString> note() const;
};

// "Einfügen" into the middle box: the clipboard replaces the selection and
// the whole text gets NormalizePunctuation. The caret ends behind the pasted
// text.
PasteResult PasteIntoMemoX(const TextState& box, const QString& clipboard,
                           int maxLength = kMemoXLength);

// "Einfügen" into a section box: as for the middle box, then the whole text
// also gets ApplyNameAndPronouns for the pupil.
PasteResult PasteIntoSection(const TextState& box, const QString& clipboard, const QString& vorname,
                             bool weiblich, int maxLength = kSectionTextLength);

// Typing, dropping or pasting `piece` into a box as it is, without the
// Textbaustein conversion: what cannot be typed is left out (each refused
// character once into *abgelehnt when given), and the piece is cut from its
// end to what fits into `maxLength`, never in the middle of a line break.
PasteResult InsertFitting(const TextState& box, const QString& piece, int maxLength,
                          QString* abgelehnt = nullptr);

struct ToggleResult {
    TextState box;                  // with the exchanged word selected
    std::optional<Message> message; // the hint when nothing was selected
    bool changed = false;
};

// "Er / Sie / Name ersetzen": exchanges the selected first name for "er"/"sie"
// (capitalised at a sentence start) and the selected pronoun for the first
// name. Surrounding punctuation in the selection is ignored, a part of a
// double first name stands for the whole name, and a genitive ("Annas") is
// left alone. Only the nominative forms are exchanged.
ToggleResult ToggleNameAndPronoun(const TextState& box, const QString& vorname, bool weiblich);
