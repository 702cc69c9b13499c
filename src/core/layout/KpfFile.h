#pragma once
// The form-layout file ("Formular-Positionen", extension .kpf): a 26-byte
// head holding the magic "KBW-KPFormular V1.0" as a length-prefixed string
// (6 reserved bytes behind it, written as zeros, ignored on reading), then
// the 4272 bytes of TFormularLayout. Always exactly 4298 bytes.
//
// Reading never touches a layout of the caller: a successful read returns a
// new layout; a failure returns the German error message to show.

#include "core/common/Leseergebnis.h"
#include "core/common/Message.h"
#include "core/layout/TFormularLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace KpfFile {

inline constexpr int kHeadSize = 26;
inline constexpr int kFileSize = kHeadSize + TFormularLayout::kSize; // 4298

QString magic(); // "KBW-KPFormular V1.0"

// Reads the file at `pfad`. An empty path reads nothing and says nothing.
Leseergebnis<TFormularLayout> lesen(const QString& pfad);
// Checks and takes apart the bytes of a file; `pfad` only names the file in
// the messages. A head with another magic is "keine Formulardatei"; the
// right magic with a size other than 4298 bytes is a damaged file.
Leseergebnis<TFormularLayout> lesen(QByteArrayView daten, const QString& pfad);
// True when `kopf` (the first bytes of a file) carries the magic.
bool erkennt(QByteArrayView kopf);
// The 4298 bytes of the file.
QByteArray kodieren(const TFormularLayout& layout);
// Writes the file atomically, creating its folder first; an existing file is
// replaced only when the new one is complete. An empty path writes nothing
// and says nothing.
Schreibergebnis schreiben(const TFormularLayout& layout, const QString& pfad);

// The same verbs under their former names, for the callers that use them.
struct ReadResult {
    std::optional<TFormularLayout> layout; // set on success
    std::optional<Message> message;        // set on failure
};
inline ReadResult read(const QString& path) {
    Leseergebnis<TFormularLayout> r = lesen(path);
    return {std::move(r.dokument), std::move(r.meldung)};
}
inline ReadResult parse(QByteArrayView bytes, const QString& path) {
    Leseergebnis<TFormularLayout> r = lesen(bytes, path);
    return {std::move(r.dokument), std::move(r.meldung)};
}
inline bool hasMagic(QByteArrayView head) {
    return erkennt(head);
}
inline QByteArray serialize(const TFormularLayout& layout) {
    return kodieren(layout);
}
struct WriteResult {
    bool written = false;
    std::optional<Message> message; // set when the file could not be written
};
inline WriteResult write(const QString& path, const TFormularLayout& layout) {
    Schreibergebnis r = schreiben(layout, path);
    return {r.ok, std::move(r.meldung)};
}

// The file name proposed for a new layout: `folder` + "/Formular N.kpf" with
// the smallest N from 1 upwards whose file does not exist yet.
QString proposedFileName(const QString& folder);

// The messages of this file, for the UI's own checks and for tests.
Message cannotCreate(const QString& path);
Message doesNotExist(const QString& path);
Message cannotOpen(const QString& path);
Message notAFormFile(const QString& path);

} // namespace KpfFile
