#pragma once
// The one comparator for lists a teacher reads in order (class list, block
// lists, word lists): German dictionary order, so "Äbisch" comes before
// "Berg". Finding an entry again always compares exactly, not with this.

#include <QString>
#include <QStringList>

namespace GermanOrder {

bool less(const QString& a, const QString& b);
void sort(QStringList& list);

} // namespace GermanOrder
