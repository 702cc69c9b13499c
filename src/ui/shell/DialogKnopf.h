#pragma once
// The push buttons of the dialogs.

#include <QString>

class QPushButton;
class QWidget;

// A push button with its object name. Enter belongs to the entry fields,
// where it moves to the next one, so the button never fires on Enter.
QPushButton* dialogKnopf(QWidget* parent, const char* name, const QString& text);
