/*
 * Answers the free bytes for a path, either through a test probe kept in a function-local static
 * or through QStorageInfo on the nearest existing folder. available() checks the probe on every
 * call, so setProbe() takes effect at once.
 */
#include "core/common/FreeSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace FreeSpace {
namespace {

Probe& currentProbe() {
    static Probe probe;
    return probe;
}

qint64 realAvailable(const QString& path) {
    QFileInfo info(path);
    QString existing = info.absoluteFilePath();
    // Climbs one parent at a time until a path exists. At the root the parent equals the path,
    // which ends the loop.
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    QStorageInfo storage(existing);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

} // namespace

qint64 available(const QString& path) {
    if (currentProbe())
        return currentProbe()(path);
    return realAvailable(path);
}

void setProbe(Probe probe) {
    currentProbe() = std::move(probe);
}

} // namespace FreeSpace
