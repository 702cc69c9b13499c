#include "core/settings/SettingsFile.h"

#include "core/common/Record.h"
#include "core/common/StringShift.h"
#include "core/settings/PasswordCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

    if (!QFileInfo::exists(path)) {
        result.missing = true;
    } else {
        QFile file(path);
        std::optional<SettingsRecord> record;
        if (file.open(QIODevice::ReadOnly))
            record = parse(file.read(kFileSize));
        if (record) {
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

bool write(const QString& directory, const SettingsRecord& record) {
    if (!QDir().mkpath(directory))
        return false;
    QSaveFile file(filePath(directory));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = serialize(record);
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace SettingsFile
