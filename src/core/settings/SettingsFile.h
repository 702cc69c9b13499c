#pragma once
// Settings.bin: a 26-byte head holding the length-prefixed text
// "KBW-Kpiloten V1.0", then the 2800-byte settings record, whose password
// field is stored with the length-keyed string shift.
//
// The main window reads it once at start:
//     SettingsReadResult r = SettingsFile::read(SettingsDirectory::path());
//     show r.messages in order; if r.missing, register the document types;
// and writes it once when it closes:
//     SettingsFile::write(SettingsDirectory::path(), record);
//
// The same head and record make up an exported print layout, so parse() and
// serialize() work on bytes and serve both files.

#include "core/common/Leseergebnis.h"
#include "core/common/Message.h"
#include "core/settings/SettingsDirectory.h"
#include "core/settings/SettingsRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

class QSettings;

struct SettingsReadResult {
    SettingsRecord record;
    // There was no Settings.bin (a first start): the caller registers the
    // program's document types.
    bool missing = false;
    // The defaults are in use (file missing, foreign or damaged).
    bool usedDefaults = false;
    // Messages to show, in this order.
    QList<Message> messages;
};

namespace SettingsFile {

inline constexpr int kHeaderSize = 26;
inline constexpr int kFileSize = kHeaderSize + SettingsRecord::kSize;

QString magic();    // "KBW-Kpiloten V1.0"
QString fileName(); // "Settings.bin"
QString filePath(const QString& directory);

// The record of a file's bytes; the "Setup-Datei kann nicht gefunden
// werden" message when the head is not exactly the magic text or the data
// ends before the record does. Bytes after the record are ignored.
Leseergebnis<SettingsRecord> lesen(QByteArrayView daten, const QString& pfad);
// The record of the file at `pfad`: nothing and no message when there is no
// file; the message of a foreign, damaged or unreadable one.
Leseergebnis<SettingsRecord> lesen(const QString& pfad);
// True when the bytes start with the head of a settings file.
bool erkennt(QByteArrayView kopf);
// Head and record as written to the file (password field shifted).
QByteArray kodieren(const SettingsRecord& record);
// Writes the file atomically, creating its folder when needed; a failed
// write leaves any previous file intact and names the cause.
Schreibergebnis schreiben(const SettingsRecord& record, const QString& pfad);

// The former names of the verbs, for the callers that use them.
inline std::optional<SettingsRecord> parse(QByteArrayView data) {
    return lesen(data, QString()).dokument;
}
inline QByteArray serialize(const SettingsRecord& record) {
    return kodieren(record);
}

// Reads directory/Settings.bin. A foreign or damaged file gives the error
// "Setup-Datei kann nicht gefunden werden. ..." and the defaults. Whenever
// the defaults are used, the password copies are looked at: the first usable
// copy becomes the password value, the lock is switched on, the copies are
// written again, and the warning "Kann die Datei "Settings.bin" nicht
// finden. ..." follows. Never fails. `store` holds the password copies.
SettingsReadResult read(const QString& directory, QSettings& store = SettingsDirectory::store());

// Writes directory/Settings.bin atomically, creating the directory when
// needed. Returns false, leaving any previous file intact, when it fails;
// then *fehler (when given) holds the message with the cause.
inline bool write(const QString& directory, const SettingsRecord& record,
                  Message* fehler = nullptr) {
    Schreibergebnis r = schreiben(record, filePath(directory));
    if (!r.ok && fehler && r.meldung)
        *fehler = *r.meldung;
    return r.ok;
}

Message foreignFileMessage();
// Settings.bin is a folder, pipe or device: the defaults are used.
Message notAFileMessage(const QString& path);
Message passwordRestoredMessage();

} // namespace SettingsFile
