#pragma once
// "Wörterbuch.txt" in the settings directory: the spelling word list as a
// plain text file in Windows-1252, one word a line, in German dictionary
// order, lines ended with CR LF.
//
// The reader is lenient, since teachers edit the file by hand: LF, CR LF
// and a lone CR all end a line, the last line needs no line end, blank lines
// are passed over, blanks around a word are dropped, duplicates and lines
// of any length are kept. Every byte is a Windows-1252 character (also the
// bytes of UTF-8 text an editor may have saved), so a word read is written
// back byte for byte.

#include "core/common/Leseergebnis.h"
#include "core/texttools/Woerterbuch.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace WoerterbuchDatei {

inline const QString kDateiName = QStringLiteral("Wörterbuch.txt");
// Far more than any word list; a bigger file is refused instead of being
// read in part and then written back shortened.
inline constexpr qint64 kLeseGrenze = qint64(64) * 1024 * 1024;

// "<settingsDir>/Wörterbuch.txt".
QString pfad(const QString& settingsDir);

// Reads the file. A missing file gives an empty list without a message; a
// file that cannot be read (no permission, a folder, too big) gives no list
// and the reason, and the caller must not write over it.
Leseergebnis<Woerterbuch> lesen(const QString& path);
// The same for the bytes of such a file (never fails).
Leseergebnis<Woerterbuch> lesen(QByteArrayView daten, const QString& path);

// A plain text: no NUL byte and no control character other than tab, CR
// and LF. (An empty file is an empty word list.)
bool erkennt(QByteArrayView daten);

// The file contents: every word in German order, each followed by CR LF.
// Characters Windows-1252 cannot store are collected in *unencodable.
QByteArray kodieren(const Woerterbuch& woerterbuch, QString* unencodable = nullptr);

// Writes the file atomically (creating its folder); a failed write leaves
// the old file.
Schreibergebnis schreiben(const Woerterbuch& woerterbuch, const QString& path);

} // namespace WoerterbuchDatei
