#pragma once
// The hourglass pointer for the length of a scope: long operations show it
// and remove it at the end, also on an early return.

#include <QGuiApplication>

class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
