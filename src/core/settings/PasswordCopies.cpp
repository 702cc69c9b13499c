#include "core/settings/PasswordCopies.h"

#include "core/common/Cp1252.h"
#include "core/settings/SettingsRecord.h"

#include <QSettings>
#include <QStringList>

namespace PasswordCopies {

QStringList keys() {
    // Three groups, so that losing one group of the store keeps the others.
    return {QStringLiteral("Settings/Kennwert"), QStringLiteral("Backup/Kennwert"),
            QStringLiteral("Start/Kennwert")};
}

bool write(const QString& value, QSettings& store) {
    for (const QString& key : keys())
        store.setValue(key, value);
    store.sync();
    return store.status() == QSettings::NoError;
}

bool clear(QSettings& store) {
    return write(QString(), store);
}

QString restore(QSettings& store) {
    for (const QString& key : keys()) {
        const QString copy = store.value(key).toString();
        if (copy.isEmpty() || copy == QStringLiteral("0"))
            continue;
        // A value the settings record cannot hold could never be matched.
        if (copy.size() > SettingsRecord::kPasswordWidth ||
            !Cp1252::unencodableCharacters(copy).isEmpty())
            continue;
        return copy;
    }
    return QString();
}

} // namespace PasswordCopies
