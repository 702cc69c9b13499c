#pragma once
// Where Settings.bin, LocalStr.bin, the word list and the example documents
// live: $KLASSENPILOT_HOME when set, else the "SettingsPath" value kept in
// ~/.config/Klassenpilot/Klassenpilot.conf, else the application data folder.

#include <QString>

class QSettings;

namespace SettingsDirectory {

// The directory (without trailing slash). Remembers it as "SettingsPath",
// so later runs find the same folder; the folder itself is not created.
QString path();

// The program's own key-value store under ~/.config/Klassenpilot/ (the place
// of the settings path and of the password copies).
QSettings& store();

} // namespace SettingsDirectory
