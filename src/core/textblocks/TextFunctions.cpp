#include "core/textblocks/TextFunctions.h"

#include "core/common/AsciiCase.h"

#include <algorithm>
#include <array>

namespace {

constexpr QChar kBlank = QLatin1Char(' ');
constexpr QChar kCr = QChar(13);
constexpr QChar kLf = QChar(10);

// Limits that stop a replacement rule which would never finish: the text may
// grow to 64 times its length (at least 4 M characters), and about 268 M
// characters may be read. Real texts stay far below both.
constexpr qsizetype kMinGrowthLimit = qsizetype(1) << 22;
constexpr qsizetype kMaxWork = qsizetype(1) << 28;

// True when an occurrence of `search` can overlap a freshly written
// `replacement` without containing it or lying inside it: a proper suffix of
// the replacement is a prefix of the search, or a proper prefix of the
// replacement is a suffix of the search.
bool canOverlapAtEdges(QStringView search, QStringView replacement) {
    const qsizetype limit = std::min(search.size(), replacement.size());
    for (qsizetype k = 1; k < limit; ++k) {
        if (replacement.last(k) == search.first(k) || replacement.first(k) == search.last(k))
            return true;
    }
    return false;
}

// The general case of ReplaceAll, for rules whose replacement can form a new
// occurrence with its neighbours. It gives exactly the result of searching
// from the start after every replacement, in time proportional to the
// characters read:
//
// `out` holds the text before the reading position and never contains an
// occurrence (every character appended is checked for an occurrence ending
// there). Because all occurrences have the same length, the one that ends
// first is also the one that starts first, i.e. the one a search from the
// start would find. A found occurrence is taken off `out` and its replacement
// is read next (it may complete further occurrences, also with characters
// before it). Plain stretches of the original text are copied in one go up to
// the next occurrence.
//
// Returns `text` unchanged when a limit is reached.
QString replaceRescanning(const QString& text, const QString& search, const QString& replacement,
                          qsizetype first) {
    const qsizetype n = text.size();
    const qsizetype m = search.size();
    const QChar lastOfSearch = search.back();
    const QStringView textView(text);

    QString out;
    out.reserve(n + std::max<qsizetype>(0, replacement.size() - m) * 8 + 16);
    out.append(textView.first(first));
    // Characters of replacements still to be read; the next one is at the back.
    QString pending;
    qsizetype next = first; // next character of `text` to read
    // How many characters at the end of `out` are the original text right
    // before `next`; once there are m - 1 of them, the original text can be
    // searched directly.
    qsizetype fresh = first;
    qsizetype work = first;
    const qsizetype growthLimit = std::max(kMinGrowthLimit, n * 64);

    auto endsWithSearch = [&] {
        return out.size() >= m && out.back() == lastOfSearch && QStringView(out).last(m) == search;
    };

    while (true) {
        if (pending.isEmpty()) {
            if (next >= n)
                break;
            if (fresh >= m - 1) {
                const qsizetype found = text.indexOf(search, next - (m - 1));
                if (found < 0) {
                    out.append(textView.sliced(next));
                    break;
                }
                // The occurrence may begin in the copied tail of `out`; no
                // other occurrence ends before it.
                const qsizetype end = found + m;
                out.append(textView.sliced(next, end - next));
                work += end - next;
                fresh += end - next;
                next = end;
            } else {
                out.append(text[next++]);
                ++fresh;
                ++work;
                if (!endsWithSearch())
                    continue;
            }
        } else {
            out.append(pending.back());
            pending.chop(1);
            fresh = 0;
            ++work;
            if (!endsWithSearch())
                continue;
        }

        // An occurrence ends at the back of `out`.
        out.chop(m);
        fresh = 0;
        for (qsizetype k = replacement.size() - 1; k >= 0; --k)
            pending.append(replacement[k]);
        if (work > kMaxWork || out.size() + pending.size() + (n - next) > growthLimit)
            return text;
    }
    return out;
}

// Blanks only, as names and Textbausteine are trimmed.
QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == kBlank)
        ++begin;
    while (end > begin && text[end - 1] == kBlank)
        --end;
    return text.sliced(begin, end - begin);
}

// Trims blanks, line breaks and other control characters.
QString trimControlAndBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

// Small letters of Windows-1252 that have a capital 32 codes below them.
bool isSmallLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 97 && u <= 122) || (u >= 224 && u <= 246) || (u >= 248 && u <= 254);
}

void capitalise(QChar& c) {
    if (isSmallLetter(c))
        c = QChar(char16_t(c.unicode() - 32));
}

struct Exchange {
    QString boy;
    QString girl;
};

// The pronoun table; for a boy only the first kBoyPronounRows rows apply.
const std::array<Exchange, 18>& pronounTable() {
    static const std::array<Exchange, 18> table{{
        {QStringLiteral(" er "), QStringLiteral(" sie ")},
        {QStringLiteral(" sein "), QStringLiteral(" ihr ")},
        {QStringLiteral(" seine "), QStringLiteral(" ihre ")},
        {QStringLiteral(" seines "), QStringLiteral(" ihres ")},
        {QStringLiteral(" seiner "), QStringLiteral(" ihrer ")},
        {QStringLiteral(" seinen "), QStringLiteral(" ihren ")},
        {QStringLiteral(" seinem "), QStringLiteral(" ihrem ")},
        {QStringLiteral("Er "), QStringLiteral("Sie ")},
        {QStringLiteral("Sein "), QStringLiteral("Ihr ")},
        {QStringLiteral("Seine "), QStringLiteral("Ihre ")},
        {QStringLiteral("Seines "), QStringLiteral("Ihres ")},
        {QStringLiteral("Seiner "), QStringLiteral("Ihrer ")},
        {QStringLiteral("Seinen "), QStringLiteral("Ihren ")},
        {QStringLiteral("Seinem "), QStringLiteral("Ihrem ")},
        // A girl's "ihr"/"sie" cannot tell dative and accusative apart, so
        // these four rows work for girls only.
        {QStringLiteral(" ihm "), QStringLiteral(" ihr ")},
        {QStringLiteral("Ihm "), QStringLiteral("Ihr ")},
        {QStringLiteral(" ihn "), QStringLiteral(" sie ")},
        {QStringLiteral("Ihn "), QStringLiteral("Sie ")},
    }};
    return table;
}
constexpr int kBoyPronounRows = 14;

const std::array<Exchange, 16>& compoundTable() {
    static const std::array<Exchange, 16> table{{
        {QStringLiteral(" seinerseits "), QStringLiteral(" ihrerseits ")},
        {QStringLiteral("Seinerseits "), QStringLiteral("Ihrerseits ")},
        {QStringLiteral(" seinetwegen "), QStringLiteral(" ihretwegen ")},
        {QStringLiteral("Seinetwegen "), QStringLiteral("Ihretwegen ")},
        {QStringLiteral(" seinesgleichen "), QStringLiteral(" ihresgleichen ")},
        {QStringLiteral("Seinesgleichen "), QStringLiteral("Ihresgleichen ")},
        {QStringLiteral(" seinetwillen "), QStringLiteral(" ihretwillen ")},
        {QStringLiteral("Seinetwillen "), QStringLiteral("Ihretwillen ")},
        {QStringLiteral(" seinethalben "), QStringLiteral(" ihrethalben ")},
        {QStringLiteral("Seinethalben "), QStringLiteral("Ihrethalben ")},
        {QStringLiteral(" seinethalber "), QStringLiteral(" ihrethalber ")},
        {QStringLiteral("Seinethalber "), QStringLiteral("Ihrethalber ")},
        {QStringLiteral(" seinesteils "), QStringLiteral(" ihresteils ")},
        {QStringLiteral("Seinesteils "), QStringLiteral("Ihresteils ")},
        {QStringLiteral(" seinige "), QStringLiteral(" ihrige ")},
        {QStringLiteral("Seinige "), QStringLiteral("Ihrige ")},
    }};
    return table;
}

// While the pronouns are exchanged, every punctuation mark stands as a token
// between blanks, so that a pronoun before or after it is blank-delimited.
// The tokens use characters of the private use area, which no stored text
// can hold, so a text that happens to contain a similar sequence is never
// changed by the round trip.
struct Protection {
    QString mark;
    QString token;
};

const std::array<Protection, 10>& protectionCodes() {
    static const std::array<Protection, 10> codes = [] {
        const QString marks = QStringLiteral(",.:!?;()/\"");
        const QString digits = QStringLiteral("1234567890");
        std::array<Protection, 10> result;
        for (int k = 0; k < 10; ++k) {
            const QChar code(char16_t(0xE000 + digits[k].digitValue()));
            result[k] = {QString(marks[k]), QString(kBlank) + code + kBlank};
        }
        return result;
    }();
    return codes;
}

} // namespace

QString ReplaceAll(const QString& text, const QString& search, const QString& replacement) {
    if (search.isEmpty() || text.size() < search.size())
        return text;
    if (!replacement.isEmpty() && (search.contains(replacement) || replacement.contains(search)))
        return text;
    const qsizetype first = text.indexOf(search);
    if (first < 0)
        return text;
    // When no new occurrence can touch a written replacement, searching again
    // from the start finds exactly the next occurrence of the original text
    // after it, and one pass from left to right gives the same result.
    if (!replacement.isEmpty() && !canOverlapAtEdges(search, replacement)) {
        QString result = text;
        result.replace(search, replacement, Qt::CaseSensitive);
        return result;
    }
    return replaceRescanning(text, search, replacement, first);
}

QString CleanFirstName(const QString& firstName) {
    QString name = firstName;
    for (int round = 0; round < 3; ++round) {
        const qsizetype open = name.indexOf(QLatin1Char('('));
        const qsizetype close = name.indexOf(QLatin1Char(')'));
        if (open >= 0 && close > open) {
            name.remove(open, close - open + 1);
            name = trimBlanks(name);
        }
    }
    return CollapseSpaces(name);
}

QString CollapseSpaces(const QString& text) {
    if (text.size() < 2)
        return text;
    qsizetype start = 0;
    // Leading blanks go; of an all-blank text one blank stays.
    while (start < text.size() - 1 && text[start] == kBlank)
        ++start;
    QString result;
    result.reserve(text.size() - start);
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == kBlank) {
            if (i + 1 < text.size() && text[i + 1] == kBlank)
                continue;
            if (!result.isEmpty() && result.back() == kLf)
                continue;
        }
        result.append(c);
    }
    return result;
}

QString NormalizePunctuation(const QString& text) {
    QString t = CollapseSpaces(text);

    // A blank after each mark that is followed by something else, unless
    // the mark is among the last two characters ("3,5" stays).
    for (const QChar mark : QStringLiteral(".!?,;:)")) {
        const qsizetype length = t.size();
        if (!t.contains(mark))
            continue;
        QString spaced;
        spaced.reserve(length + length / 8 + 4);
        for (qsizetype i = 0; i < length; ++i) {
            spaced.append(t[i]);
            if (t[i] == mark && i <= length - 3 && t[i + 1] != kBlank)
                spaced.append(kBlank);
        }
        t = spaced;
    }

    // A small letter after a sentence end or a line break that follows a
    // word becomes a capital; the last character is never examined.
    const qsizetype length = t.size();
    for (const QChar mark : QStringLiteral(".!?")) {
        for (qsizetype i = 1; i <= length - 4; ++i) {
            if (t[i - 1].unicode() <= 64)
                continue;
            if ((t[i] == mark && t[i + 1] == kBlank) || (t[i] == kCr && t[i + 1] == kLf))
                capitalise(t[i + 2]);
        }
    }
    // The same after a lone LF, the line break of Qt's text boxes.
    for (qsizetype i = 1; i <= length - 3; ++i) {
        if (t[i] == kLf && t[i - 1].unicode() > 64)
            capitalise(t[i + 1]);
    }

    if (t.size() > 3)
        capitalise(t[0]);
    return t;
}

QString EnsureSentenceEnd(const QString& text) {
    const QString trimmed = trimControlAndBlanks(text);
    if (trimmed.isEmpty() || AsciiCase::equal(trimmed, kVoidMarker))
        return trimmed;
    if (QStringLiteral(".!?;,:-)").contains(trimmed.back()))
        return trimmed;
    return trimmed + QLatin1Char('.');
}

QString ApplyNameAndPronouns(const QString& text, const QString& firstName, bool girl) {
    const QString name = CleanFirstName(firstName);
    QString t = text;

    if (!name.isEmpty()) {
        // Names ending in s or x take no further "s" in the genitive; for
        // the others "#s" becomes name + "s" with the plain "#".
        if (t.contains(QStringLiteral("#s")) &&
            (name.endsWith(QLatin1Char('s')) || name.endsWith(QLatin1Char('x'))))
            t = ReplaceAll(t, QStringLiteral("#s"), name);
        t = ReplaceAll(t, QStringLiteral("#"), name);
    }

    const auto& codes = protectionCodes();
    for (const Protection& code : codes)
        t = ReplaceAll(t, code.mark, code.token);

    const auto& pronouns = pronounTable();
    if (girl) {
        for (const Exchange& row : pronouns)
            t = ReplaceAll(t, row.boy, row.girl);
        for (const Exchange& row : compoundTable())
            t = ReplaceAll(t, row.boy, row.girl);
    } else {
        for (int row = 0; row < kBoyPronounRows; ++row)
            t = ReplaceAll(t, pronouns[row].girl, pronouns[row].boy);
        for (const Exchange& row : compoundTable())
            t = ReplaceAll(t, row.girl, row.boy);
    }

    for (const Protection& code : codes)
        t = ReplaceAll(t, code.token, code.mark);
    return t;
}
