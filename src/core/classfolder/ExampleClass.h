#pragma once
// The example class a new user finds in the settings directory: "Beispiel
// Klasse 3.zkd", built from the readable JSON bundled as a resource whenever
// the file is missing.

#include "core/classfolder/KlasseFile.h"

#include <QString>

inline const QString kExampleClassFileName = QStringLiteral("Beispiel Klasse 3.zkd");
inline const QString kExampleClassResource = QStringLiteral(":/example/Beispiel Klasse 3.json");

// Creates "<settingsDir>/Beispiel Klasse 3.zkd" when it does not exist.
// Status Ok: created; Cancelled: it was already there; Failed: the message
// says why (the resource is missing or broken, or the file could not be written).
KlasseFile::SchreibErgebnis ensureExampleClass(const QString& settingsDir);
