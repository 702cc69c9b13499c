#pragma once
// The stored value of a password: a weighted sum of its letters and digits,
// written in decimal. The program never stores the password itself; every
// comparison of stored values ignores letter case.

#include <QString>

namespace PasswordHash {

QString of(const QString& password);

// Compares two stored values without regard to (ASCII) letter case.
bool sameValue(const QString& a, const QString& b);

} // namespace PasswordHash
