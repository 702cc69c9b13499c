/*
 * Loads each icon from the bundled resources once, on its first request, and hands out the cached
 * copy after that.
 */
#include "ui/shell/AppIcons.h"

#include <QHash>

namespace AppIcons {

QIcon icon(const QString& name) {
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.insert(name, QIcon(QStringLiteral(":/icons/") + name + QStringLiteral(".svg")));
    return *it;
}

} // namespace AppIcons
