#pragma once
// The catalogues that the course and variable-subject dialogs edit as one
// name per line: the compulsory-elective and optional courses (35 each) and
// the four groups of variable subjects (16 names each).

#include "core/classfolder/TKlasse.h"

#include <QStringList>

#include <array>

namespace Kataloge {

// The non-empty names in catalogue order, one per line.
QStringList kurseAlsZeilen(const std::array<QString, kKurseImKatalog>& kurse);
QStringList variantenAlsZeilen(const std::array<TVariablesFach, kVariableNamen>& gruppe);

// Stores the lines: the catalogue is emptied, then every non-empty line
// becomes the next entry, cut to 80 characters and otherwise as typed.
// Empty lines leave no gap; lines beyond the catalogue's size are dropped.
void kurseSpeichern(std::array<QString, kKurseImKatalog>& kurse, const QStringList& zeilen);
// The same for a group of variable subjects; each entry's flag is set
// exactly when its name is not empty.
void variantenSpeichern(std::array<TVariablesFach, kVariableNamen>& gruppe,
                        const QStringList& zeilen);

// The note of the variable-subject dialog.
QString variantenHinweis();

} // namespace Kataloge
