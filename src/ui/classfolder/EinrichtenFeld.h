#pragma once
// The entry fields of the basic-settings pages: a line edit with its object
// name, the field width of the record and the filter of the typed characters.

#include <QString>

class QKeyEvent;
class QLineEdit;
class QWidget;

QLineEdit* einrichtenFeld(QWidget* parent, const QString& name, int laenge);

// Enter on the main keyboard or the keypad: moves to the next field.
bool istEnterTaste(const QKeyEvent* taste);
