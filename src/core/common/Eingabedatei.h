#pragma once
// Reading an input file safely: only a regular file (after following
// symbolic links) is opened, never a pipe, device or folder, and never more
// than its format can hold. A pipe would block the program forever and a
// device such as /dev/zero never ends.
//
//     const Eingabedatei::Gelesen g = Eingabedatei::lesen(pfad, 4298, Ueberlaenge::Abweisen);
//     if (!g.ok()) show Eingabedatei::meldung(pfad, g) (or the reader's own
//     message for a missing file)

#include "core/common/Message.h"

#include <QByteArray>
#include <QString>

namespace Eingabedatei {

enum class Fehler {
    Keiner,
    Fehlt,                  // nothing at that path (or a dangling link)
    UngueltigerName,        // the name holds a NUL character (from a damaged record)
    Ordner,                 // a folder
    KeineGewoehnlicheDatei, // a pipe, device or socket
    ZuGross,                // more bytes than the limit, refused
    NichtLesbar,            // no permission or an input/output error
};

enum class Ueberlaenge {
    // A file longer than the limit is refused (Fehler::ZuGross).
    Abweisen,
    // Only the first bytes up to the limit are read; the rest is ignored.
    Abschneiden,
};

struct Gelesen {
    Fehler fehler = Fehler::Keiner;
    QByteArray daten;
    bool ok() const { return fehler == Fehler::Keiner; }
};

// Reads at most `hoechstens` bytes of the regular file at `pfad`.
Gelesen lesen(const QString& pfad, qint64 hoechstens, Ueberlaenge ueberlaenge);

// True when `pfad` names a regular file (symbolic links followed).
bool istGewoehnlicheDatei(const QString& pfad);
// True when something exists at `pfad` (symbolic links followed). A name
// with a NUL character, as a damaged record may hold, names nothing.
bool vorhanden(const QString& pfad);
// False for an empty name and for one with a NUL character, which the
// system would silently cut short.
bool gueltigerName(const QString& pfad);

// The German reason of a refusal, one sentence without the path.
QString grund(Fehler fehler, qint64 hoechstens);
// An error message naming the file and the reason.
Message meldung(const QString& pfad, const Gelesen& gelesen, qint64 hoechstens);

} // namespace Eingabedatei
