#include "core/print/TextFitting.h"
#include "core/print/RecordingCanvas.h"
#include "core/texttools/TTrennliste.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

const TSchriftMem kTimes10 = TSchriftMem::make(QStringLiteral("Times New Roman"), 10);

// The literal narrowing: while a line is too wide, one pixel narrower, wrap
// the whole text again and test the lines again from the top. The
// production code must give the same lines.
int narrowPixelByPixel(const TextWrap& wrap,
                       const std::function<bool(const WrappedLine&)>& tooWide) {
    int width = kStartTrialWidth;
    QList<WrappedLine> lines = wrap.wrap(width);
    const auto anyTooWide = [&] {
        for (const WrappedLine& line : lines) {
            if (line.words > 1 && tooWide(line))
                return true;
        }
        return false;
    };
    while (width > TextWrap::kMinWidth && anyTooWide()) {
        --width;
        lines = wrap.wrap(width);
    }
    return width;
}

// A canvas whose screen and printer widths are not proportional: every
// character has its own screen width and its own printer width, and the
// printer adds a small kerning term for some pairs, so a line that is
// narrower on the screen can be wider on paper.
class UnevenCanvas : public RecordingCanvas {
public:
    int textWidth(const QString& text, const CanvasFont&) const override {
        int width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const uint c = text.at(i).unicode();
            width += 14 + int((c * 7919u) % 17u);
            if (i > 0 && (c + text.at(i - 1).unicode()) % 5u == 0)
                width -= 3;
        }
        return width;
    }
    int screenTextWidth(const QString& text, const CanvasFont&) const override {
        int width = 0;
        for (const QChar ch : text)
            width += 5 + int((ch.unicode() * 104729u) % 9u);
        return width;
    }
};

QString randomWord(QRandomGenerator& random) {
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßABCDEFGHIKLMNOPRSTUVW");
    const int length = 1 + int(random.bounded(14));
    QString word;
    for (int i = 0; i < length; ++i)
        word += letters.at(random.bounded(int(letters.size())));
    switch (random.bounded(12)) {
    case 0:
        word += QLatin1Char('-') + randomWord(random); // a real hyphen
        break;
    case 1:
        word += QLatin1Char('_') + randomWord(random); // glued words
        break;
    case 2:
        word += QLatin1Char('.');
        break;
    default:
        break;
    }
    return word;
}

QString randomText(QRandomGenerator& random, const QStringList& listWords) {
    const int words = int(random.bounded(1, 90));
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0) {
            const int gap = int(random.bounded(40));
            text += gap == 0   ? QStringLiteral("\r\n")
                    : gap == 1 ? QStringLiteral("  ")
                               : QStringLiteral(" ");
        }
        if (!listWords.isEmpty() && random.bounded(6) == 0)
            text += listWords.at(random.bounded(int(listWords.size())));
        else if (random.bounded(60) == 0)
            text += QString(int(random.bounded(20, 70)), QLatin1Char('m')); // wider than any line
        else
            text += randomWord(random);
    }
    if (random.bounded(10) == 0)
        text.insert(random.bounded(int(text.size()) + 1), QStringLiteral("/Linie/"));
    return text;
}

TTrennliste exampleList() {
    TTrennliste list;
    list.setze(1, QStringLiteral("Schularbeit"), QStringLiteral("Schul- ar- beit"));
    list.setze(2, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- auf- ga- be"));
    list.setze(3, QStringLiteral("Mitarbeit"), QStringLiteral("Mit- ar- beit"));
    list.setze(4, QStringLiteral("Rechtschreibung"), QStringLiteral("Recht- schrei- bung"));
    list.setze(5, QStringLiteral("aufmerksam"), QStringLiteral("auf- merk- sam"));
    return list;
}

QStringList texts(const QList<WrappedLine>& lines) {
    QStringList result;
    for (const WrappedLine& line : lines)
        result << line.text;
    return result;
}

} // namespace

TEST(TextWrap, BreaksAtBlanksOnlyAndKeepsHardBreaks) {
    RecordingCanvas canvas; // 10 points: 10 screen pixels per character
    TextFitter fitter(canvas, kTimes10, nullptr);
    const TextWrap wrap = fitter.wrapOf(QStringLiteral("aaa bbb  ccc\r\n\r\nddddddddddddd e"));
    EXPECT_EQ(texts(wrap.wrap(70)), (QStringList{"aaa bbb", "ccc", "", "ddddddddddddd", "e"}));
    // Two blanks between words stay on a line and count.
    EXPECT_EQ(texts(wrap.wrap(120)), (QStringList{"aaa bbb  ccc", "", "ddddddddddddd", "e"}));
    EXPECT_EQ(texts(wrap.wrap(110)), (QStringList{"aaa bbb", "ccc", "", "ddddddddddddd", "e"}));
    const QList<WrappedLine> lines = wrap.wrap(70);
    EXPECT_EQ(lines.at(0).words, 2);
    EXPECT_EQ(lines.at(0).screenWidth, 70);
    EXPECT_EQ(lines.at(2).words, 0);
    EXPECT_EQ(lines.at(3).paragraph, 2);
    // A word wider than the width stands alone, unsplit.
    EXPECT_EQ(lines.at(3).screenWidth, 130);
    EXPECT_TRUE(fitter.wrapOf(QString()).wrap(100).isEmpty());
}

TEST(TextFitting, HyphenationBreaksAtAListWordOnlyWhereTheLineEnds) {
    RecordingCanvas canvas; // printer: 20 per character
    TTrennliste list;
    list.setze(1, QStringLiteral("Schularbeit"), QStringLiteral("Schul- arbeit"));
    TextFitter fitter(canvas, kTimes10, &list);
    // At most 11 characters fit (12 × 20 = 240 > 239).
    const FittedText narrow = fitter.fitText(QStringLiteral("Die Schularbeit war gut"), 239, true);
    EXPECT_EQ(narrow.lines, (QStringList{"Die Schul-", "arbeit war", "gut"}));
    // With room enough the word stays whole and its mark disappears.
    const FittedText wide = fitter.fitText(QStringLiteral("Die Schularbeit war gut"), 999, true);
    EXPECT_EQ(wide.lines, QStringList{"Die Schularbeit war gut"});
    // Without hyphenation the word moves to the next line whole.
    TextFitter plain(canvas, kTimes10, nullptr);
    EXPECT_EQ(plain.fitText(QStringLiteral("Die Schularbeit war gut"), 239, true).lines,
              (QStringList{"Die", "Schularbeit", "war gut"}));
}

TEST(TextFitting, RealHyphensAndGluedWordsAreNeverBroken) {
    RecordingCanvas canvas;
    TTrennliste list;
    list.setze(1, QStringLiteral("Schwäche"), QStringLiteral("Schwä- che"));
    TextFitter fitter(canvas, kTimes10, &list);
    struct Case {
        QString text;
        int maxWidth;
        QStringList lines;
    };
    const Case cases[] = {
        // Hyphens stay, and the word is not broken at them; the list word
        // inside it may break at its mark.
        {QStringLiteral("Eine Lese-Rechtschreib-Schwäche liegt vor"),
         999,
         {"Eine Lese-Rechtschreib-Schwäche liegt vor"}},
        {QStringLiteral("Eine Lese-Rechtschreib-Schwäche liegt vor"),
         20 * 24,
         {"Eine", "Lese-Rechtschreib-Schwä-", "che liegt vor"}},
        // "_" keeps two words on one line and prints as a blank.
        {QStringLiteral("Heute hat Anna_Berg gelesen"),
         20 * 14,
         {"Heute hat", "Anna Berg", "gelesen"}},
        {QStringLiteral("Anna_Berg"), 20 * 3, {"Anna Berg"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitter.fitText(c.text, c.maxWidth, true).lines, c.lines) << c.text.toStdString();
    }
}

TEST(TextFitting, TagsAndVoidMarker) {
    RecordingCanvas canvas;
    TextFitter fitter(canvas, kTimes10, nullptr);
    const FittedText tagged = fitter.fitText(QStringLiteral("Gut gemacht. /Linie/"), 999, true);
    EXPECT_TRUE(tagged.tagged);
    EXPECT_EQ(tagged.lines, QStringList{"Gut gemacht."});
    // Only the first tag is taken out.
    EXPECT_EQ(fitter.fitText(QStringLiteral("/Linie/ a /Linie/"), 999, false).lines,
              QStringList{"a /Linie/"});
    EXPECT_FALSE(fitter.fitText(QStringLiteral("Gut."), 999, true).tagged);
    // The void marker prints empty in the complete print only.
    const FittedText voided =
        fitter.fitText(QStringLiteral(" /feld in formular ENTWERTEN/ "), 999, true);
    EXPECT_TRUE(voided.tagged);
    EXPECT_TRUE(voided.lines.isEmpty());
    EXPECT_EQ(fitter.fitText(QStringLiteral("/Feld in Formular entwerten/"), 9999, false).lines,
              QStringList{"/Feld in Formular entwerten/"});
    EXPECT_TRUE(fitter.fitText(QStringLiteral("   "), 999, true).lines.isEmpty());
}

TEST(TextFitting, ATagCannotBeBrokenByAListWord) {
    RecordingCanvas canvas;
    TTrennliste list;
    list.setze(1, QStringLiteral("Linie"), QStringLiteral("Li- nie"));
    TextFitter fitter(canvas, kTimes10, &list);
    const FittedText fitted = fitter.fitText(QStringLiteral("Auf der Linie. /Linie/"), 999, true);
    EXPECT_TRUE(fitted.tagged);
    EXPECT_EQ(fitted.lines, QStringList{"Auf der Linie."});
}

TEST(TextFitting, AWordWiderThanTheSpaceStandsAloneAndTheRestStillFits) {
    RecordingCanvas canvas;
    TextFitter fitter(canvas, kTimes10, nullptr);
    const QString longWord(30, QLatin1Char('x'));
    const FittedText fitted = fitter.fitText(
        QStringLiteral("ab cd ") + longWord + QStringLiteral(" ef gh ij"), 20 * 5, true);
    // The long word cannot be narrowed; the other lines still fill the width
    // (no fall-back to one word per line).
    EXPECT_EQ(fitted.lines, (QStringList{"ab cd", longWord, "ef gh", "ij"}));
}

TEST(TextFitting, MarksAreRemovedFromInsideLinesAndTheTextIsRefitted) {
    EXPECT_EQ(removeInnerMarks(QStringLiteral("Die Schul- arbeit war Schul-")),
              QStringLiteral("Die Schularbeit war Schul-"));
    // A hyphen after a blank is no mark.
    EXPECT_EQ(removeInnerMarks(QStringLiteral("a - b")), QStringLiteral("a - b"));
    EXPECT_EQ(printedForm(QStringLiteral("Lese|Schwäche Anna_Berg")),
              QStringLiteral("Lese-Schwäche Anna Berg"));

    RecordingCanvas canvas;
    TTrennliste list;
    list.setze(1, QStringLiteral("Hausaufgabe"), QStringLiteral("Haus- auf- ga- be"));
    TextFitter fitter(canvas, kTimes10, &list);
    // Room for 14 characters: the word breaks once, the marks inside lines go.
    const FittedText fitted =
        fitter.fitText(QStringLiteral("Die Hausaufgabe und die Hausaufgabe"), 20 * 14 + 19, true);
    EXPECT_EQ(fitted.lines, (QStringList{"Die Hausauf-", "gabe und die", "Hausaufgabe"}));
}

// The jumping narrowing gives exactly the lines of the literal loop, on many
// texts, widths and both line-width rules, with and without hyphenation.
TEST(TextFitting, JumpsGiveTheSameLinesAsThePixelByPixelLoop) {
    QRandomGenerator random(20240611);
    const TTrennliste list = exampleList();
    const QStringList listWords = {"Schularbeit", "Hausaufgabe",  "Mitarbeit",    "Rechtschreibung",
                                   "aufmerksam",  "Hausaufgaben", "Schularbeiten"};
    UnevenCanvas uneven;
    RecordingCanvas even;
    // Rounds in which the literal loop had to narrow at all, and how many
    // of its narrowing steps they took: equal lines prove something only
    // where the narrowing did work.
    int narrowed = 0;
    int narrowedFar = 0;
    int multiLine = 0;
    int literalWidth = kStartTrialWidth;
    const Narrowing literalLoop = [&](const TextWrap& wrap,
                                      const std::function<bool(const WrappedLine&)>& tooWide) {
        literalWidth = narrowPixelByPixel(wrap, tooWide);
        return literalWidth;
    };
    for (int round = 0; round < 1500; ++round) {
        const Canvas& canvas = round % 3 == 0 ? static_cast<const Canvas&>(even) : uneven;
        const bool hyphenate = round % 2 == 0;
        TextFitter fitter(canvas, kTimes10, hyphenate ? &list : nullptr);
        const QString text = randomText(random, listWords);
        const PreparedText prepared = fitter.prepare(text, round % 4 != 1);
        const int maxWidth = int(random.bounded(60, 1800));
        const QList<WrappedLine> jumped = fitter.fit(prepared.text, maxWidth, narrowByJumps);
        literalWidth = kStartTrialWidth;
        const QList<WrappedLine> literal = fitter.fit(prepared.text, maxWidth, literalLoop);
        ASSERT_EQ(texts(jumped), texts(literal))
            << "text: " << text.toStdString() << " width: " << maxWidth;
        if (literalWidth < kStartTrialWidth)
            ++narrowed;
        if (literalWidth < kStartTrialWidth / 2)
            ++narrowedFar;
        if (jumped.size() > 2)
            ++multiLine;
    }
    // Most rounds needed narrowing, many of them over hundreds of steps.
    EXPECT_GT(narrowed, 1000);
    EXPECT_GT(narrowedFar, 300);
    EXPECT_GT(multiLine, 500); // the cases are not trivial
}

TEST(TextFitting, EveryLineOfSeveralWordsFitsOnPaper) {
    QRandomGenerator random(7);
    UnevenCanvas canvas;
    const TTrennliste list = exampleList();
    for (int round = 0; round < 300; ++round) {
        TextFitter fitter(canvas, kTimes10, round % 2 ? &list : nullptr);
        const QString text = randomText(random, {"Schularbeit", "Hausaufgabe"});
        const int maxWidth = int(random.bounded(200, 1600));
        for (const WrappedLine& line : fitter.fit(fitter.prepare(text, true).text, maxWidth)) {
            if (line.words > 1) {
                EXPECT_LE(canvas.textWidth(printedForm(line.text), kTimes10), maxWidth)
                    << line.text.toStdString();
            }
        }
    }
}
