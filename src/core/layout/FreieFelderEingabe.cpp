/*
 * Moves the eight free fields between the layout and the dialog. ausLayout copies text, font and
 * flags out; uebernehmen writes them into a copy of the layout and replaces the caller's layout
 * only when no field reports refused characters, so a refusal leaves the layout untouched.
 */
#include "core/layout/FreieFelderEingabe.h"

#include "core/common/AsciiCase.h"

namespace FreieFelderEingabe {

QString nachEingabe(const QString& text) {
    // Only a text that is exactly "/" changes; " /" stays as typed.
    return text == QLatin1String("/") ? QStringLiteral("/Linie/") : text;
}

bool istLinie(const QString& text) {
    // Trimmed, then compared without regard to ASCII case, so " /LINIE/ " counts as a line.
    return AsciiCase::equal(text.trimmed(), u"/Linie/");
}

Felder ausLayout(const TFormularLayout& layout) {
    Felder felder;
    for (int n = 1; n <= TFormularLayout::kFreieFelder; ++n) {
        const TFreiesFeld stored = layout.freiesFeld(n);
        Feld& feld = felder.at(size_t(n - 1));
        feld.text = stored.Text;
        feld.schrift = stored.Schrift;
        feld.benutzen = stored.Benutzen;
        feld.wieSonstigeSchrift = stored.WieSonstigeSchrift;
    }
    return felder;
}

std::optional<Message> uebernehmen(TFormularLayout& layout, const Felder& felder) {
    // Work on a copy: fields written before a refused one must not reach the caller's layout.
    TFormularLayout copy = layout;
    QString refused;
    for (int n = 1; n <= TFormularLayout::kFreieFelder; ++n) {
        const Feld& feld = felder.at(size_t(n - 1));
        TFreiesFeld stored = copy.freiesFeld(n);
        stored.Text = feld.text.left(TFreiesFeld::kTextWidth);
        stored.Schrift = feld.schrift;
        stored.Benutzen = feld.benutzen;
        stored.WieSonstigeSchrift = feld.wieSonstigeSchrift;
        // setFreiesFeld returns the characters it refused; each is kept once, in first-seen order
        // across all eight fields.
        for (const QChar c : copy.setFreiesFeld(n, stored)) {
            if (!refused.contains(c))
                refused += c;
        }
    }
    if (!refused.isEmpty()) {
        return Message::error(
            QStringLiteral("Diese Zeichen können im Formular nicht gespeichert werden: ") +
            refused + kCR + kCR +
            QStringLiteral("Bitte ändern Sie die freien Felder, die sie enthalten."));
    }
    // Reached only when no character was refused.
    layout = copy;
    return std::nullopt;
}

} // namespace FreieFelderEingabe
