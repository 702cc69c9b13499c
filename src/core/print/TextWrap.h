#pragma once
// The word wrap of the text fitting: breaks a text into lines no wider than
// a trial width in screen pixels, as a multi-line edit box on the screen
// does.
//
// - A line breaks only at blanks. The blanks at a break belong to neither
//   line; blanks between two words on the same line stay as they are.
// - A line break in the text (CR LF, LF or CR) always ends a line; an empty
//   paragraph gives one empty line.
// - Each line takes words from the left while the line stays within the
//   width. The first word of a line is always taken, even when it alone is
//   wider: a word is never split ("_" and "|" are parts of a word).
//
// Widths are additive: the width of a line is the sum of the screen widths of
// its words and of the blank runs between them, each measured once. (The
// screen edit box measures the same way, without kerning across words.)
// Words are measured in their printed form (see TextFitting.h), so a "|"
// counts as the hyphen it prints as and "_" as a blank.

#include <QList>
#include <QString>

#include <functional>

struct WrappedLine {
    QString text;        // the line as it stands in the wrapped text
    int paragraph = 0;   // which paragraph (text between hard line breaks)
    int words = 0;       // number of words on the line (0 for an empty line)
    int screenWidth = 0; // screen pixels
};

class TextWrap {
public:
    // The smallest trial width the wrap accepts.
    static constexpr int kMinWidth = 1;

    // `measure` gives the screen width of a word or a blank run.
    TextWrap(const QString& text, const std::function<int(const QString&)>& measure);

    QList<WrappedLine> wrap(int width) const;
    bool isEmpty() const { return m_paragraphs.isEmpty(); }

private:
    struct Word {
        qsizetype start = 0;
        qsizetype end = 0; // one past the last character
        int width = 0;
        int gapBefore = 0; // width of the blanks between the previous word and this one
    };
    struct Paragraph {
        QString text;
        QList<Word> words;
    };
    QList<Paragraph> m_paragraphs;
};
