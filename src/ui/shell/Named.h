#pragma once
// Gives a new widget its object name, the name the manual, the tests and
// the screenshots know it by: named(new QCheckBox(...), "CB_Zusatztext").

#include <QString>

template <typename T> T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
