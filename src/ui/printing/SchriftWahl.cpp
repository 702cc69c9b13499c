/*
 * Chooses a font in four steps: the font dialog, a check that the face scales, the colour dialog,
 * then a check that the face name can be stored. Any refusal shows a message and returns nullopt,
 * leaving the caller's font as it was.
 */
#include "ui/printing/SchriftWahl.h"

#include "core/common/Cp1252.h"
#include "render/SchriftConversion.h"
#include "render/WindowsColor.h"
#include "ui/shell/Prompter.h"

#include <QFontDatabase>

namespace SchriftWahl {

std::optional<TSchriftMem> waehlen(Prompter& prompter, const TSchriftMem& schrift,
                                   const QString& titel) {
    const std::optional<QFont> font = prompter.font(SchriftConversion::toQFont(schrift), titel);
    if (!font)
        return std::nullopt;
    // Bitmap faces exist only for the screen; the printer needs a scalable one.
    if (!QFontDatabase::isScalable(font->family(), QFontDatabase::styleString(*font))) {
        prompter.show(Message::warning(
            QStringLiteral("Die Schrift ") + font->family() +
            QStringLiteral(" gibt es nur für den Bildschirm, nicht für den Drucker.") + kCR + kCR +
            QStringLiteral("Bitte wählen Sie eine andere Schrift.")));
        return std::nullopt;
    }
    // The colour dialog starts from the stored colour, which is kept when the dialog is cancelled.
    QColor color = SchriftConversion::color(schrift);
    if (const std::optional<QColor> chosen =
            prompter.colour(color, QStringLiteral("Schriftfarbe: ") + titel))
        color = *chosen;
    TSchriftMem result = SchriftConversion::fromQFont(*font, color);
    // A non-empty result lists the name's characters that Windows-1252 cannot store, and the
    // choice is refused.
    const QString refused = Cp1252::unencodableCharacters(result.name);
    if (!refused.isEmpty()) {
        prompter.show(Message::error(QStringLiteral("Die Schrift ") + result.name +
                                     QStringLiteral(" kann nicht gespeichert werden: Ihr Name "
                                                    "enthält die Zeichen ") +
                                     refused + QStringLiteral(".")));
        return std::nullopt;
    }
    return result;
}

} // namespace SchriftWahl
