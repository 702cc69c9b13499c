/*
 * Reads a whole input file into memory after checking that it is a regular file, first by path and
 * again on the opened descriptor. Every refusal comes back as a Fehler in Gelesen with empty data.
 * The Deskriptor guard closes the descriptor on every return path. grund() and meldung() turn a
 * Fehler into German text, using groesse() for the limit.
 */
#include "core/common/Eingabedatei.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Eingabedatei {
namespace {

// Closes the descriptor when the read ends, whichever way.
struct Deskriptor {
    int fd = -1;
    ~Deskriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

Gelesen fehlschlag(Fehler fehler) {
    Gelesen g;
    g.fehler = fehler;
    return g;
}

// Whole mebibytes are shown in MB, any other size in bytes. For example, 4298 gives "4298 Byte"
// and 2097152 gives "2 MB".
QString groesse(qint64 bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QString::number(bytes / (1024 * 1024)) + QStringLiteral(" MB");
    return QString::number(bytes) + QStringLiteral(" Byte");
}

} // namespace

Gelesen lesen(const QString& pfad, qint64 hoechstens, Ueberlaenge ueberlaenge) {
    if (pfad.isEmpty())
        return fehlschlag(Fehler::Fehlt);
    if (!gueltigerName(pfad))
        return fehlschlag(Fehler::UngueltigerName);
    const QByteArray name = QFile::encodeName(pfad);
    // A device is not even opened (opening some has effects of its own).
    struct stat vorher {};
    // stat() follows links. When it fails, for instance because nothing exists there, open() below
    // classifies the path.
    if (::stat(name.constData(), &vorher) == 0 && !S_ISREG(vorher.st_mode))
        return fehlschlag(S_ISDIR(vorher.st_mode) ? Fehler::Ordner
                                                  : Fehler::KeineGewoehnlicheDatei);
    // Opened without blocking, so that a pipe with no writer cannot hold the
    // program; its kind is checked on the open descriptor before any read.
    Deskriptor d;
    do {
        // O_NOCTTY keeps a terminal from becoming the controlling terminal. An open() interrupted
        // by a signal is repeated.
        d.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (d.fd < 0 && errno == EINTR);
    if (d.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return fehlschlag(Fehler::Fehlt);
        // ENXIO is counted as a device or pipe; any other error counts as unreadable.
        return fehlschlag(errno == ENXIO ? Fehler::KeineGewoehnlicheDatei : Fehler::NichtLesbar);
    }
    struct stat info {};
    // The open descriptor is checked again, because the path may name something else now than at
    // the stat() above.
    if (::fstat(d.fd, &info) != 0)
        return fehlschlag(Fehler::NichtLesbar);
    if (S_ISDIR(info.st_mode))
        return fehlschlag(Fehler::Ordner);
    if (!S_ISREG(info.st_mode))
        return fehlschlag(Fehler::KeineGewoehnlicheDatei);
    // Only Abweisen checks the size here. Abschneiden reads up to the limit whatever the size is.
    if (ueberlaenge == Ueberlaenge::Abweisen && info.st_size > hoechstens)
        return fehlschlag(Fehler::ZuGross);
    const int flags = ::fcntl(d.fd, F_GETFL);
    // Blocking reads are restored for the loop. If fcntl() fails, the descriptor stays
    // non-blocking.
    if (flags >= 0)
        ::fcntl(d.fd, F_SETFL, flags & ~O_NONBLOCK);

    // One byte beyond the limit shows a file that grew since fstat().
    const qint64 ziel = ueberlaenge == Ueberlaenge::Abweisen ? hoechstens + 1 : hoechstens;
    // For example, with a limit of 4298 in Abweisen mode, ziel is 4299, and a 1000-byte file gets
    // a 1000-byte buffer; the next read then returns 0.
    const qint64 erwartet = qMin<qint64>(ziel, qint64(info.st_size));
    Gelesen g;
    g.daten.resize(qsizetype(erwartet));
    qint64 gelesen = 0;
    while (gelesen < ziel) {
        // When the buffer is full but the file may go on (it grew, or reported size 0), the buffer
        // grows by at most 64 KiB, never past ziel.
        if (gelesen == g.daten.size())
            g.daten.resize(qsizetype(qMin<qint64>(ziel, gelesen + 64 * 1024)));
        const ssize_t n = ::read(d.fd, g.daten.data() + gelesen, size_t(g.daten.size() - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fehlschlag(Fehler::NichtLesbar);
        if (n == 0)
            break;
        gelesen += n;
    }
    // The buffer is trimmed to the bytes actually read, which are fewer when the file shrank.
    g.daten.resize(qsizetype(gelesen));
    // For example, with a limit of 4298, a file that grew to 5000 bytes after fstat() yields 4299
    // bytes, which is over the limit.
    if (ueberlaenge == Ueberlaenge::Abweisen && gelesen > hoechstens)
        return fehlschlag(Fehler::ZuGross);
    return g;
}

bool gueltigerName(const QString& pfad) {
    return !pfad.isEmpty() && !pfad.contains(QChar(0));
}

bool istGewoehnlicheDatei(const QString& pfad) {
    struct stat info {};
    return gueltigerName(pfad) && ::stat(QFile::encodeName(pfad).constData(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

bool vorhanden(const QString& pfad) {
    struct stat info {};
    return gueltigerName(pfad) && ::stat(QFile::encodeName(pfad).constData(), &info) == 0;
}

QString grund(Fehler fehler, qint64 hoechstens) {
    switch (fehler) {
    case Fehler::Keiner:
        return QString();
    case Fehler::Fehlt:
        return QStringLiteral("Die Datei existiert nicht.");
    case Fehler::UngueltigerName:
        return QStringLiteral("Der Dateiname ist ungültig (er enthält ein Nullzeichen; der "
                              "Eintrag ist wohl beschädigt).");
    case Fehler::Ordner:
        return QStringLiteral("Das ist ein Ordner, keine Datei.");
    case Fehler::KeineGewoehnlicheDatei:
        return QStringLiteral("Das ist keine gewöhnliche Datei (sondern ein Gerät oder eine "
                              "Pipe).");
    case Fehler::ZuGross:
        return QStringLiteral("Die Datei ist zu groß: erlaubt sind höchstens ") +
               groesse(hoechstens) + QLatin1Char('.');
    case Fehler::NichtLesbar:
        return QStringLiteral("Die Datei kann nicht gelesen werden (keine Berechtigung oder "
                              "Fehler des Datenträgers).");
    }
    return QString();
}

Message meldung(const QString& pfad, const Gelesen& gelesen, qint64 hoechstens) {
    return Message::error(QStringLiteral("Kann die Datei ") + pfad +
                          QStringLiteral(" nicht öffnen...") + kCR + kCR +
                          grund(gelesen.fehler, hoechstens));
}

} // namespace Eingabedatei
