#pragma once
// Every message box, question, file dialog, password dialog, font and colour
// dialog of the program goes through a Prompter: the questions the core asks
// (Rueckfrager) plus the font and colour dialogs of the window side.
// QtPrompter shows German dialogs, the tests answer from a script
// (tests/ui/support/ScriptedPrompter.h) and check every text shown.

#include "core/common/Rueckfrager.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class Prompter : public Rueckfrager {
public:
    // Font and colour dialogs; nothing when cancelled. The font dialog offers
    // only what a stored font can keep (scalable faces; Standard, Kursiv,
    // Fett, Fett Kursiv; whole points); the colour dialog the sixteen named
    // solid colours only (Expose::benannteFarben).
    virtual std::optional<QFont> font(const QFont& initial, const QString& title) = 0;
    virtual std::optional<QColor> colour(const QColor& initial, const QString& title) = 0;
};
