#include "core/textblocks/TextFunctions.h"

#include "core/common/AsciiCase.h"

#include <algorithm>
#include <array>
#include <bitset>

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
const QString kMarks = QStringLiteral(",.:!?;()/\"");
constexpr char16_t kFirstCode = 0xE000;

// The token's middle character for mark k of kMarks: digits 1..9, 0.
QChar codeOfMark(qsizetype k) {
    return QChar(char16_t(kFirstCode + (k + 1) % 10));
}

qsizetype markOfCode(QChar c) {
    const int digit = c.unicode() - kFirstCode;
    if (digit < 0 || digit > 9)
        return -1;
    return (digit + 9) % 10;
}

// The position of `c` in kMarks, or -1.
qsizetype markIndex(QChar c) {
    switch (c.unicode()) {
    case u',':
        return 0;
    case u'.':
        return 1;
    case u':':
        return 2;
    case u'!':
        return 3;
    case u'?':
        return 4;
    case u';':
        return 5;
    case u'(':
        return 6;
    case u')':
        return 7;
    case u'/':
        return 8;
    case u'"':
        return 9;
    default:
        return -1;
    }
}

bool holdsCodes(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return markOfCode(c) >= 0; });
}

// Every mark becomes its token. Since no token contains a mark, one pass
// gives the same as replacing the ten marks one after the other.
QString protectMarks(const QString& text) {
    const qsizetype marks =
        std::count_if(text.begin(), text.end(), [](QChar c) { return markIndex(c) >= 0; });
    if (marks == 0)
        return text;
    QString out(text.size() + 2 * marks, Qt::Uninitialized);
    QChar* o = out.data();
    for (const QChar c : text) {
        const qsizetype k = markIndex(c);
        if (k < 0) {
            *o++ = c;
        } else {
            *o++ = kBlank;
            *o++ = codeOfMark(k);
            *o++ = kBlank;
        }
    }
    return out;
}

// Every token becomes its mark again. The exchange keeps the blanks around
// each token (every row begins and ends alike with a blank or a letter), so
// tokens never share a blank, and one pass gives the same as restoring the
// ten marks one after the other. A text that brought such codes along is
// restored the long way.
QString restoreMarks(const QString& text, bool textHadCodes) {
    if (textHadCodes) {
        QString t = text;
        for (qsizetype k = 0; k < kMarks.size(); ++k) {
            const QString token = QString(kBlank) + codeOfMark(k) + kBlank;
            t = ReplaceAll(t, token, QString(kMarks[k]));
        }
        return t;
    }
    const qsizetype n = text.size();
    const QChar* in = text.constData();
    QString out(n, Qt::Uninitialized);
    QChar* o = out.data();
    QChar* const begin = o;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = markOfCode(in[i]);
        if (k >= 0 && o != begin && o[-1] == kBlank && i + 1 < n && in[i + 1] == kBlank) {
            o[-1] = kMarks[k];
            ++i;
        } else {
            *o++ = in[i];
        }
    }
    out.truncate(o - begin);
    return out;
}

// Which runs of three neighbouring characters a text holds, folded into
// 16384 bits. A search text with a run the text lacks cannot occur in it,
// which saves most of the searches for pronouns a text does not use.
class TripleFilter {
public:
    explicit TripleFilter(QStringView text) { rebuild(text); }

    void rebuild(QStringView text) {
        bits_.reset();
        for (qsizetype i = 2; i < text.size(); ++i)
            bits_.set(key(text[i - 2], text[i - 1], text[i]));
    }

    bool mayContain(QStringView needle) const {
        for (qsizetype i = 2; i < needle.size(); ++i) {
            if (!bits_.test(key(needle[i - 2], needle[i - 1], needle[i])))
                return false;
        }
        return true;
    }

private:
    static std::size_t key(QChar a, QChar b, QChar c) {
        return (std::size_t(a.unicode()) * 1031 + std::size_t(b.unicode()) * 67 + c.unicode()) &
               16383;
    }
    std::bitset<16384> bits_;
};

// One row of a table: replaced when the text may hold it; the filter
// follows every change of the text.
void exchange(QString& text, TripleFilter& filter, const QString& from, const QString& to) {
    if (!filter.mayContain(from))
        return;
    QString result = ReplaceAll(text, from, to);
    if (result.isSharedWith(text))
        return;
    text = std::move(result);
    filter.rebuild(text);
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
    const qsizetype n = text.size();
    const QChar* in = text.constData();
    qsizetype start = 0;
    // Leading blanks go; of an all-blank text one blank stays.
    while (start < n - 1 && in[start] == kBlank)
        ++start;
    QString result(n - start, Qt::Uninitialized);
    QChar* out = result.data();
    QChar* const begin = out;
    for (qsizetype i = start; i < n; ++i) {
        const QChar c = in[i];
        if (c == kBlank) {
            if (i + 1 < n && in[i + 1] == kBlank)
                continue;
            if (out != begin && out[-1] == kLf)
                continue;
        }
        *out++ = c;
    }
    result.truncate(out - begin);
    return result;
}

QString NormalizePunctuation(const QString& text) {
    QString t = CollapseSpaces(text);

    // A blank after each of the marks . ! ? , ; : ) that is followed by
    // something else, unless the mark is among the last two characters
    // ("3,5" stays). Done mark by mark, the blanks inserted for one mark
    // change neither what follows another mark nor whether it is among the
    // last two characters, so one pass gives the same.
    {
        const auto isMark = [](QChar c) {
            switch (c.unicode()) {
            case u'.':
            case u'!':
            case u'?':
            case u',':
            case u';':
            case u':':
            case u')':
                return true;
            default:
                return false;
            }
        };
        const QStringView view(t);
        const qsizetype length = view.size();
        qsizetype inserts = 0;
        for (qsizetype i = 0; i + 2 < length; ++i) {
            if (view[i + 1] != kBlank && isMark(view[i]))
                ++inserts;
        }
        if (inserts > 0) {
            QString spaced(length + inserts, Qt::Uninitialized);
            QChar* out = spaced.data();
            for (qsizetype i = 0; i < length; ++i) {
                *out++ = view[i];
                if (i + 2 < length && view[i + 1] != kBlank && isMark(view[i]))
                    *out++ = kBlank;
            }
            t = std::move(spaced);
        }
    }

    // A small letter after a sentence end or a line break that follows a
    // word becomes a capital; the last character is never examined. The
    // three marks are examined one after the other; as a capital stays a
    // code above 64, one pass that looks for all three gives the same.
    const qsizetype length = t.size();
    QChar* data = t.data();
    for (qsizetype i = 1; i <= length - 4; ++i) {
        if (data[i - 1].unicode() <= 64)
            continue;
        const QChar c = data[i];
        const QChar next = data[i + 1];
        const bool sentenceEnd =
            (c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?')) &&
            next == kBlank;
        if (sentenceEnd || (c == kCr && next == kLf))
            capitalise(data[i + 2]);
    }
    // The same after a lone LF, the line break of Qt's text boxes.
    for (qsizetype i = 1; i <= length - 3; ++i) {
        if (data[i] == kLf && data[i - 1].unicode() > 64)
            capitalise(data[i + 1]);
    }

    if (length > 3)
        capitalise(data[0]);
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

    const bool textHadCodes = holdsCodes(t);
    t = protectMarks(t);

    TripleFilter filter(t);
    const auto& pronouns = pronounTable();
    if (girl) {
        for (const Exchange& row : pronouns)
            exchange(t, filter, row.boy, row.girl);
        for (const Exchange& row : compoundTable())
            exchange(t, filter, row.boy, row.girl);
    } else {
        for (int row = 0; row < kBoyPronounRows; ++row)
            exchange(t, filter, pronouns[row].girl, pronouns[row].boy);
        for (const Exchange& row : compoundTable())
            exchange(t, filter, row.girl, row.boy);
    }

    t = restoreMarks(t, textHadCodes);
    return t;
}
