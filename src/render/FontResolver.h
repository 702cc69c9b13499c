#pragma once
// Which installed font family prints a stored face name. Reports and layouts
// name Windows faces ("Arial", "Times New Roman"); this machine may not have
// them. A face that is installed (compared without regard to case) is used
// as it is; otherwise:
//   Arial, Helvetica and their kin  -> Liberation Sans  (same metrics as Arial)
//   Times New Roman, Times           -> Liberation Serif (same metrics as Times New Roman)
//   Courier New, Courier             -> Liberation Mono
//   other serif faces                -> DejaVu Serif
//   other fixed-pitch faces          -> DejaVu Sans Mono
//   anything else, the empty name    -> DejaVu Sans
// and when even that is missing, the next of those that is installed, then
// the platform's general font. Never fails.
//
// The list of installed families is read once per process and every answer
// is cached, so drawing many pages asks the font database nothing.
// Needs a QGuiApplication.

#include <QString>

namespace FontResolver {

QString family(const QString& face);
// True when `face` itself is installed.
bool isInstalled(const QString& face);

} // namespace FontResolver
