#include "core/classfolder/NormalizeBirthDate.h"

#include "core/textblocks/TextFunctions.h"

#include <array>

namespace {

const std::array<QString, 12>& monthNames() {
    static const std::array<QString, 12> names{
        QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
        QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
        QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    return names;
}

// ".02." for month 2.
QString monthInDigits(int month) {
    return QStringLiteral(".%1.").arg(month, 2, 10, QLatin1Char('0'));
}

// ". Februar " for month 2.
QString monthInWords(int month) {
    return QStringLiteral(". ") + monthNames()[month - 1] + QLatin1Char(' ');
}

} // namespace

QString NormalizeBirthDate(const QString& text, bool monthAsWord) {
    QString s = text;
    if (s.size() <= 3)
        return s;

    // Positions count from 1; a position beyond the end holds no point.
    const auto at = [&s](int position) {
        return position >= 1 && position <= s.size() ? s[position - 1] : QChar();
    };
    const auto isPoint = [&](int position) {
        return at(position) == QLatin1Char('.');
    };

    // Already written out: only turned back into digits when words are off.
    if (isPoint(1) || at(4) == QLatin1Char(' ')) {
        if (!monthAsWord && isPoint(3) && at(4) == QLatin1Char(' ')) {
            for (int month = 1; month <= 12; ++month)
                s = ReplaceAll(s, monthInWords(month), monthInDigits(month));
        }
        return s;
    }

    // Day, with a leading zero.
    QString r;
    if (isPoint(2))
        r = QLatin1Char('0') + at(1) + QLatin1Char('.');
    else if (isPoint(3))
        r = QString(at(1)) + at(2) + QLatin1Char('.');
    else
        return text;

    // Month, with a leading zero.
    const qsizetype dayLength = r.size();
    if (isPoint(6))
        r += QString(at(4)) + at(5) + QLatin1Char('.');
    if (isPoint(5)) {
        if (isPoint(2))
            r += QString(at(3)) + at(4) + QLatin1Char('.');
        if (isPoint(3))
            r += QLatin1Char('0') + at(4) + QLatin1Char('.');
    }
    if (isPoint(4))
        r += QLatin1Char('0') + at(3) + QLatin1Char('.');
    if (r.size() == dayLength)
        return text;

    // A missing or one-digit year becomes two digits; each step sees the text
    // as the steps before left it.
    if (isPoint(6)) {
        if (s.size() < 7)
            s = r + QStringLiteral("00");
        else if (s.size() < 8)
            s = r + QLatin1Char('0') + at(7);
    }
    if (isPoint(5)) {
        if (s.size() < 6)
            s = r + QStringLiteral("00");
        else if (s.size() < 7)
            s = r + QLatin1Char('0') + at(6);
    }
    if (isPoint(4)) {
        if (s.size() < 5)
            s = r + QStringLiteral("00");
        else if (s.size() < 6)
            s = r + QLatin1Char('0') + at(5);
    }

    // The century from the two characters after the second point: 19 for
    // "19" and above "20", else 20; then the last two digits.
    QString afterSecondPoint;
    if (isPoint(6))
        afterSecondPoint = s.mid(6, 2);
    if (isPoint(5))
        afterSecondPoint = s.mid(5, 2);
    if (isPoint(4))
        afterSecondPoint = s.mid(4, 2);
    QString digits;
    for (const QChar c : afterSecondPoint) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    const int leading = digits.isEmpty() ? 0 : digits.toInt();
    r += (leading == 19 || leading > 20) ? QStringLiteral("19") : QStringLiteral("20");
    r += s.right(2);

    if (monthAsWord) {
        const QString monthDigits = r.mid(3, 2);
        for (int month = 1; month <= 12; ++month) {
            if (monthDigits == monthInDigits(month).mid(1, 2))
                r = ReplaceAll(r, monthInDigits(month), monthInWords(month));
        }
    }
    return r;
}
