/*
 * Splits a text once into paragraphs and words and measures each word and each inner blank run
 * through the caller's `measure`. The constructor does all measuring, so wrap can be called for
 * many trial widths without measuring again. wrap packs each paragraph greedily and returns the
 * line texts together with their word counts and screen widths.
 */
#include "core/print/TextWrap.h"

namespace {

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

// An empty text gives no paragraphs, so isEmpty is true. A text of just "\n" gives two empty
// paragraphs and therefore two empty lines.
TextWrap::TextWrap(const QString& text, const std::function<int(const QString&)>& measure) {
    if (text.isEmpty())
        return;
    qsizetype pos = 0;
    while (true) {
        qsizetype end = pos;
        while (end < text.size() && !isLineBreak(text.at(end)))
            ++end;
        Paragraph paragraph;
        paragraph.text = text.mid(pos, end - pos);
        const QString& p = paragraph.text;
        qsizetype i = 0;
        qsizetype gapStart = -1;
        while (i < p.size()) {
            // Only the start of the latest blank run is kept. Leading blanks get no gap because
            // the paragraph has no word yet, and trailing blanks are never measured.
            if (p.at(i) == QLatin1Char(' ')) {
                gapStart = i;
                while (i < p.size() && p.at(i) == QLatin1Char(' '))
                    ++i;
                continue;
            }
            Word word;
            word.start = i;
            while (i < p.size() && p.at(i) != QLatin1Char(' '))
                ++i;
            word.end = i;
            word.width = measure(p.mid(word.start, word.end - word.start));
            if (!paragraph.words.isEmpty() && gapStart >= 0)
                word.gapBefore = measure(p.mid(gapStart, word.start - gapStart));
            gapStart = -1;
            paragraph.words.append(word);
        }
        m_paragraphs.append(paragraph);
        if (end >= text.size())
            break;
        // CR LF is one break; a lone CR or LF is one as well.
        if (text.at(end) == QLatin1Char('\r') && end + 1 < text.size() &&
            text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        pos = end + 1;
    }
}

// Example with width 100 and words of 40, 50 and 10 with 5-pixel gaps: 40+5+50 = 95 fits, while
// +5+10 = 110 breaks, so the lines are 95 and 10.
QList<WrappedLine> TextWrap::wrap(int width) const {
    QList<WrappedLine> lines;
    for (int p = 0; p < m_paragraphs.size(); ++p) {
        const Paragraph& paragraph = m_paragraphs.at(p);
        const QList<Word>& words = paragraph.words;
        if (words.isEmpty()) {
            // An empty paragraph still gives one line, with 0 words and width 0.
            lines.append(WrappedLine{QString(), p, 0, 0});
            continue;
        }
        qsizetype first = 0;
        while (first < words.size()) {
            int lineWidth = words.at(first).width;
            qsizetype last = first;
            while (last + 1 < words.size()) {
                const Word& next = words.at(last + 1);
                const int candidate = lineWidth + next.gapBefore + next.width;
                if (candidate > width)
                    break;
                lineWidth = candidate;
                ++last;
            }
            const qsizetype start = words.at(first).start;
            // The text runs from the first word's start to the last word's end, so the inner
            // blanks stay as in the source.
            lines.append(WrappedLine{paragraph.text.mid(start, words.at(last).end - start), p,
                                     int(last - first + 1), lineWidth});
            first = last + 1;
        }
    }
    return lines;
}
