/*
 * Turns a stored grade text into its shown form by applying a fixed series of rules to the trimmed
 * text; a later match overrides an earlier one. Zensurfeld passes its own short forms through
 * untouched. A text that no rule matches comes back as stored, with its spaces.
 */
#include "core/common/Zensurtext.h"

#include <array>

namespace {

const std::array<QString, 6> kWorte = {
    QStringLiteral("sehr gut"),    QStringLiteral("gut"),        QStringLiteral("befriedigend"),
    QStringLiteral("ausreichend"), QStringLiteral("mangelhaft"), QStringLiteral("ungenügend")};

const QString kNichtTeilgenommen = QStringLiteral("nicht teilgenommen");
const QString kNichtErteilt = QStringLiteral("nicht erteilt");
const QString kNtKurz = QStringLiteral(" n. t.");
const QString kNeKurz = QStringLiteral(" n. e.");

} // namespace

QString Zensurfeld(const QString& text, bool alsText) {
    // The comparison is untrimmed, so the leading space matters: "n. e." without it still goes
    // through the conversion and becomes "nicht erteilt" in words mode.
    if (text == kNeKurz || text == kNtKurz)
        return text;
    return Zensurtext(text, alsText ? ZensurModus::Worte : ZensurModus::Ziffern, false);
}

QString Zensurtext(const QString& stored, ZensurModus modus, bool abkuerzungenAusschreiben) {
    // The rules are applied in order; a later rule overrides an earlier one.
    const QString t = stored.trimmed();
    // shown starts from the untrimmed text, so an unmatched entry such as " 2-" keeps its spaces.
    QString shown = stored;

    for (int grade = 1; grade <= 6; ++grade) {
        const QString digit = QString::number(grade);
        const QString& word = kWorte[grade - 1];
        // In words mode only a digit converts ("2" gives "gut"). In digits mode a digit or its
        // word gives the digit after two spaces ("gut" gives "  2").
        if (modus == ZensurModus::Worte && t == digit)
            shown = word;
        if (modus == ZensurModus::Ziffern && (t == digit || t == word))
            shown = QStringLiteral("  ") + digit;
    }

    const bool nt = t == QLatin1String("nt") || t == QLatin1String("n. t.");
    const bool ne = t == QLatin1String("ne") || t == QLatin1String("n. e.");
    // Words mode, or the write-out option, turns "nt" and "n. t." into the long forms. Otherwise
    // "nt" and the long form become " n. t.", while "n. t." itself stays as stored.
    if (modus == ZensurModus::Worte || abkuerzungenAusschreiben) {
        if (nt)
            shown = kNichtTeilgenommen;
        if (ne)
            shown = kNichtErteilt;
    } else {
        if (t == QLatin1String("nt") || t == kNichtTeilgenommen)
            shown = kNtKurz;
        if (t == QLatin1String("ne") || t == kNichtErteilt)
            shown = kNeKurz;
    }

    // The code digits come last and win over every rule above. "0" and "7" give the short forms in
    // every mode, so "0" in words mode shows " n. e.", not "nicht erteilt".
    if (t == QLatin1String("9") || t == QLatin1String("["))
        shown = kKeinDruckMarker;
    if (t == QLatin1String("8") || t == QLatin1String("/"))
        shown = kLinieMarker;

    if (t == QLatin1String("0"))
        shown = kNeKurz;
    if (t == QLatin1String("7"))
        shown = kNtKurz;
    return shown;
}
