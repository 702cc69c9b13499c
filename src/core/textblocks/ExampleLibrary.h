#pragma once
// The example library that a new user finds beside the example class: about
// sixty assessment sentences for a third class, kept readable as JSON in the
// program's resources (":/example/Textbausteine.json").

#include "core/common/Message.h"
#include "core/textblocks/TBausteinFeld.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace ExampleLibrary {

inline const QString kDateiName = QStringLiteral("Beispiel Klasse 3.zbs");
inline const QString kQuelle = QStringLiteral(":/example/Textbausteine.json");

struct Beispiel {
    TBausteinFeld feld;
    // The heading of each section that has a list; empty for the others.
    std::array<QString, kBausteinMarken> ueberschriften;
};

// Builds the library from the JSON source: {"Abschnitte": [{"Nummer",
// "Ueberschrift"}], "Bausteine": [{"Name", "Abschnitte": [numbers], "Text"}]}.
// Returns nothing and says why in *fehler when the source is broken.
std::optional<Beispiel> ausJson(const QByteArray& json, QString* fehler = nullptr);

} // namespace ExampleLibrary

// Creates "<settingsDir>/Beispiel Klasse 3.zbs" and, with it, the list file of
// each of its sections (where no such file exists yet), when the library file
// is missing. An existing library is never touched. Returns a message when
// the files could not be created.
std::optional<Message> ensureExampleLibrary(const QString& settingsDir);
