#pragma once
// Size rules of the main window that do not depend on widgets: the smallest
// window, the two height modes, the caption of the "copy into section list"
// button and when the space gauge is worth showing.

#include <QSize>
#include <QString>

namespace MainWindowRules {

// The window caption: the maker's web address, three blanks, name and version.
QString windowCaption();
inline constexpr const char* kWebAddress = "www.klassenpilot.example.org";
inline constexpr const char* kProgramName = "Klassenpilot 1.0";
// Title of the application before the window has its caption.
inline constexpr const char* kApplicationTitle = "Klassenpilot 99";

// The smallest window: 490 + L by 450 pixels; 490 by 450 with hidden lists.
QSize minimumSize(int listWidth, bool listsHidden);

// The width the block lists take in the layout: L, or -10 when hidden.
int effectiveListWidth(int listWidth, bool listsHidden);

// "Kopie in Liste", "Kopie" below 140 pixels, nothing below 90.
QString inFachListeCaption(int listWidth);

// Window heights of 610 pixels and more use the tall arrangement of the
// text-block buttons; from 710 on the insert button is a little higher.
bool tallLayout(int windowHeight);
bool veryTallLayout(int windowHeight);

// The gauge and its label are hidden when the bar would be narrower than 30.
bool gaugeVisible(int barWidth);

// The screen check at start: true when the screen is smaller than 720 x 470.
bool screenTooSmall(const QSize& screen);

} // namespace MainWindowRules
