#include "core/texttools/Rechtschreibung.h"

#include "core/textblocks/TextFunctions.h"

#include <QSet>

namespace Rechtschreibung {
namespace {

// Calls `weiter(wort, start)` for every word of `text` in order until it
// returns false. A word with a line break inside is put together in a
// buffer; any other is a view into the text.
template <typename F> void jedesWort(QStringView text, F&& weiter) {
    QString zusammengesetzt;
    qsizetype start = -1;   // first character of the word being read
    bool umbruchIm = false; // a line break lies inside the word
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        // The text is read as if a blank followed it.
        const QChar c = i < n ? text[i] : QLatin1Char(' ');
        if (c == QChar(13) || c == QChar(10)) {
            if (start >= 0)
                umbruchIm = true;
            continue;
        }
        if (!istTrenner(c)) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start < 0)
            continue;
        QStringView wort = text.sliced(start, i - start);
        if (umbruchIm) {
            zusammengesetzt.clear();
            for (const QChar z : wort) {
                if (z != QChar(13) && z != QChar(10))
                    zusammengesetzt.append(z);
            }
            wort = zusammengesetzt;
        }
        if (!weiter(wort, start))
            return;
        start = -1;
        umbruchIm = false;
    }
}

} // namespace

bool istTrenner(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u'.':
    case u',':
    case u'!':
    case u'?':
    case u';':
    case u':':
    case u')':
    case u'"':
        return true;
    default:
        return false;
    }
}

std::optional<Wortstelle> erstesUnbekanntesWort(QStringView text, const Woerterbuch& woerterbuch) {
    std::optional<Wortstelle> fund;
    jedesWort(text, [&](QStringView wort, qsizetype start) {
        if (woerterbuch.enthaelt(wort))
            return true;
        fund = Wortstelle{wort.toString(), start};
        return false;
    });
    return fund;
}

QStringList unbekannteWoerter(QStringView text, const Woerterbuch& woerterbuch) {
    QStringList liste;
    QSet<QString> gesehen;
    jedesWort(text, [&](QStringView wort, qsizetype) {
        if (!woerterbuch.enthaelt(wort)) {
            const QString w = wort.toString();
            if (!gesehen.contains(w)) {
                gesehen.insert(w);
                liste.append(w);
            }
        }
        return true;
    });
    return liste;
}

QString wortErsetzen(const QString& text, const QString& wort, const QString& ersatz) {
    // The order of the delimiters matters when a replacement contains one.
    static const QString kTrenner = QStringLiteral(" .,;:!?\")");
    QString t = text;
    for (const QChar d : kTrenner)
        t = ReplaceAll(t, wort + d, ersatz + d);
    return t;
}

} // namespace Rechtschreibung
