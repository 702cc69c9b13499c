#pragma once
// Builds .zkd bytes by hand, field by field at the offsets of the file
// layout, without using the program's reader or writer. Filler bytes (the
// unused characters of string fields) get a chosen value, so a test can show
// that readers ignore them.

#include <QByteArray>
#include <QList>

#include <utility>

namespace ZkdFixture {

struct Feld {
    qsizetype offset;
    int breite;
    bool verschoben = true;
};

inline QList<Feld> klassenDatenFelder() {
    QList<Feld> f = {{0, 10}, {11, 11}, {28, 80}, {109, 25}};
    for (int k = 0; k < 8; ++k)
        f.append({143 + 256 * k, 255});
    for (int n = 0; n < 20; ++n)
        f.append({2194 + 82 * n + 1, 80});
    for (int n = 0; n < 64; ++n)
        f.append({3834 + 82 * n + 1, 80});
    for (int n = 0; n < 35; ++n) {
        f.append({9085 + 81 * n, 80});
        f.append({11920 + 81 * n, 80});
    }
    f.append({14755, 80});
    f.append({14836, 80});
    f.append({14924, 150});
    f.append({15075, 150, false});
    f.append({15226, 150, false});
    return f;
}

inline QList<Feld> kindFelder() {
    QList<Feld> f = {{1, 80}, {82, 80}, {164, 20}, {185, 80}};
    for (int a = 0; a < 8; ++a) {
        for (int s = 0; s < 5; ++s)
            f.append({266 + 1281 * a + 1 + 256 * s, 255});
    }
    for (int n = 0; n < 20; ++n)
        f.append({10514 + 26 * n, 25});
    for (int n = 0; n < 4; ++n)
        f.append({11034 + 81 * n, 80});
    for (int base : {11358, 11790}) {
        for (int n = 0; n < 4; ++n) {
            f.append({base + 108 * n + 1, 80});
            f.append({base + 108 * n + 82, 25});
        }
    }
    return f;
}

// Byte ranges that are not string fields (flags, integers, reserved, spare).
inline QList<std::pair<qsizetype, qsizetype>> klassenDatenBytes() {
    QList<std::pair<qsizetype, qsizetype>> b = {{23, 5},   {135, 8},   {2191, 3},
                                                {9082, 3}, {14917, 7}, {15377, 575}};
    for (int n = 0; n < 20; ++n)
        b.append({2194 + 82 * n, 1});
    for (int n = 0; n < 64; ++n)
        b.append({3834 + 82 * n, 1});
    return b;
}

inline QList<std::pair<qsizetype, qsizetype>> kindBytes() {
    QList<std::pair<qsizetype, qsizetype>> b = {{0, 1}, {163, 1}, {12222, 106}};
    for (int a = 0; a < 8; ++a)
        b.append({266 + 1281 * a, 1});
    for (int n = 0; n < 4; ++n) {
        b.append({11358 + 108 * n, 1});
        b.append({11790 + 108 * n, 1});
    }
    return b;
}

inline QByteArray verschiebe(QByteArray text, int key) {
    for (int i = 0; i < text.size(); ++i)
        text[i] = char((quint8(text[i]) - key - i - 1) & 0xFF);
    return text;
}

// A record filled with `filler`, every non-string byte zero and every string
// empty (length byte 0).
inline QByteArray leererSatz(qsizetype groesse, const QList<Feld>& felder,
                             const QList<std::pair<qsizetype, qsizetype>>& bytes, char filler) {
    QByteArray satz(groesse, filler);
    for (const auto& [offset, laenge] : bytes)
        satz.replace(offset, laenge, QByteArray(laenge, '\0'));
    for (const Feld& feld : felder)
        satz[feld.offset] = '\0';
    return satz;
}

// Sets a string field from Windows-1252 bytes, length-keyed shifted or plain.
inline void text(QByteArray& satz, qsizetype offset, const QByteArray& cp1252,
                 bool verschoben = true) {
    satz[offset] = char(cp1252.size());
    satz.replace(offset + 1, cp1252.size(),
                 verschoben ? verschiebe(cp1252, int(cp1252.size())) : cp1252);
}

inline void int32(QByteArray& satz, qsizetype offset, qint32 wert) {
    for (int i = 0; i < 4; ++i)
        satz[offset + i] = char((quint32(wert) >> (8 * i)) & 0xFF);
}

inline QByteArray leereKlassenDaten(char filler) {
    return leererSatz(15952, klassenDatenFelder(), klassenDatenBytes(), filler);
}

inline QByteArray leeresKind(char filler) {
    return leererSatz(12328, kindFelder(), kindBytes(), filler);
}

// Header (shifted or, for the older layout, plain magic) and password record.
inline QByteArray kopfUndPasswort(const QByteArray& passwort, quint8 flag, char filler,
                                  bool verschoben = true) {
    QByteArray kopf(26, filler);
    text(kopf, 0, "KBW-Zeugnis V1.0", verschoben);
    QByteArray satz(22, filler);
    text(satz, 0, passwort, false);
    satz[21] = char(flag);
    return kopf + satz;
}

// The password copy in front of the pupil at list position `position`.
inline QByteArray passwortKopie(const QByteArray& passwort, quint8 flag, int position,
                                char filler) {
    QByteArray satz(22, filler);
    satz[0] = char(passwort.size());
    satz.replace(1, passwort.size(), verschiebe(passwort, 2 * position));
    satz[21] = char(flag);
    return satz;
}

} // namespace ZkdFixture
