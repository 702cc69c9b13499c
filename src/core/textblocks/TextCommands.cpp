#include "core/textblocks/TextCommands.h"

#include "core/classfolder/EingabeFilter.h"
#include "core/textblocks/TextFunctions.h"

#include <algorithm>
#include <functional>

namespace {

constexpr QChar kBlank = QLatin1Char(' ');
constexpr QChar kQuote = QLatin1Char('"');

// A selection that lies inside the text, whatever the caller handed in.
TextState clamped(const TextState& box) {
    TextState s = box;
    const int length = int(s.text.size());
    s.selectionStart = std::clamp(s.selectionStart, 0, length);
    s.selectionLength = std::clamp(s.selectionLength, 0, length - s.selectionStart);
    return s;
}

// Pasted text may not bring in what cannot be typed: the separators of the
// script editor and of hyphenation ("<", ">", "|") and characters the files
// cannot store.
QString typeable(const QString& text, QString* abgelehnt = nullptr) {
    return EingabeFilter::filtern(text, abgelehnt);
}

struct Pasted {
    QString text;
    int caret; // behind the pasted piece
};

// Replaces the selection by `piece`.
Pasted paste(const TextState& box, const QString& piece) {
    QString text = box.text;
    text.replace(box.selectionStart, box.selectionLength, piece);
    return {text, box.selectionStart + int(piece.size())};
}

// Where the caret belongs after the whole text was rewritten by `rewrite`:
// behind the same text as before when the rest after it came through
// unchanged, in front of the same text when everything before it did, else
// behind the rewritten part in front of it.
int caretAfterRewrite(const QString& before, int caret, const QString& after,
                      const std::function<QString(const QString&)>& rewrite) {
    const int tail = int(before.size()) - caret;
    const int afterSize = int(after.size());
    int commonSuffix = 0;
    while (commonSuffix < tail && commonSuffix < afterSize &&
           before[before.size() - 1 - commonSuffix] == after[afterSize - 1 - commonSuffix])
        ++commonSuffix;
    if (commonSuffix == tail)
        return afterSize - tail;
    if (caret <= afterSize && QStringView(before).first(caret) == QStringView(after).first(caret))
        return caret;
    return std::clamp(int(rewrite(before.left(caret)).size()), 0, afterSize);
}

TextState rewriteAroundCaret(const Pasted& pasted,
                             const std::function<QString(const QString&)>& rewrite, bool toEnd) {
    const QString after = rewrite(pasted.text);
    const int caret =
        toEnd ? int(after.size()) : caretAfterRewrite(pasted.text, pasted.caret, after, rewrite);
    return {after, caret, 0};
}

// The first `n` characters of `piece`, without half a line break at the end.
int wholeBreaks(const QString& piece, int n) {
    if (n > 0 && n < piece.size() && piece[n - 1] == QChar(13) && piece[n] == QChar(10))
        --n;
    return n;
}

// Puts `piece` in place of the selection and rewrites the whole text. When
// the result would be longer than `maxLength` (the piece itself, or the
// tidying: blanks after marks, a name for "#"), the piece is cut from its
// end to the longest start that fits; the text that was there is never cut.
PasteResult pasteFitting(const TextState& box, const QString& piece, int maxLength,
                         const std::function<QString(const QString&)>& rewrite, bool toEnd) {
    const auto attempt = [&](int n) {
        return rewriteAroundCaret(paste(box, piece.left(n)), rewrite, toEnd);
    };
    const int whole = int(piece.size());
    // More than four times the limit is never tried: the tidying does not
    // shorten real text that much, and rewriting a huge paste takes long.
    const int bound = std::min(whole, 4 * std::max(maxLength, 1));
    if (bound == whole) {
        const TextState all = attempt(whole);
        if (all.text.size() <= maxLength)
            return {all, whole, false, false};
    }
    // The longest start of the piece that fits, found by halving.
    int low = 1;
    int high = std::min(bound, whole - 1);
    std::optional<TextState> best;
    int bestLength = 0;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int length = wholeBreaks(piece, middle);
        const TextState tried = attempt(length);
        if (tried.text.size() <= maxLength) {
            if (length > bestLength) {
                best = tried;
                bestLength = length;
            }
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (!best || bestLength == 0)
        return {box, 0, whole > 0, true};
    return {*best, bestLength, true, false};
}

bool startsSentence(const QString& text, int start) {
    if (start == 0)
        return true;
    const QChar before = text[start - 1];
    if (before == QLatin1Char('(') || before == kQuote)
        return true;
    // A lone LF is a line break of Qt's text boxes.
    if (before == QChar(10))
        return true;
    if (start >= 2) {
        const QChar twoBefore = text[start - 2];
        if (QStringLiteral(".:!?").contains(twoBefore))
            return true;
        if (twoBefore == QChar(13) && before == QChar(10))
            return true;
    }
    return false;
}

Message toggleHint() {
    Message message = Message::information(
        QStringLiteral("Wenn Sie diese Funktion ausführen möchten, markieren Sie ") + kCR +
        QStringLiteral("bitte erst mit einem Doppelklick einen Vornamen") + kCR +
        QStringLiteral("oder ein \"er\" oder ein \"sie\"..."));
    message.helpTopic = QStringLiteral("ersiename");
    return message;
}

} // namespace

QString TextState::selectedText() const {
    const TextState s = clamped(*this);
    return s.text.mid(s.selectionStart, s.selectionLength);
}

std::optional<Message> RefuseEmptyBlock(const QString& block) {
    if (block.size() >= 4)
        return std::nullopt;
    Message message =
        Message::information(QStringLiteral("Der Textbausstein ist leer.") + kCR + kCR +
                             QStringLiteral("Sie können keine leeren "
                                            "Textbausteine einfügen."));
    message.helpTopic = QStringLiteral("textbausteineinfuegen");
    return message;
}

TextState InsertIntoSection(const TextState& box, const QString& block, const QString& vorname,
                            bool weiblich, bool append, int maxLength) {
    TextState s = clamped(box);
    if (append && s.selectionLength < 2) {
        s.selectionStart = int(s.text.size());
        s.selectionLength = 0;
    }
    const auto rewrite = [&](const QString& text) {
        return ApplyNameAndPronouns(NormalizePunctuation(text), vorname, weiblich);
    };
    return pasteFitting(s, typeable(block), maxLength, rewrite, append).box;
}

QString AsTextbaustein(const QString& text, const QString& vorname) {
    // A name of blanks alone names nobody: every blank would become "#".
    // ReplaceAll itself leaves the text alone for an empty name or one
    // containing "#".
    const QString name = CleanFirstName(vorname);
    if (name.trimmed().isEmpty())
        return text;
    return ReplaceAll(text, name, QStringLiteral("#"));
}

std::optional<QString> CopyAsTextbaustein(const TextState& box, const QString& vorname) {
    const QString selected = box.selectedText();
    if (selected.isEmpty())
        return std::nullopt;
    return AsTextbaustein(selected, vorname);
}

CutResult CutAsTextbaustein(const TextState& box, const QString& vorname) {
    const TextState s = clamped(box);
    if (s.selectionLength == 0)
        return {std::nullopt, s};
    QString rest = s.text;
    rest.remove(s.selectionStart, s.selectionLength);
    return {AsTextbaustein(s.selectedText(), vorname), {rest, s.selectionStart, 0}};
}

std::optional<QString> PasteResult::note() const {
    if (refused)
        return QStringLiteral("Der Text passt nicht mehr in das Textfeld und wurde nicht "
                              "eingefügt.");
    if (cut)
        return QStringLiteral("Der Text passte nicht ganz in das Textfeld: eingefügt wurden nur "
                              "die ersten %1 Zeichen.")
            .arg(pasted);
    return std::nullopt;
}

PasteResult PasteIntoMemoX(const TextState& box, const QString& clipboard, int maxLength) {
    return pasteFitting(clamped(box), typeable(clipboard), maxLength, NormalizePunctuation, false);
}

PasteResult PasteIntoSection(const TextState& box, const QString& clipboard, const QString& vorname,
                             bool weiblich, int maxLength) {
    const auto rewrite = [&](const QString& text) {
        return ApplyNameAndPronouns(NormalizePunctuation(text), vorname, weiblich);
    };
    return pasteFitting(clamped(box), typeable(clipboard), maxLength, rewrite, false);
}

PasteResult InsertFitting(const TextState& box, const QString& piece, int maxLength,
                          QString* abgelehnt) {
    const auto unchanged = [](const QString& text) {
        return text;
    };
    return pasteFitting(clamped(box), typeable(piece, abgelehnt), maxLength, unchanged, false);
}

ToggleResult ToggleNameAndPronoun(const TextState& box, const QString& vorname, bool weiblich) {
    const TextState s = clamped(box);
    if (s.selectionLength == 0)
        return {s, toggleHint(), false};

    const QString& text = s.text;
    int start = s.selectionStart;
    int length = s.selectionLength;

    // Marks and blanks a double click or a sloppy selection takes along.
    const QString dropAtEnd = QStringLiteral(" .,;:)!?)\"/");
    for (int pass = 0; pass < 2; ++pass) {
        for (const QChar mark : dropAtEnd) {
            if (length > 0 && text[start + length - 1] == mark)
                --length;
        }
    }
    for (const QChar mark : QStringLiteral("(\"/")) {
        if (length > 0 && text[start] == mark) {
            ++start;
            --length;
        }
    }

    const QString name = CleanFirstName(vorname);
    if (length == 0 || name.isEmpty())
        return {s, std::nullopt, false};

    // A part of a double first name stands for the whole name, found where it
    // covers the selected part.
    const QString selected = text.mid(start, length);
    if (name.contains(kBlank) && name.contains(selected)) {
        const int nameLength = int(name.size());
        const int lowest = std::max(0, start + length - nameLength);
        for (int candidate = start; candidate >= lowest; --candidate) {
            if (QStringView(text).sliced(candidate).startsWith(name)) {
                start = candidate;
                length = nameLength;
                break;
            }
        }
    }

    // "Annas": a genitive has no nominative pronoun.
    if (start + length < text.size() && text[start + length] == QLatin1Char('s'))
        return {s, std::nullopt, false};

    const bool sentenceStart = startsSentence(text, start);
    const QString pronoun = weiblich
                                ? (sentenceStart ? QStringLiteral("Sie") : QStringLiteral("sie"))
                                : (sentenceStart ? QStringLiteral("Er") : QStringLiteral("er"));
    const QString upper = weiblich ? QStringLiteral("Sie") : QStringLiteral("Er");
    const QString lower = weiblich ? QStringLiteral("sie") : QStringLiteral("er");

    const QString current = text.mid(start, length);
    QString replacement;
    if (current == name + kBlank)
        replacement = pronoun + kBlank;
    else if (current == name)
        replacement = pronoun;
    else if (current == upper + kBlank || current == lower + kBlank)
        replacement = name + kBlank;
    else if (current == upper || current == lower)
        replacement = name;
    else
        return {s, std::nullopt, false};

    QString changed = text;
    changed.replace(start, length, replacement);
    return {{changed, start, int(replacement.size())}, std::nullopt, true};
}
