#pragma once
// "LocalStr.bin" in the settings directory: the hyphenation list as a plain
// sequence of 102-byte records (word as string 50, hyphenated form as string
// 50), one per active entry in entry order, no head.

#include "core/common/Message.h"
#include "core/texttools/TTrennliste.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace LocalStrFile {

inline const QString kDateiName = QStringLiteral("LocalStr.bin");
inline constexpr int kSatzGroesse = 102;
inline constexpr int kBreite = 50;
// The reader reads no further than the 999 records of the list.
inline constexpr qint64 kLeseGrenze = qint64(kSatzGroesse) * kTrennEintraege;

// "<settingsDir>/LocalStr.bin".
QString pfad(const QString& settingsDir);

struct ReadResult {
    // false only when an existing file could not be read; the caller then
    // keeps the file instead of writing an empty list over it.
    bool ok = false;
    TTrennliste liste;
    // A message to show: the error of a failed read, or a warning that the
    // file ended inside a record (its complete records are still read).
    std::optional<Message> message;
};

// Reads the file into entries 1, 2, 3 ..., each active; records beyond the
// 999th are ignored. A missing file gives an empty list without a message.
ReadResult read(const QString& path);
// The same for the bytes of such a file; `path` names it in messages.
ReadResult parse(QByteArrayView data, const QString& path);

// The file contents: every active entry, word and form cut to 50 characters.
// Characters Windows-1252 cannot store are collected in *unencodable.
QByteArray serialize(const TTrennliste& liste, QString* unencodable = nullptr);

struct WriteResult {
    bool ok = false;
    std::optional<Message> message;
};

// Writes the file (creating its folder); a failed write leaves the old file.
WriteResult write(const TTrennliste& liste, const QString& path);

} // namespace LocalStrFile
