/*
 * A 26-character heading becomes 20 characters plus the tilde.
 */
#include "core/classfolder/ShortHeading.h"

QString ShortHeading(const QString& heading) {
    if (heading.size() <= 25)
        return heading;
    return heading.left(20) + QLatin1Char('~');
}
