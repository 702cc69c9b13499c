#pragma once
// Free space of the volume that holds a path, for the checks before a file is
// written. Tests replace the probe to simulate a full disk.

#include <QString>

#include <functional>

namespace FreeSpace {

// Bytes available to the user on the volume of `path` (the file need not
// exist; its nearest existing parent folder is asked), or -1 when unknown.
qint64 available(const QString& path);

using Probe = std::function<qint64(const QString& path)>;
// Replaces the probe; an empty probe restores the real one.
void setProbe(Probe probe);

} // namespace FreeSpace
