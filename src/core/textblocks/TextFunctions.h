#pragma once
// The text functions shared by insertion of Textbausteine, the clipboard,
// printing, the script editor, the hyphenation list and the spelling check.
//
// All comparisons are case-sensitive and character by character; where a rule
// looks at character codes, it compares Latin-1 code points (the stored texts
// are Windows-1252). Word boundaries are blanks only.
//
// A line break is CR LF as in the stored files; a lone LF (the line break of
// Qt's text boxes) counts as a line break as well.

#include <QString>

// The void marker a section text can consist of; the printer crosses the
// field out.
inline const QString kVoidMarker = QStringLiteral("/Feld in Formular entwerten/");

// Replaces every occurrence of `search` by `replacement`, searching again from
// the start of the text after each replacement until none is left (so a
// replacement that forms a new occurrence with its neighbours is replaced as
// well). Returns `text` unchanged when `search` is empty, when the text is
// shorter than `search`, or when one of `search` and a non-empty
// `replacement` contains the other. An empty replacement deletes.
//
// A rule that would grow the text beyond reason (it can happen for a few
// artificial pairs such as "ab" -> "bba") leaves the text unchanged as well,
// so no input can make the program hang.
QString ReplaceAll(const QString& text, const QString& search, const QString& replacement);

// The first name as it is written into texts: a nickname in parentheses is
// left out ("Johannes (Hannes)" -> "Johannes"), blanks are collapsed.
QString CleanFirstName(const QString& firstName);

// Drops leading blanks, turns every run of blanks into one blank and drops a
// blank that directly follows a line break. Texts shorter than 2 characters
// stay as they are; an all-blank text becomes a single blank.
QString CollapseSpaces(const QString& text);

// Collapses blanks, puts a blank after . ! ? , ; : ) when another character
// follows (unless the mark is among the last two characters), capitalises the
// small letter that begins a sentence or a line and the first character.
QString NormalizePunctuation(const QString& text);

// Trims the text and appends "." unless it is the void marker (any ASCII
// case) or already ends with one of . ! ? ; , : - ). An empty text stays
// empty.
QString EnsureSentenceEnd(const QString& text);

// Writes the pupil's first name for "#" (and its genitive for "#s") and turns
// every pronoun of the pronoun and compound tables into the pupil's sex. A
// pronoun counts when it stands between blanks or between a blank and a
// punctuation mark; capitalised forms count wherever a blank follows them.
// Applying it twice for the same pupil gives the same text.
//
// With an empty first name the placeholders stay, since there is no name to
// write (deleting them would lose the Textbaustein's structure).
QString ApplyNameAndPronouns(const QString& text, const QString& firstName, bool girl);
