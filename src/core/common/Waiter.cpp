/*
 * EventLoopWaiter checks `stop`, handles pending events for up to 20 ms and then sleeps, repeating
 * until the deadline has passed. ImmediateWaiter never waits and only adds up the requested times
 * and calls.
 */
#include "core/common/Waiter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

void EventLoopWaiter::wait(int milliseconds, const std::function<bool()>& stop) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (stop && stop())
            return;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Each sleep lasts at most 10 ms and never longer than the time left, so the last round
        // stops at the deadline.
        QThread::msleep(unsigned(std::clamp<qint64>(deadline.remainingTime(), 0, 10)));
    }
}

void ImmediateWaiter::wait(int milliseconds, const std::function<bool()>&) {
    totalMilliseconds += milliseconds;
    ++calls;
}
