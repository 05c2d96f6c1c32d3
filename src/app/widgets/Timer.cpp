#include "app/widgets/Timer.h"

#include "app/widgets/HandlerGuard.h"

#include <algorithm>

Timer::Timer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::fire);
}

Timer::Timer(int mode, int periodMs, QObject* parent) : Timer(parent)
{
    period_ = std::max(0, periodMs);
    setMode(mode);
}

void Timer::setMode(int mode)
{
    if (mode != Off && mode != Single && mode != Multiple)
        mode = Off;
    if (mode == mode_)
        return;
    mode_ = mode;
    timer_.stop();
    if (mode_ != Off) {
        timer_.setSingleShot(mode_ == Single);
        timer_.start(period_);
    }
}

void Timer::setPeriod(int ms)
{
    period_ = std::max(0, ms);
    if (mode_ != Off)
        timer_.start(period_);
}

void Timer::Reset()
{
    if (mode_ != Off)
        timer_.start(period_);
}

void Timer::fire()
{
    // A single-shot timer is off before its action runs, so the action may switch it on again.
    if (mode_ == Single)
        mode_ = Off;
    HandlerGuard::run("Timer.Action", onAction);
}
