#pragma once
// Copies of the stored password value outside Settings.bin, so that the
// access lock survives the loss of that file. They live in three values of
// the program's own store (SettingsDirectory::store()); tests pass a store
// of their own.

#include "core/settings/SettingsDirectory.h"

#include <QString>
#include <QStringList>

class QSettings;

namespace PasswordCopies {

// Writes `value` to all three copies. Called whenever the program starts
// with the lock on, and by the options dialog when the lock is switched on.
// Returns false when the store could not be written.
bool write(const QString& value, QSettings& store = SettingsDirectory::store());

// Empties the three copies (the options dialog, lock switched off).
bool clear(QSettings& store = SettingsDirectory::store());

// The first copy that is neither empty nor "0" (and fits the settings
// record's password field); empty when there is none.
QString restore(QSettings& store = SettingsDirectory::store());

// The keys of the three copies in the store, for tests.
QStringList keys();

} // namespace PasswordCopies
