#pragma once
// The small buttons of the window (speed buttons): an icon, an object name
// and a hint shown as tool tip and in the status line.

#include <QString>

class QToolButton;
class QWidget;

// A flat tool button with `icon` (AppIcons) and `hint`.
QToolButton* schnellknopf(QWidget* parent, const char* name, const QString& icon,
                          const QString& hint);
// The hint of a control: its tool tip and its status-line text.
void setzeHinweis(QWidget* widget, const QString& hint);
