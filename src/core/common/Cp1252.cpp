/*
 * Converts between single bytes and UTF-16 characters. The bytes 0x80 to 0x9F go through the
 * 32-entry table, and every other byte is the character of the same value. Encoding reverses this:
 * it takes the Latin-1 ranges directly and searches the table for the rest, and a character found
 * in neither has no byte.
 */
#include "core/common/Cp1252.h"

#include <array>

namespace Cp1252 {
namespace {

// Unicode code points of the bytes 0x80..0x9F; the rest is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QChar toChar(quint8 byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(char16_t(byte));
}

std::optional<quint8> toByte(QChar character) {
    const char16_t code = character.unicode();
    // The characters 0x80 to 0x9F are not taken directly. Only those that the table holds get a
    // byte.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return quint8(code);
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[i] == code)
            return quint8(0x80 + i);
    }
    return std::nullopt;
}

bool canEncode(QChar character) {
    return toByte(character).has_value();
}

QString decode(QByteArrayView bytes) {
    // One byte always gives one character, so the text is sized once and filled in place. For
    // example, the byte 0xE4 becomes U+00E4.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = toChar(quint8(bytes[i]));
    return text;
}

QByteArray encode(const QString& text, QString* unencodable) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t code = c.unicode();
        // This is the same direct path as in toByte(), taken before the table search.
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes[i] = char(code);
            continue;
        }
        if (const auto byte = toByte(c)) {
            bytes[i] = char(*byte);
            continue;
        }
        // Every character still takes one byte, so the result is always text.size() bytes long. A
        // character outside the Basic Multilingual Plane is two QChars and gives two '?'.
        bytes[i] = '?';
        if (unencodable && !unencodable->contains(c))
            unencodable->append(c);
    }
    return bytes;
}

QString unencodableCharacters(const QString& text) {
    QString found;
    // The encoded bytes are discarded; only the collected characters are returned.
    encode(text, &found);
    return found;
}

QString withoutUnencodable(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (canEncode(c))
            kept.append(c);
    }
    return kept;
}

} // namespace Cp1252
