#pragma once
// Choosing a stored font: the font dialog for face, size and style, then
// the colour dialog for its colour (a stored font carries its colour).
// Cancelling the font dialog changes nothing; cancelling the colour dialog
// keeps the font's colour. Faces that exist only for the screen (bitmap
// fonts, which the printer cannot scale) and face names Windows-1252 cannot
// store are refused with a message.

#include "core/common/TSchriftMem.h"

#include <QString>

#include <optional>

class Prompter;

namespace SchriftWahl {

std::optional<TSchriftMem> waehlen(Prompter& prompter, const TSchriftMem& schrift,
                                   const QString& titel);

} // namespace SchriftWahl
