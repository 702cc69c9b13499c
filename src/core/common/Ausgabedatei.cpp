/*
 * Writes a document through QSaveFile. writeData() collects the bytes in m_puffer, and leeren()
 * passes them to ::write() on the temporary file in blocks of at least kBlock bytes. The first
 * failure is kept in m_ursache and m_errno, and every later write refuses on that basis. The calls
 * go in order: oeffnen(), then any number of schreiben(), then abschliessen(). abschliessen()
 * flushes the rest, fsyncs, commits, syncs the folder and removes leftover temporary files. The
 * test seams for the write and the folder sync are function-local statics shared by all objects;
 * an empty function means the real system call is used.
 */
#include "core/common/Ausgabedatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Data is collected in blocks of this size before it goes to the file.
constexpr qsizetype kBlock = 64 * 1024;

Ausgabedatei::Schreibfunktion& schreibfunktion() {
    static Ausgabedatei::Schreibfunktion funktion;
    return funktion;
}

Ausgabedatei::Ordnersync& ordnersync() {
    static Ausgabedatei::Ordnersync funktion;
    return funktion;
}

// Returns what ::write() returns: the bytes taken, or a negative value with errno set. leeren()
// relies on exactly these results.
long systemSchreiben(int fd, const char* data, unsigned long size) {
    if (schreibfunktion())
        return schreibfunktion()(fd, data, size);
    return long(::write(fd, data, size));
}

// The folder is opened read-only and fsynced, so that its changed entry reaches the disk. A folder
// that cannot be opened is skipped, and the result of fsync is not checked.
void ordnerSyncen(const QString& ordner) {
    if (ordnersync()) {
        ordnersync()(ordner);
        return;
    }
    const int fd =
        ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// QSaveFile names its temporary file "<target>.XXXXXX", the X replaced by
// ASCII letters. A name of that form with both upper- and lower-case
// letters is taken for a leftover (a name the teacher gave, like
// "Klasse.zkd.backup", has one case only).
bool istUebrigeTemporaerdatei(const QString& name, const QString& ziel) {
    // Example: for the target "Klasse.zkd" (10 characters), a leftover has 17 characters: the
    // target, a dot at index 10, then six letters at indices 11 to 16.
    if (name.size() != ziel.size() + 7 || !name.startsWith(ziel) ||
        name.at(ziel.size()) != QLatin1Char('.'))
        return false;
    bool gross = false, klein = false;
    // Only the six suffix characters are scanned. Any character that is not an ASCII letter
    // rejects the name at once.
    for (qsizetype i = ziel.size() + 1; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= u'A' && c <= u'Z')
            gross = true;
        else if (c >= u'a' && c <= u'z')
            klein = true;
        else
            return false;
    }
    return gross && klein;
}

void uebrigeTemporaerdateienEntfernen(const QString& pfad) {
    const QFileInfo ziel(pfad);
    QDir ordner = ziel.absoluteDir();
    // The wildcard pattern narrows the listing to names with exactly six characters after the dot.
    // The exact test is made name by name below.
    const QStringList namen =
        ordner.entryList({ziel.fileName() + QStringLiteral(".??????")},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : namen) {
        if (!istUebrigeTemporaerdatei(name, ziel.fileName()))
            continue;
        struct stat info {};
        const QByteArray voll = QFile::encodeName(ordner.filePath(name));
        // lstat() does not follow links, so only a regular file itself is removed, never the file
        // a link points to. Failures of lstat() or unlink() are ignored.
        if (::lstat(voll.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(voll.constData());
    }
}

} // namespace

Ausgabedatei::Ausgabedatei(const QString& pfad)
    : QSaveFile(pfad)
    , m_pfad(pfad) {}

Ausgabedatei::~Ausgabedatei() {
    // An object dropped while open, that is after oeffnen() but without abschliessen(), discards
    // its temporary file, so the target stays unchanged.
    if (isOpen())
        verwerfen();
}

bool Ausgabedatei::ersetzbar(const QString& pfad) {
    // A NUL would cut the path short at the system call. A failed stat() counts as replaceable
    // only when nothing exists at the path (ENOENT or ENOTDIR). Any other error, such as missing
    // permission, gives false.
    if (pfad.isEmpty() || pfad.contains(QChar(0)))
        return false;
    struct stat info {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISREG(info.st_mode);
}

bool Ausgabedatei::oeffnen() {
    if (m_pfad.isEmpty() || m_pfad.contains(QChar(0))) {
        scheitern(Ursache::UngueltigerName, 0);
        return false;
    }
    // A device or pipe is refused here; a folder in the way makes the
    // creation below fail with the writer's own message.
    struct stat info {};
    if (::stat(QFile::encodeName(m_pfad).constData(), &info) == 0 && !S_ISREG(info.st_mode) &&
        !S_ISDIR(info.st_mode)) {
        scheitern(Ursache::KeineGewoehnlicheDatei, 0);
        return false;
    }
    // errno is cleared so that a failed open() that sets no errno leaves 0. That maps to Sonstige
    // and to the generic text without a system number.
    errno = 0;
    // Unbuffered: the blocks of writeData() go straight to the file, where
    // a failure still carries its errno.
    if (!open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        scheiternMitErrno(errno);
        return false;
    }
    return true;
}

bool Ausgabedatei::schreiben(QByteArrayView bytes) {
    // The m_ursache check makes the call fail after any earlier failure, whatever write() returned
    // for these bytes.
    return write(bytes.data(), bytes.size()) == bytes.size() && m_ursache == Ursache::Keine;
}

qint64 Ausgabedatei::writeData(const char* data, qint64 len) {
    // Once a failure is kept, every further block is refused without touching the file.
    if (m_ursache != Ursache::Keine)
        return -1;
    m_puffer.append(data, qsizetype(len));
    // The file is written only when the buffer reaches kBlock. For example, three writes of 30000
    // bytes each send all 90000 bytes at the third call; smaller rests wait for abschliessen().
    if (m_puffer.size() >= kBlock && !leeren())
        return -1;
    return len;
}

bool Ausgabedatei::leeren() {
    qsizetype geschrieben = 0;
    while (geschrieben < m_puffer.size()) {
        errno = 0;
        // A write may take fewer bytes than asked, so each pass continues at the first byte not
        // yet written.
        const long n = systemSchreiben(int(handle()), m_puffer.constData() + geschrieben,
                                       (unsigned long)(m_puffer.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes zero bytes leaves no errno, so it is counted as a full disk
            // (ENOSPC).
            scheiternMitErrno(n == 0 ? ENOSPC : errno);
            return false;
        }
        geschrieben += qsizetype(n);
    }
    m_puffer.clear();
    return true;
}

bool Ausgabedatei::abschliessen() {
    // Called without a successful oeffnen(), the object still gets a reason, Sonstige, unless one
    // was kept already.
    if (!isOpen()) {
        if (m_ursache == Ursache::Keine)
            scheitern(Ursache::Sonstige, 0);
        return false;
    }
    // A failure from an earlier write, or from writing the remaining buffer, discards the
    // temporary file before commit() could replace the target.
    if (m_ursache != Ursache::Keine || !leeren()) {
        verwerfen();
        return false;
    }
    // Some file systems (network shares) report a full disk only here.
    if (::fsync(int(handle())) != 0 && errno != EINVAL) {
        scheiternMitErrno(errno);
        verwerfen();
        return false;
    }
    errno = 0;
    // errno is cleared first, so a failed commit without a system error maps to Sonstige.
    if (!commit()) {
        scheiternMitErrno(errno);
        return false;
    }
    // These two steps run only after a successful commit, never when the target was not replaced.
    ordnerSyncen(QFileInfo(m_pfad).absolutePath());
    uebrigeTemporaerdateienEntfernen(m_pfad);
    return true;
}

void Ausgabedatei::verwerfen() {
    m_puffer.clear();
    if (!isOpen())
        return;
    // cancelWriting() only marks the file; the refused commit removes it.
    cancelWriting();
    commit();
}

void Ausgabedatei::scheitern(Ursache ursache, int systemFehler) {
    // Only the first failure is kept. Later ones, often caused by it, change neither the reason
    // nor the errno.
    if (m_ursache != Ursache::Keine)
        return;
    m_ursache = ursache;
    m_errno = systemFehler;
}

void Ausgabedatei::scheiternMitErrno(int systemFehler) {
    // EDQUOT (quota used up) and EFBIG are shown to the teacher as a full disk, just like ENOSPC.
    switch (systemFehler) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        scheitern(Ursache::Voll, systemFehler);
        break;
    case EROFS:
        scheitern(Ursache::Schreibgeschuetzt, systemFehler);
        break;
    case EACCES:
    case EPERM:
        scheitern(Ursache::KeineBerechtigung, systemFehler);
        break;
    case EIO:
        scheitern(Ursache::Eingabefehler, systemFehler);
        break;
    default:
        scheitern(Ursache::Sonstige, systemFehler);
        break;
    }
}

QString Ausgabedatei::grund() const {
    return grund(m_ursache, m_errno);
}

Message Ausgabedatei::meldung(const QString& pfad) const {
    return Message::error(QStringLiteral("Fehler beim Schreiben der Datei \"") + pfad +
                          QStringLiteral("\":") + kCR + grund() + kCR +
                          QStringLiteral("Die bisherige Datei bleibt unverändert."));
}

QString Ausgabedatei::grund(Ursache ursache, int systemFehler) {
    switch (ursache) {
    case Ursache::Keine:
        return QString();
    case Ursache::KeineGewoehnlicheDatei:
        return QStringLiteral("Das Ziel ist keine gewöhnliche Datei (sondern ein Gerät, eine "
                              "Pipe oder ein Ordner) und wird nicht ersetzt.");
    case Ursache::UngueltigerName:
        return QStringLiteral("Der Dateiname ist leer oder ungültig.");
    case Ursache::Voll:
        return QStringLiteral("Der Datenträger ist voll. Bitte schaffen Sie Platz oder wählen Sie "
                              "einen anderen Datenträger.");
    case Ursache::Schreibgeschuetzt:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case Ursache::KeineBerechtigung:
        return QStringLiteral("Sie haben keine Berechtigung, in diesem Ordner zu schreiben.");
    case Ursache::Eingabefehler:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case Ursache::Sonstige:
        break;
    }
    // Only Sonstige reaches this point. The errno then selects the missing-folder text, a text
    // with the system number, or the generic text when no number was kept (0).
    if (systemFehler == ENOENT || systemFehler == ENOTDIR)
        return QStringLiteral("Der Ordner existiert nicht oder ist nicht verfügbar.");
    return systemFehler != 0
               ? QStringLiteral("Die Datei konnte nicht geschrieben werden (Systemfehler %1).")
                     .arg(systemFehler)
               : QStringLiteral("Die Datei konnte nicht geschrieben werden.");
}

void Ausgabedatei::setSchreibfunktion(Schreibfunktion funktion) {
    // The function replaces the shared static for every Ausgabedatei from now on. An empty one
    // makes systemSchreiben() fall back to ::write().
    schreibfunktion() = std::move(funktion);
}

void Ausgabedatei::setOrdnersync(Ordnersync funktion) {
    ordnersync() = std::move(funktion);
}
