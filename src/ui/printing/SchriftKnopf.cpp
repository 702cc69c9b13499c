/*
 * Holds a TSchriftMem and shows it on the button's caption in its face, style and colour.
 * setSchrift stores and shows a font without emitting anything, so filling a page from settings
 * triggers no listeners. A click runs SchriftWahl::waehlen, and only an accepted choice is stored
 * and signalled.
 */
#include "ui/printing/SchriftKnopf.h"

#include "render/SchriftConversion.h"
#include "ui/printing/SchriftWahl.h"

#include <algorithm>

SchriftKnopf::SchriftKnopf(const QString& caption, Prompter& prompter, QWidget* parent)
    : QPushButton(caption, parent)
    , m_caption(caption)
    , m_prompter(prompter) {
    connect(this, &QPushButton::clicked, this, &SchriftKnopf::waehlen);
}

void SchriftKnopf::setSchrift(const TSchriftMem& schrift) {
    m_schrift = schrift;
    QFont font = SchriftConversion::toQFont(schrift);
    // The button shows the face and style; very large type would not fit it.
    font.setPointSizeF(std::clamp(font.pointSizeF(), 7.0, 13.0));
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, SchriftConversion::color(schrift));
    setPalette(palette);
    setToolTip(schrift.name + QStringLiteral(", ") + QString::number(schrift.size) +
               QStringLiteral(" pt"));
}

void SchriftKnopf::waehlen() {
    QString titel = m_caption;
    // Removing the mnemonic marker keeps it out of the dialog title: "&Schrift..." becomes
    // "Schrift...".
    titel.remove(QLatin1Char('&'));
    if (const std::optional<TSchriftMem> chosen =
            SchriftWahl::waehlen(m_prompter, m_schrift, titel)) {
        setSchrift(*chosen);
        emit schriftGewaehlt(*chosen);
    }
}
