/*
 * Reads and writes the settings file as a fixed-size image: the length-prefixed magic text, then
 * the record bytes. lesen and kodieren mirror each other by unshifting and shifting the password
 * field's characters. read() builds on lesen(pfad): a failed read yields the defaults plus
 * messages, and a password copy from the store can then switch the lock back on.
 */
#include "core/settings/SettingsFile.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"
#include "core/common/Record.h"
#include "core/common/StringShift.h"
#include "core/settings/PasswordCopies.h"

#include <QDir>
#include <QFileInfo>

namespace SettingsFile {
namespace {

constexpr int kMagicWidth = 25;

// Applies `shift` to the character bytes of the password field, leaving its
// length byte and filler as they are, so a record read and written again
// keeps every byte.
void shiftPasswordField(QByteArray& record, QByteArray (*shift)(QByteArrayView)) {
    // stringBytes gives the field's characters, which are written back from offset + 1, just after
    // the length byte, so the length stays as read.
    const QByteArray stored = RecordReader(record).stringBytes(SettingsRecord::kPasswordOffset,
                                                               SettingsRecord::kPasswordWidth);
    RecordWriter(record).setRaw(SettingsRecord::kPasswordOffset + 1, shift(stored));
}

} // namespace

QString magic() {
    return QStringLiteral("KBW-Kpiloten V1.0");
}

QString fileName() {
    return QStringLiteral("Settings.bin");
}

QString filePath(const QString& directory) {
    return directory + QLatin1Char('/') + fileName();
}

Message foreignFileMessage() {
    return Message::error(QStringLiteral("Setup-Datei kann nicht gefunden werden.") + kCR +
                          QStringLiteral("Der Klassenpilot startet mit Standard-Setupwerten ..."));
}

Message notAFileMessage(const QString& path) {
    return Message::error(
        QStringLiteral("Die Setup-Datei ") + path + QStringLiteral(" kann nicht gelesen werden.") +
        kCR + Eingabedatei::grund(Eingabedatei::Fehler::KeineGewoehnlicheDatei, 0) + kCR +
        QStringLiteral("Der Klassenpilot startet mit Standard-Setupwerten ..."));
}

Message passwordRestoredMessage() {
    return Message::warning(
        QStringLiteral("Kann die Datei \"Settings.bin\" nicht finden.") + kCR +
        QStringLiteral("Der Klassenpilot wird mit Standardwerten gestartet..."));
}

bool erkennt(QByteArrayView kopf) {
    const RecordReader reader(kopf);
    // The head is a length byte and 25 characters. contains is checked first, so an input shorter
    // than 26 bytes is rejected before any string is read.
    return reader.contains(0, kMagicWidth + 1) && reader.string(0, kMagicWidth) == magic();
}

Leseergebnis<SettingsRecord> lesen(QByteArrayView daten, const QString& /*pfad*/) {
    // The size test comes first, so data shorter than head plus record gets the foreign-file
    // message even when its head is right.
    if (daten.size() < kFileSize || !erkennt(daten))
        return Leseergebnis<SettingsRecord>::fehler(foreignFileMessage());
    QByteArray record = daten.sliced(kHeaderSize, SettingsRecord::kSize).toByteArray();
    shiftPasswordField(record, &StringShift::unshiftLengthKeyed);
    return Leseergebnis<SettingsRecord>::gelesen(SettingsRecord::fromBytes(record));
}

Leseergebnis<SettingsRecord> lesen(const QString& pfad) {
    // Bytes after the record are ignored, so no more than the record is read.
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(pfad, kFileSize, Eingabedatei::Ueberlaenge::Abschneiden);
    if (gelesen.ok())
        return lesen(gelesen.daten, pfad);
    // A folder, pipe, device or unusable name gets its own message. A missing file gives an empty
    // result without a message, which read() takes as a first start. Every other failure counts as
    // a foreign file.
    if (gelesen.fehler == Eingabedatei::Fehler::KeineGewoehnlicheDatei ||
        gelesen.fehler == Eingabedatei::Fehler::UngueltigerName)
        return Leseergebnis<SettingsRecord>::fehler(notAFileMessage(pfad));
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt)
        return {};
    return Leseergebnis<SettingsRecord>::fehler(foreignFileMessage());
}

QByteArray kodieren(const SettingsRecord& record) {
    // The buffer is zero-filled, so every byte not written below stays 0.
    QByteArray data(kFileSize, '\0');
    RecordWriter(data).setString(0, kMagicWidth, magic());
    QByteArray stored = record.bytes();
    shiftPasswordField(stored, &StringShift::shiftLengthKeyed);
    RecordWriter(data).setRaw(kHeaderSize, stored);
    return data;
}

Schreibergebnis schreiben(const SettingsRecord& record, const QString& pfad) {
    Ausgabedatei file(pfad);
    const QByteArray data = kodieren(record);
    // A directory that cannot be made shows in the cause of the failed open.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    if (!file.oeffnen() || !file.schreiben(data) || !file.abschliessen())
        return Schreibergebnis::fehler(file.meldung(pfad));
    return Schreibergebnis::geschrieben();
}

SettingsReadResult read(const QString& directory, QSettings& store) {
    SettingsReadResult result;
    const QString path = filePath(directory);

    // Bytes after the record are ignored, so no more than the record is read.
    Leseergebnis<SettingsRecord> gelesen = lesen(path);
    if (gelesen.ok()) {
        result.record = std::move(*gelesen.dokument);
        return result;
    }
    // An error message is added before the password warning below, in the order the caller shows
    // them.
    if (gelesen.meldung)
        result.messages.append(*gelesen.meldung);
    else
        result.missing = true;

    result.usedDefaults = true;
    result.record = SettingsRecord::defaults(directory);
    // The lock must survive a lost or spoilt settings file.
    const QString copy = PasswordCopies::restore(store);
    // With no usable copy there is no lock to restore, so the defaults stand and no warning is
    // added.
    if (!copy.isEmpty()) {
        result.messages.append(passwordRestoredMessage());
        result.record.setPasswordValue(copy);
        result.record.setPasswordLock(true);
        // Writing the copy back fills all three store entries again, for example when only
        // "Backup/Kennwert" survived.
        PasswordCopies::write(copy, store);
    }
    return result;
}

} // namespace SettingsFile
