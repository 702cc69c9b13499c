#pragma once
// Finds a control of a window by its object name, as tests reach every
// control: kontrolle<QListWidget>(fenster, "ListBox2"). A missing control
// or one of another type fails the test with its name instead of crashing.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

template <typename T> T* kontrolle(const QObject& fenster, const char* name) {
    T* found = fenster.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        ADD_FAILURE() << "Kein Bedienelement " << name << " vom erwarteten Typ";
    return found;
}

template <typename T> T* kontrolle(const QObject* fenster, const char* name) {
    return kontrolle<T>(*fenster, name);
}
