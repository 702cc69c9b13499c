/*
 * Folds only the ASCII letters A to Z to lower case by adding 32 to the code unit, so "Ä" stays as
 * it is. Equality and substring search are built on that per-character fold, so two texts match
 * only when they have the same length.
 */
#include "core/common/AsciiCase.h"

namespace AsciiCase {

QChar toLower(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') ? QChar(char16_t(u + 32)) : c;
}

QString toLower(const QString& text) {
    QString lower = text;
    for (QChar& c : lower)
        c = toLower(c);
    return lower;
}

bool equal(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (toLower(a[i]) != toLower(b[i]))
            return false;
    }
    return true;
}

qsizetype indexOf(QStringView haystack, QStringView needle, qsizetype from) {
    if (from < 0)
        from = 0;
    // The loop stops once fewer than needle.size() characters remain. An empty needle matches at
    // `from` whenever `from` is not past the end, and a `from` beyond the end gives -1.
    for (qsizetype i = from; i + needle.size() <= haystack.size(); ++i) {
        if (equal(haystack.sliced(i, needle.size()), needle))
            return i;
    }
    return -1;
}

} // namespace AsciiCase
