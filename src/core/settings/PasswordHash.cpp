/*
 * Turns a password into a decimal string: each kept character's table weight is multiplied by a
 * factor that falls with its position, and the products are summed. weight gives 0 for every
 * character that counts rejects.
 */
#include "core/settings/PasswordHash.h"

#include "core/common/AsciiCase.h"

namespace PasswordHash {
namespace {

int weight(QChar c) {
    static const int letters[26] = {397, 777, 436, 691, 216, 132, 737, 33,  497,
                                    528, 246, 422, 463, 78,  363, 791, 984, 50,
                                    843, 899, 928, 113, 635, 600, 95,  200};
    static const int digits[10] = {915, 441, 183, 340, 710, 264, 898, 56, 103, 372};
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return letters[u - 'A'];
    if (u >= 'a' && u <= 'z')
        return letters[u - 'a'];
    if (u >= '0' && u <= '9')
        return digits[u - '0'];
    switch (u) {
    case u'ß':
        return 182;
    case u'Ä':
    case u'ä':
        return 869;
    case u'Ö':
    case u'ö':
        return 417;
    case u'Ü':
    case u'ü':
        return 868;
    default:
        return 0;
    }
}

bool counts(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
           QStringView(u"ÄäÖöÜüß").contains(c);
}

} // namespace

QString of(const QString& password) {
    QString text = password.left(40);
    // Only texts of two or more characters are filtered, and positions are counted in the filtered
    // text. A single character outside the set keeps weight 0, so the result is empty.
    if (text.size() > 1) {
        QString kept;
        for (const QChar c : text) {
            if (counts(c))
                kept.append(c);
        }
        text = kept;
    }
    qint64 sum = 0;
    for (int i = 0; i < text.size(); ++i)
        sum += qint64(33 - i) * weight(text[i]);
    return sum > 0 ? QString::number(sum) : QString();
}

bool sameValue(const QString& a, const QString& b) {
    return AsciiCase::equal(a, b);
}

} // namespace PasswordHash
