#pragma once
// Finds a control of a window by its object name, as the manual and the
// screenshots name it: kontrolle<QListWidget>(fenster, "ListBox2"). A missing
// control, or one of another type, fails the test with its name and ends the
// test instead of crashing on a null pointer.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

template <typename T> T* kontrolle(const QObject& fenster, const QString& name) {
    T* found = fenster.findChild<T*>(name);
    if (!found) {
        const std::string text = "no control \"" + name.toStdString() + "\" of type " +
                                 T::staticMetaObject.className() + " in " +
                                 fenster.objectName().toStdString();
        ADD_FAILURE() << text;
        throw std::runtime_error(text);
    }
    return found;
}

template <typename T> T* kontrolle(const QObject* fenster, const QString& name) {
    return kontrolle<T>(*fenster, name);
}
