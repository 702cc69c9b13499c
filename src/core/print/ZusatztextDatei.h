#pragma once
// The extra text printed under every complete-print report: a plain text
// file in Windows-1252 with Windows line ends, as the teacher may exchange
// it with other installations. In memory lines end in "\n".

#include "core/common/Leseergebnis.h"
#include "core/common/Message.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace ZusatztextDatei {

// A text file far beyond any extra text (1 MB) is not read.
inline constexpr qint64 kHoechstens = 1024 * 1024;

using Gelesen = Leseergebnis<QString>;
// Reads the file; a missing or unreadable file gives the message to show.
Leseergebnis<QString> lesen(const QString& pfad);
// The text of the bytes of such a file; `pfad` only names it in messages.
Leseergebnis<QString> lesen(QByteArrayView daten, const QString& pfad);
// True when the bytes are plain text: no control characters but line ends
// and tabs, as every document file of the program has in its head.
bool erkennt(QByteArrayView daten);
// The bytes of the file; characters Windows-1252 cannot store are collected
// in *unencodable and left out.
QByteArray kodieren(const QString& text, QString* unencodable = nullptr);
// Writes atomically; a failed write leaves an existing file as it was.
// Text that Windows-1252 cannot store is refused with a message naming the
// characters.
Schreibergebnis schreiben(const QString& text, const QString& pfad);

} // namespace ZusatztextDatei
