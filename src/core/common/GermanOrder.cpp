#include "core/common/GermanOrder.h"

#include <QCollator>

#include <algorithm>

namespace GermanOrder {
namespace {

const QCollator& collator() {
    static const QCollator instance = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return instance;
}

} // namespace

bool less(const QString& a, const QString& b) {
    const int order = collator().compare(a, b);
    // Entries the collator finds equal ("anna" and "Anna") still get a fixed
    // order, so sorting is deterministic.
    return order != 0 ? order < 0 : a < b;
}

void sort(QStringList& list) {
    std::stable_sort(list.begin(), list.end(), less);
}

} // namespace GermanOrder
