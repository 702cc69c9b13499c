#pragma once
// Windows-1252, the 8-bit character set of every stored text.
//
// All 256 byte values map to a character and back: the five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// characters of the same value, so a file read and written again keeps every
// byte. A character that has no byte is never replaced silently: encode()
// reports it, and callers refuse to store it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Cp1252 {

QChar toChar(quint8 byte);
std::optional<quint8> toByte(QChar character);
bool canEncode(QChar character);

QString decode(QByteArrayView bytes);

// Encodes `text`. Characters without a Windows-1252 byte are written as '?'
// and collected (each once, in order of appearance) in *unencodable, so the
// caller can refuse the result; with a null pointer they are only skipped
// over as '?'. Returns the bytes.
QByteArray encode(const QString& text, QString* unencodable = nullptr);

// The characters of `text` that Windows-1252 cannot store, each once.
QString unencodableCharacters(const QString& text);

// `text` without the characters Windows-1252 cannot store; for input fields
// that refuse such characters as they are typed or pasted.
QString withoutUnencodable(const QString& text);

} // namespace Cp1252
