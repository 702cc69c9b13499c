#pragma once
// The one way a document is written: atomically through QSaveFile, and
// more careful than QSaveFile alone.
//
// - A path that exists and is not a regular file (a device such as
//   /dev/null, a pipe, a folder; symbolic links followed) is never replaced.
// - The cause of a failed write is kept (errno), so the teacher reads "Der
//   Datenträger ist voll" instead of a generic error.
// - After the new file has replaced the old one, the folder is synced, so
//   the rename survives a power cut.
// - Temporary files that an interrupted save left beside the target
//   ("<name>.XXXXXX") are removed after the next successful save.
//
//     Ausgabedatei datei(pfad);
//     if (!datei.oeffnen() || !datei.schreiben(bytes) || !datei.abschliessen())
//         show datei.grund();   // nothing was replaced
//
// Dropping the object without abschliessen() discards the new file.

#include "core/common/Message.h"

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <functional>

class Ausgabedatei : public QSaveFile {
public:
    enum class Ursache {
        Keine,
        KeineGewoehnlicheDatei, // the target exists and is no regular file
        UngueltigerName,        // empty, or a NUL character in the name
        Voll,                   // no space left (or the quota is used up)
        Schreibgeschuetzt,      // read-only volume
        KeineBerechtigung,      // no permission in the folder
        Eingabefehler,          // input/output error of the device
        Sonstige,               // any other system error (see systemFehler())
    };

    explicit Ausgabedatei(const QString& pfad);
    ~Ausgabedatei() override;

    // Creates the temporary file beside the target (not the target's folder).
    // A device or pipe at the target's path is refused (KeineGewoehnlicheDatei).
    bool oeffnen();
    // Writes bytes; the first failure is kept and every later call fails.
    bool schreiben(QByteArrayView bytes);
    // Writes the rest, syncs the file, replaces the target, syncs the folder
    // and removes leftovers of interrupted saves. False leaves the old file.
    bool abschliessen();
    // Discards the new file.
    void verwerfen();

    Ursache ursache() const { return m_ursache; }
    int systemFehler() const { return m_errno; }
    // The German reason of the failure, one sentence, e.g.
    // "Der Datenträger ist voll."
    QString grund() const;
    // The error message of a failed save that names `pfad` and the reason:
    // "Fehler beim Schreiben der Datei "F":" CR reason CR "Die bisherige
    // Datei bleibt unverändert."
    Message meldung(const QString& pfad) const;

    // True when `pfad` may be written: it does not exist or it is a regular
    // file (symbolic links followed).
    static bool ersetzbar(const QString& pfad);
    static QString grund(Ursache ursache, int systemFehler = 0);

    // Test seams. The write function replaces ::write() for the data (a
    // test makes it fail with ENOSPC); the folder sync is called with the
    // target's folder once the target has been replaced. Empty restores
    // the real one.
    using Schreibfunktion = std::function<long(int fd, const char* data, unsigned long size)>;
    static void setSchreibfunktion(Schreibfunktion funktion);
    using Ordnersync = std::function<void(const QString& ordner)>;
    static void setOrdnersync(Ordnersync funktion);

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    bool leeren();
    void scheitern(Ursache ursache, int systemFehler);
    void scheiternMitErrno(int systemFehler);

    QString m_pfad;
    QByteArray m_puffer;
    Ursache m_ursache = Ursache::Keine;
    int m_errno = 0;
};
