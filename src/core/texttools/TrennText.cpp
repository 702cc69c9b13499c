/*
 * Converts between a typed hyphenated form and its plain word by adding or dropping the blank
 * after a hyphen, and trims punctuation from a selected word. The three functions are independent
 * passes over the string and share no state.
 */
#include "core/texttools/TrennText.h"

namespace {
constexpr QChar kBlank = QLatin1Char(' ');
constexpr QChar kHyphen = QLatin1Char('-');
} // namespace

QString NormalizeHyphens(const QString& text) {
    const qsizetype n = text.size();
    QString result;
    result.reserve(n + n / 2);
    for (qsizetype i = 0; i < n; ++i) {
        result += text[i];
        // A hyphen among the last two characters gets no blank: in "ab-c" (n = 4) the hyphen sits
        // at index 2, past n - 3 = 1, so it stays as it is.
        if (text[i] == kHyphen && i > 0 && i <= n - 3 && text[i - 1] != kBlank &&
            text[i + 1] != kBlank)
            result += kBlank;
    }
    return result;
}

QString RemoveHyphens(const QString& text) {
    const qsizetype n = text.size();
    QString result;
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // In "ga- be" (n = 6) the hyphen at 2 leaves n - 4 = 2 characters after its blank, so "- "
        // goes and "gabe" remains. In "ab- c" only one is left, so the text is kept.
        if (text[i] == kHyphen && i > 0 && text[i - 1] != kBlank && i + 1 < n &&
            text[i + 1] == kBlank && n - (i + 2) >= 2) {
            ++i; // the blank goes with the hyphen
            continue;
        }
        result += text[i];
    }
    return result;
}

QString StripWordPunctuation(const QString& text) {
    static const QString kAmEnde = QStringLiteral("\"!(),.:;?");
    static const QString kAmAnfang = QStringLiteral("\"(");
    QString word = text.trimmed();
    // Each round can remove one character at each end: "(Wort!)." loses '.' and '(' in round one,
    // ')' in round two and '!' in round three, giving "Wort".
    for (int round = 0; round < 3; ++round) {
        if (!word.isEmpty() && kAmEnde.contains(word.back()))
            word.chop(1);
        if (!word.isEmpty() && kAmAnfang.contains(word.front()))
            word.remove(0, 1);
    }
    return word;
}
