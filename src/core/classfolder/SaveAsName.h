#pragma once
// The name proposed when a folder is saved under a new name:
// "Klasse 3a 1999-00-2" (class, school year, half-year).

#include "core/classfolder/TKlasse.h"

QString vorgeschlagenerName(const KlassenDaten& daten);

// The name of a folder that was never saved.
inline QString unbekannterName() {
    return QStringLiteral("Unbekannt");
}
