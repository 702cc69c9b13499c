#pragma once
// The class-folder file (.zkd): reader and writer.
//
// A file is a 26-byte header (the shifted magic "KBW-Zeugnis V1.0"), a 22-byte
// password record, the 15952-byte class record and, for every pupil in the
// order of the sorted class list, a 22-byte password copy followed by the
// 12328-byte pupil record; at most 40 such pairs. Every text except the two
// plain path fields is stored with the length-keyed string shift, the pupil
// password copies with the index-keyed shift.
//
// The functions never show anything: they return what happened and the
// message the teacher is to see, and ask for a password through a callback.
// Reading never touches the caller's folder; the folder read comes back in
// the result. Writing goes through QSaveFile, so a failed write leaves the
// previous file as it was.

#include "core/classfolder/TKlasse.h"
#include "core/common/Message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace KlasseFile {

inline constexpr qsizetype kKopfGroesse = 26;
inline constexpr qsizetype kPasswortGroesse = 22;
inline constexpr qsizetype kKlassenDatenGroesse = 15952;
inline constexpr qsizetype kKindGroesse = 12328;
// Header, password record and class record.
inline constexpr qsizetype kGrundGroesse = kKopfGroesse + kPasswortGroesse + kKlassenDatenGroesse;
// One pupil: password copy and pupil record.
inline constexpr qsizetype kSchuelerGroesse = kPasswortGroesse + kKindGroesse;

// Bytes of a file with `schueler` pupils.
constexpr qint64 dateiGroesse(int schueler) {
    return kGrundGroesse + qint64(kSchuelerGroesse) * schueler;
}

// The password record: the stored password value (hash text) and its flag.
struct Passwortsatz {
    quint8 Flag = 0;
    QString Text;
    bool operator==(const Passwortsatz&) const = default;
};

enum class Status {
    Ok,
    Cancelled, // nothing happened (empty name, password dialog cancelled)
    Failed,    // nothing was read or written; the message says why
    Damaged,   // integrity check failed: the target becomes the empty folder of the result
};

struct LeseErgebnis {
    Status status = Status::Failed;
    std::optional<Message> message;
    // Ok: the folder read. Damaged: a new, empty folder. Otherwise unused.
    TKlasse klasse;
    // The file's password record (Ok).
    Passwortsatz passwort;
};

struct SchreibErgebnis {
    Status status = Status::Failed; // Ok, Cancelled (empty name) or Failed
    std::optional<Message> message;
};

// Asks for the password with the given line; nullopt when the teacher cancels.
using PasswortAbfrage = std::function<std::optional<QString>(const QString& zeile)>;

struct SchreibOptionen {
    // The stored password value (the hash) to protect the file with; none
    // writes an empty password record with flag 0.
    std::optional<QString> passwort;
    // Order of the names in the class list, which decides the pupils' order.
    NamensFolge namensFolge = NamensFolge::NachnameVorname;
};

// The bytes of a file, built in memory.
struct Kodiert {
    QByteArray daten;
    int schueler = 0;
    // Characters that Windows-1252 cannot store, each once; the file must not
    // be written when this is not empty.
    QList<char32_t> nichtSpeicherbar;
};

// True when the bytes start with the head of a class-folder file: the magic
// stored with the string shift.
bool erkennt(QByteArrayView kopf);
// True for the head of the older layout, whose magic is stored plain; only
// the template reader takes such a file.
bool erkenntAlteForm(QByteArrayView kopf);

// Reads a folder. `startPasswort` is the password value entered at program
// start (empty when none); a file protected with the same value opens without
// asking. `abfrage` may be empty, which counts as a cancelled dialog.
LeseErgebnis lesen(const QString& pfad, const QString& startPasswort,
                   const PasswortAbfrage& abfrage);
// The same from bytes already in memory; `pfad` names the file in messages.
LeseErgebnis lesenAusDaten(QByteArrayView daten, const QString& pfad, const QString& startPasswort,
                           const PasswortAbfrage& abfrage);

// Reads a folder as the template of a new one: also accepts the older layout
// with an unshifted header and text, exactly 40 pupil records and no password
// copies; always asks for the password of a protected file and compares the
// password copies case-sensitively.
LeseErgebnis lesenAlsVorlage(const QString& pfad, const PasswortAbfrage& abfrage);
LeseErgebnis vorlageAusDaten(QByteArrayView daten, const QString& pfad,
                             const PasswortAbfrage& abfrage);

// Builds the bytes of the file: pupils in class-list order, texts cut to
// their fields, filler zero.
Kodiert kodieren(const TKlasse& klasse, const SchreibOptionen& optionen);

// Writes the folder to `pfad`, creating missing directories; checks that the
// characters can be stored and that the volume has room for the file.
SchreibErgebnis schreiben(const TKlasse& klasse, const QString& pfad,
                          const SchreibOptionen& optionen);

// The pupil slots in the order they are written: the sorted class list, each
// entry matched to its slot by display name, every slot once.
QList<int> slotsInListenfolge(const TKlasse& klasse, NamensFolge folge);

} // namespace KlasseFile
