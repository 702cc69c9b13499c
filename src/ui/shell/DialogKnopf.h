#pragma once
// The push buttons of the dialogs.

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QWidget;

// A push button with its object name. Enter belongs to the entry fields,
// where it moves to the next one, so the button never fires on Enter.
QPushButton* dialogKnopf(QWidget* parent, const char* name, const QString& text);

// The button row at the foot of every dialog: "&Handbuch" on the left, the
// dialog's own buttons on the right, in the given order.
QHBoxLayout* knopfLeiste(QPushButton* handbuch, std::initializer_list<QPushButton*> rechts);
