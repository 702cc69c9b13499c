#pragma once
// The form-layout file ("Formular-Positionen", extension .kpf): a 26-byte
// head holding the magic "KBW-KPFormular V1.0" as a length-prefixed string
// (6 reserved bytes behind it, written as zeros, ignored on reading), then
// the 4272 bytes of TFormularLayout. Always exactly 4298 bytes.
//
// Reading never touches a layout of the caller: a successful read returns a
// new layout; a failure returns the German error message to show.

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

struct ReadResult {
    std::optional<TFormularLayout> layout; // set on success
    std::optional<Message> message;        // set on failure
};

// Reads the file at `path`. An empty path reads nothing and says nothing
// (both members empty).
ReadResult read(const QString& path);
// Checks and takes apart the bytes of a file; `path` only names the file in
// the messages. A head with another magic is "keine Formulardatei"; the
// right magic with a size other than 4298 bytes is a damaged file.
ReadResult parse(QByteArrayView bytes, const QString& path);
// True when `head` (the first bytes of a file) carries the magic.
bool hasMagic(QByteArrayView head);

// The 4298 bytes of the file.
QByteArray serialize(const TFormularLayout& layout);

struct WriteResult {
    bool written = false;
    std::optional<Message> message; // set when the file could not be written
};
// Writes the file atomically, creating its folder first; an existing file is
// replaced only when the new one is complete. An empty path writes nothing
// and says nothing.
WriteResult write(const QString& path, const TFormularLayout& layout);

// The file name proposed for a new layout: `folder` + "/Formular N.kpf" with
// the smallest N from 1 upwards whose file does not exist yet.
QString proposedFileName(const QString& folder);

// The messages of this file, for the UI's own checks and for tests.
Message cannotCreate(const QString& path);
Message doesNotExist(const QString& path);
Message cannotOpen(const QString& path);
Message notAFormFile(const QString& path);

} // namespace KpfFile
