/*
 * Strips refused characters from the text, puts the cursor where the filtered text before it ends,
 * and always answers Acceptable.
 */
#include "ui/classfolder/FilterValidator.h"

#include "core/classfolder/EingabeFilter.h"

QValidator::State FilterValidator::validate(QString& input, int& pos) const {
    QString abgelehnt;
    const QString vorne = EingabeFilter::filtern(input.left(pos));
    const QString gefiltert = EingabeFilter::filtern(input, &abgelehnt);
    if (!abgelehnt.isEmpty()) {
        input = gefiltert;
        // Example: if '<' is refused, "a<b" with pos 2 gives vorne "a", input "ab", pos 1.
        pos = int(qMin(vorne.size(), gefiltert.size()));
        emit refused(abgelehnt);
    }
    return Acceptable;
}
