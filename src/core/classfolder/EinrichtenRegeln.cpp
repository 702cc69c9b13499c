/*
 * A set of stateless rules for the basic-settings dialog: text conversions for the class name and
 * the school year, key mapping for the class list, the characters offered for "#", and a check
 * plus a notice about section headings. Each function works only on its arguments, so they can be
 * called in any order.
 */
#include "core/classfolder/EinrichtenRegeln.h"

#include "core/textblocks/TextFunctions.h"

#include <algorithm>

namespace Einrichten {

QString klassenname(const QString& eingabe) {
    // The two words are removed in this order before trimming: "Klasse Kl. 3a" becomes " Kl. 3a",
    // then "  3a", and trimming gives "3a".
    QString name = ReplaceAll(eingabe, QStringLiteral("Klasse"), QString());
    name = ReplaceAll(name, QStringLiteral("Kl."), QString());
    return name.trimmed();
}

QString schuljahrText(int jahr) {
    // The second part is the following year modulo 100, padded to two digits: 2009 gives
    // "2009/10", and 1999 gives 2000 % 100 = 0, so "1999/00".
    return QString::number(jahr) + QLatin1Char('/') +
           QStringLiteral("%1").arg((jahr + 1) % 100, 2, 10, QLatin1Char('0'));
}

int schuljahrPosition(qint32 schuljahrZahl) {
    // qBound clamps at both ends, so a stored 2150 shows as 2100.
    return qBound(kErstesSchuljahr, int(schuljahrZahl), kLetztesSchuljahr);
}

QString schuljahrAnzeige(const QString& gespeichert) {
    QString text = gespeichert;
    return text.replace(QLatin1Char('-'), QLatin1Char('/'));
}

QString schuljahrGespeichert(const QString& angezeigt) {
    QString text = angezeigt;
    // The cut comes after the replacement, so the stored text never exceeds Breite::Schuljahr
    // characters.
    return text.replace(QLatin1Char('/'), QLatin1Char('-')).left(Breite::Schuljahr);
}

bool zensurenAbschnitt(const std::array<bool, kAbschnitte>& aktiv,
                       const std::array<QString, kAbschnitte>& ueberschriften) {
    // Returns at the first checked section whose heading passes istZensurenUeberschrift; an
    // unchecked section never counts, even when it carries such a heading.
    for (int k = 0; k < kAbschnitte; ++k) {
        if (aktiv[size_t(k)] && istZensurenUeberschrift(ueberschriften[size_t(k)]))
            return true;
    }
    return false;
}

QChar geschlechtsTaste(QChar taste) {
    // The keys of a German keyboard's left half (digits 1..4 with their
    // shifted signs and the letters around "w"), and of its right half.
    static const QString weiblich = QStringLiteral("1234!\"§$qwerQWERasdASD");
    static const QString maennlich = QStringLiteral("bnm,.BNM;:hjklHJKL ");
    if (weiblich.contains(taste))
        return QLatin1Char('w');
    if (maennlich.contains(taste))
        return QLatin1Char('m');
    return taste;
}

QString klassenlistenTaste(int spalte, QChar taste, const QString& zeichen) {
    if (taste == QLatin1Char('<') || taste == QLatin1Char('>') || taste == QLatin1Char('|'))
        return QString();
    // The date-column comma is replaced before the sex-column mapping and the "#" check, so it
    // arrives as a point.
    if (spalte == 4 && taste == QLatin1Char(','))
        taste = QLatin1Char('.');
    if (spalte == 1)
        taste = geschlechtsTaste(taste);
    // In column 1 "#" passes geschlechtsTaste unchanged and is still handled here; an empty
    // `zeichen` gives an empty string, so the key types nothing.
    if (taste == QLatin1Char('#'))
        return zeichen.left(1);
    return QString(taste);
}

QStringList zeichenAuswahl() {
    // The upper-case letters stand on the codes À (0xC0) to Þ (0xDE), each
    // lower-case letter 0x20 above its upper-case one; "×" (0xD7) is no
    // letter and the umlauts are on the keyboard anyway.
    QStringList zeichen;
    for (char16_t gross = 0xC0; gross <= 0xDE; ++gross) {
        if (gross == 0xC4 || gross == 0xD6 || gross == 0xD7 || gross == 0xDC)
            continue;
        // Each pass appends the upper-case letter and then its lower-case partner, so the list
        // keeps the pairs in code order.
        zeichen << QString(QChar(gross)) << QString(QChar(char16_t(gross + 0x20)));
    }
    return zeichen;
}

bool einAbschnittAktiv(const KlassenDaten& daten) {
    // Any non-zero byte counts as checked, not only 1.
    return std::any_of(daten.AbschnittAktiv.begin(), daten.AbschnittAktiv.end(),
                       [](quint8 aktiv) { return aktiv != 0; });
}

Message keineUeberschriften() {
    const QString cr(kCR);
    return Message::information(
        QStringLiteral("Es wurden keine Überschriften vergeben.") + cr + cr +
        QStringLiteral("Bitte wählen Sie \"Bearbeiten|Zeugnismappe Grundeinstellungen\" und ") +
        cr +
        QStringLiteral(
            "tragen Sie bei den Bewertungsabschnitten mindestens eine Überschrift ein."));
}

} // namespace Einrichten
