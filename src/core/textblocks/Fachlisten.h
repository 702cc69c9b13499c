#pragma once
// The section list files (".zbt"): the section marks of the library travel
// with the headings of the class folder through one file per section in the
// settings directory. The files have the library's layout; each holds the
// blocks of one section's list (Fachliste).

#include "core/common/Message.h"
#include "core/textblocks/TBausteinFeld.h"

#include <QList>
#include <QString>

#include <functional>

struct KlassenDaten;

namespace Fachlisten {

// The file of the section headed `ueberschrift`: a heading of 26 or more
// characters is shortened to its first 20 and "~", backslashes become "_",
// and the characters " * / : ? < > | are dropped from the name.
QString dateiName(const QString& settingsDir, const QString& ueberschrift);

// Writes the list of every active section whose heading is not the grade
// page "Zensuren". Returns the messages of writes that failed (empty when
// all succeeded).
QList<Message> exportieren(const TBausteinFeld& feld, const KlassenDaten& daten,
                           const QString& settingsDir);

// Asked for a block that a section's list file names but the library lacks;
// true (Yes) takes the block back into the library.
using Frage = std::function<bool(const Message& frage)>;

struct ImportErgebnis {
    bool geaendert = false; // a block was taken back: the library is modified
    int aufgenommen = 0;    // blocks taken back
};

// Sets mark k of every used block named in the list file of active section
// k; the marks already set stay. A listed block missing from the library is
// asked about through `frage` and on Yes stored in the first free slot with
// mark k. Missing, foreign or damaged list files are passed over.
ImportErgebnis importieren(TBausteinFeld& feld, const KlassenDaten& daten,
                           const QString& settingsDir, const Frage& frage);

// The question for a missing block (confirmation; Yes, No, help).
Message fehlenderBausteinFrage(const QString& ueberschrift, const QString& name,
                               const QString& text);

} // namespace Fachlisten
