#pragma once
// The rules of the block-list commands of the main window ("In &Liste",
// "&Ändern", "Ent&fernen", the list clicks) and the texts they say. The
// window asks the questions and calls these for every decision.

#include "core/common/Message.h"
#include "core/textblocks/TBausteinFeld.h"

#include <QString>

#include <optional>

namespace BausteinRegeln {

// Shortest text a block may have.
inline constexpr int kMindestLaenge = 4;

// Which command asks: the messages differ in wording and help topic.
enum class Vorgang { Ablegen, Aendern };

// "In &Liste": the refusal when the trimmed text of the middle box has fewer
// than four characters.
std::optional<Message> zuKurzZumAblegen(const QString& memoText);
// "&Ändern": the refusal when the middle box has fewer than four characters.
std::optional<Message> zuKurzZumAendern(const QString& memoText);

// A name typed into the title dialog, trimmed; empty means none was given.
QString bereinigterName(const QString& eingabe);

// Asked when no name was given (Yes, Cancel, help).
Message keinNameFrage(Vorgang vorgang);

// The used block that already carries `name` (exact comparison, so names
// differing only in letter case are different names), other than the slot
// `ausser`; the last such block in slot order, 0 when the name is free.
int namensTraeger(const TBausteinFeld& feld, const QString& name, int ausser = 0);
// Said when the name is taken (OK, Cancel, help): names the text of the
// block that has it.
Message nameVergebenMeldung(const QString& textDesTraegers, Vorgang vorgang);

// The text a block is stored with: with the closing-full-stop option, the
// text trimmed and ended with a full stop unless it ends with a mark already
// or is the void marker; otherwise as it is.
QString mitSatzende(const QString& text, bool satzendePruefen);

// The composed text as a Textbaustein for any pupil: every occurrence of the
// shown pupil's first name (without a nickname in parentheses) becomes "#".
// Nothing is replaced when there is no name or it contains "#".
QString mitPlatzhalter(const QString& text, const QString& vorname);

// Asked when a list is clicked while a composed text has not been stored
// yet (Yes, No, help). `blockliste`: the click was in the list of all
// blocks, else in the section list.
Message ungespeicherterBausteinFrage(bool blockliste);

// "Ent&fernen": asked before the selected blocks are deleted (Yes, No, help).
Message loeschenFrage();

} // namespace BausteinRegeln
