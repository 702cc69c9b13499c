#pragma once
// The program's icons, drawn for it and bundled as ":/icons/<name>.svg".

#include <QIcon>
#include <QString>

namespace AppIcons {

QIcon icon(const QString& name);

} // namespace AppIcons
