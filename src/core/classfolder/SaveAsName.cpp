#include "core/classfolder/SaveAsName.h"

QString vorgeschlagenerName(const KlassenDaten& daten) {
    QString name = QStringLiteral("Klasse ") + daten.Klasse + QLatin1Char(' ') + daten.Schuljahr +
                   (daten.ErstesHalbjahr ? QStringLiteral("-1") : QStringLiteral("-2"));
    // A school year still written "1998/99" must not turn into a folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    for (QChar unerlaubt : QStringLiteral(":*?\"<>|"))
        name.remove(unerlaubt);
    return name;
}
