#include "core/settings/SettingsFile.h"

#include "core/common/Ausgabedatei.h"
#include "core/common/Eingabedatei.h"
#include "core/common/Record.h"
#include "core/common/StringShift.h"
#include "core/settings/PasswordCopies.h"

#include <QDir>

namespace SettingsFile {
namespace {

constexpr int kMagicWidth = 25;

// Applies `shift` to the character bytes of the password field, leaving its
// length byte and filler as they are, so a record read and written again
// keeps every byte.
void shiftPasswordField(QByteArray& record, QByteArray (*shift)(QByteArrayView)) {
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

std::optional<SettingsRecord> parse(QByteArrayView data) {
    if (data.size() < kFileSize)
        return std::nullopt;
    const RecordReader reader(data);
    if (reader.string(0, kMagicWidth) != magic())
        return std::nullopt;
    QByteArray record = data.sliced(kHeaderSize, SettingsRecord::kSize).toByteArray();
    shiftPasswordField(record, &StringShift::unshiftLengthKeyed);
    return SettingsRecord::fromBytes(record);
}

QByteArray serialize(const SettingsRecord& record) {
    QByteArray data(kFileSize, '\0');
    RecordWriter(data).setString(0, kMagicWidth, magic());
    QByteArray stored = record.bytes();
    shiftPasswordField(stored, &StringShift::shiftLengthKeyed);
    RecordWriter(data).setRaw(kHeaderSize, stored);
    return data;
}

SettingsReadResult read(const QString& directory, QSettings& store) {
    SettingsReadResult result;
    const QString path = filePath(directory);

    // Bytes after the record are ignored, so no more than the record is read.
    const Eingabedatei::Gelesen gelesen =
        Eingabedatei::lesen(path, kFileSize, Eingabedatei::Ueberlaenge::Abschneiden);
    if (gelesen.fehler == Eingabedatei::Fehler::Fehlt) {
        result.missing = true;
    } else if (gelesen.fehler == Eingabedatei::Fehler::KeineGewoehnlicheDatei ||
               gelesen.fehler == Eingabedatei::Fehler::UngueltigerName) {
        result.messages.append(notAFileMessage(path));
    } else {
        if (const std::optional<SettingsRecord> record = parse(gelesen.daten)) {
            result.record = *record;
            return result;
        }
        result.messages.append(foreignFileMessage());
    }

    result.usedDefaults = true;
    result.record = SettingsRecord::defaults(directory);
    // The lock must survive a lost or spoilt settings file.
    const QString copy = PasswordCopies::restore(store);
    if (!copy.isEmpty()) {
        result.messages.append(passwordRestoredMessage());
        result.record.setPasswordValue(copy);
        result.record.setPasswordLock(true);
        PasswordCopies::write(copy, store);
    }
    return result;
}

bool write(const QString& directory, const SettingsRecord& record, Message* fehler) {
    const QString path = filePath(directory);
    Ausgabedatei file(path);
    const QByteArray data = serialize(record);
    // A directory that cannot be made shows in the cause of the failed open.
    QDir().mkpath(directory);
    if (!file.oeffnen() || !file.schreiben(data) || !file.abschliessen()) {
        if (fehler)
            *fehler = file.meldung(path);
        return false;
    }
    return true;
}

} // namespace SettingsFile
