/*
 * Converts the text of the print window's length boxes to numbers and back. lesen filters an entry
 * and rounds it, and the centimetre and millimetre helpers scale its result to tenths of a
 * millimetre. zehntelmmZuCm and zweiStellen format stored values for the boxes.
 */
#include "core/layout/Laengeneingabe.h"

#include <algorithm>
#include <cmath>

namespace Laengeneingabe {

double lesen(const QString& text, Vorzeichen vorzeichen) {
    QString digits;
    bool separatorSeen = false;
    bool negative = false;
    // Only the first ',' or '.' becomes the decimal point and later ones are dropped, so "1,2,3"
    // reads 1.23. A '-' anywhere, even after the digits, marks the number as negative.
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !separatorSeen) {
            separatorSeen = true;
            digits += QLatin1Char('.');
        } else if (c == QLatin1Char('-')) {
            negative = true;
        }
    }
    // A long row of digits would overflow; the limit below holds it anyway.
    bool ok = false;
    double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        value = digits.isEmpty() || digits == QLatin1String(".") ? 0.0 : kGrenze;
    value = std::min(value, kGrenze);
    if (negative && vorzeichen == Vorzeichen::Beachten)
        value = -value;
    // Rounds to two decimals after the sign is applied, e.g. 2.456 becomes 2.46.
    return std::round(value * 100.0) / 100.0;
}

QString zweiStellen(double value, QChar separator) {
    QString text = QString::number(value, 'f', 2);
    // A small negative value such as -0.001 formats as "-0.00" and is shown as "0.00".
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    text.replace(QLatin1Char('.'), separator);
    return text;
}

qint32 cmZuZehntelmm(const QString& text) {
    return qint32(std::lround(lesen(text, Vorzeichen::Ignorieren) * 100.0));
}

qint32 cmEingabe(const QString& text, qint32 stored) {
    // Comparing with the text shown keeps a stored value that the sign-dropping read would change,
    // as long as the user has not edited the box.
    return text == zehntelmmZuCm(stored) ? stored : cmZuZehntelmm(text);
}

QString zehntelmmZuCm(qint32 tenths, QChar separator) {
    return zweiStellen(tenths / 100.0, separator);
}

qint32 mmZuZehntelmm(const QString& text) {
    return qint32(std::lround(lesen(text, Vorzeichen::Ignorieren) * 10.0));
}

} // namespace Laengeneingabe
