/*
 * Implements both string shifts with one loop, in which byte i moves by (key + i + 1) mod 256:
 * down when shifting, up when unshifting, so each pair undoes the other. The length-keyed forms
 * use the byte count as key.
 */
#include "core/common/StringShift.h"

namespace StringShift {
namespace {

QByteArray moved(QByteArrayView bytes, int key, int direction) {
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int delta = direction * int((key + i + 1) % 256);
        // With key 3, byte 0x41 at i 0 is shifted to 0x3D; unshifting adds the 4 back. The mask
        // wraps results below 0 or above 255.
        out[i] = char(quint8((int(quint8(bytes[i])) + delta) & 0xFF));
    }
    return out;
}

} // namespace

QByteArray shiftLengthKeyed(QByteArrayView plain) {
    return moved(plain, int(plain.size()), -1);
}

QByteArray unshiftLengthKeyed(QByteArrayView stored) {
    return moved(stored, int(stored.size()), +1);
}

QByteArray shiftIndexKeyed(QByteArrayView plain, int key) {
    return moved(plain, key, -1);
}

QByteArray unshiftIndexKeyed(QByteArrayView stored, int key) {
    return moved(stored, key, +1);
}

} // namespace StringShift
