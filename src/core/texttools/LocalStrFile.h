#pragma once
// "LocalStr.bin" in the settings directory: the hyphenation list as a plain
// sequence of 102-byte records (word as string 50, hyphenated form as string
// 50), one per active entry in entry order, no head.

#include "core/common/Leseergebnis.h"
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

// Reads the file into entries 1, 2, 3 ..., each active; records beyond the
// 999th are ignored. A missing file gives an empty list without a message.
// A read that fails leaves the document empty: the caller then keeps the file
// instead of writing an empty list over it. A file that ends inside a record
// gives its complete records and a warning.
Leseergebnis<TTrennliste> lesen(const QString& path);
// The same for the bytes of such a file; `path` names it in messages.
Leseergebnis<TTrennliste> lesen(QByteArrayView data, const QString& path);
// The file has no head; true when the bytes hold at least one whole record
// and every whole record is a plausible pair of a word and its hyphenated
// form (both present, no control characters).
bool erkennt(QByteArrayView daten);

// The file contents: every active entry, word and form cut to 50 characters.
// Characters Windows-1252 cannot store are collected in *unencodable.
QByteArray kodieren(const TTrennliste& liste, QString* unencodable = nullptr);

// Writes the file (creating its folder); a failed write leaves the old file.
Schreibergebnis schreiben(const TTrennliste& liste, const QString& path);

// The same verbs under their former names, for the callers that use them.
struct ReadResult {
    bool ok = false;
    TTrennliste liste;
    std::optional<Message> message;
};
inline ReadResult alsReadResult(Leseergebnis<TTrennliste> r) {
    const bool ok = r.ok();
    return {ok, ok ? std::move(*r.dokument) : TTrennliste(), std::move(r.meldung)};
}
inline ReadResult read(const QString& path) {
    return alsReadResult(lesen(path));
}
inline ReadResult parse(QByteArrayView data, const QString& path) {
    return alsReadResult(lesen(data, path));
}
inline QByteArray serialize(const TTrennliste& liste, QString* unencodable = nullptr) {
    return kodieren(liste, unencodable);
}
struct WriteResult {
    bool ok = false;
    std::optional<Message> message;
};
inline WriteResult write(const TTrennliste& liste, const QString& path) {
    Schreibergebnis r = schreiben(liste, path);
    return {r.ok, std::move(r.meldung)};
}

} // namespace LocalStrFile
