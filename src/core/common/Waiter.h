#pragma once
// Every pause of the program (splash, the notice after saving, print pacing)
// waits through a Waiter, so the event loop keeps running while it waits and
// tests can skip the pause.

#include <functional>

class Waiter {
public:
    virtual ~Waiter() = default;
    // Waits `milliseconds`; returns early when `stop` (if given) turns true.
    virtual void wait(int milliseconds, const std::function<bool()>& stop = {}) = 0;
};

// Waits while processing events (QEventLoop with a timer).
class EventLoopWaiter : public Waiter {
public:
    void wait(int milliseconds, const std::function<bool()>& stop = {}) override;
};

// Returns at once and remembers what it was asked to wait; for tests.
class ImmediateWaiter : public Waiter {
public:
    void wait(int milliseconds, const std::function<bool()>& stop = {}) override;
    int totalMilliseconds = 0;
    int calls = 0;
};
