#pragma once
// The extra text printed under every complete-print report: a plain text
// file in Windows-1252 with Windows line ends, as the teacher may exchange
// it with other installations. In memory lines end in "\n".

#include "core/common/Message.h"

#include <QString>

#include <optional>

namespace ZusatztextDatei {

// A text file far beyond any extra text (1 MB) is not read.
inline constexpr qint64 kHoechstens = 1024 * 1024;

struct Gelesen {
    std::optional<QString> text; // set on success
    std::optional<Message> message;
};
Gelesen lesen(const QString& path);

// Writes atomically; a failed write leaves an existing file as it was.
// Text that Windows-1252 cannot store is refused with a message naming the
// characters.
std::optional<Message> schreiben(const QString& path, const QString& text);

} // namespace ZusatztextDatei
