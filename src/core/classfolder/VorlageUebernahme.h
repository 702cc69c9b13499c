#pragma once
// Starting a new folder from last half-year's folder: the basic-settings
// dialog reads the chosen file as a template into its copy, links it as the
// folder's template (so its texts can be shown beside the new ones) and
// keeps only the class frame and the pupils' names and birth data.

#include "core/classfolder/KlasseFile.h"
#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"

#include <QString>

#include <QList>

namespace VorlageUebernahme {

// Keeps Belegt, sex, names and birth data of all 40 pupils and clears the
// rest: section texts and their flags, grades, variants, courses and the
// print counters.
void leeren(TKlasse& klasse);

// Reads `pfad` with the template reader into `kopie` (replacing it when the
// read succeeds, emptying it when the file fails its integrity check,
// leaving it otherwise), stores the path as VorlageDatei and clears the
// pupils' texts. Returns the messages to show, in order.
QList<Message> uebernehmen(TKlasse& kopie, const QString& pfad,
                           const KlasseFile::PasswortAbfrage& abfrage);

// A path longer than the 150 characters the file keeps is not linked.
Message zuLangMeldung(const QString& pfad);

// The file dialog's title and filter.
inline const QString kTitel = QStringLiteral("Zeugnismappe als Vorlage nutzen");
inline const QString kFilter = QStringLiteral("Zeugnismappe|*.zkd|Alle|*.*");

} // namespace VorlageUebernahme
