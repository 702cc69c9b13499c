#pragma once
// The program's own encoding of stored text ("string shift"). It needs no key:
// the length-keyed shift derives its key from the string length, the
// index-keyed shift from a number the caller knows (the list position of a
// pupil record). Both work on the character bytes only; the length byte of a
// stored string is never shifted.

#include <QByteArray>
#include <QByteArrayView>

namespace StringShift {

// stored byte = (c_i - L - i - 1) mod 256, L = number of bytes.
QByteArray shiftLengthKeyed(QByteArrayView plain);
QByteArray unshiftLengthKeyed(QByteArrayView stored);

// stored byte = (c_i - k - i - 1) mod 256.
QByteArray shiftIndexKeyed(QByteArrayView plain, int key);
QByteArray unshiftIndexKeyed(QByteArrayView stored, int key);

} // namespace StringShift
