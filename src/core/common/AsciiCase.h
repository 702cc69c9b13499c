#pragma once
// Comparisons "without regard to case" fold the ASCII letters only, as the
// stored Windows-1252 texts were always compared.

#include <QString>

namespace AsciiCase {

QChar toLower(QChar c);
QString toLower(const QString& text);
bool equal(QStringView a, QStringView b);
// Position of `needle` in `haystack` from `from` on, or -1.
qsizetype indexOf(QStringView haystack, QStringView needle, qsizetype from = 0);

} // namespace AsciiCase
