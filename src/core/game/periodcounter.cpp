// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/periodcounter.h"

#include <QElapsedTimer>

#include <algorithm>
#include <stdexcept>

namespace calimbra {

namespace {

class SystemClock : public MonotonicClock
{
public:
    SystemClock() { m_timer.start(); }
    qint64 nanoseconds() const override { return m_timer.nsecsElapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace

// A function-local static, so every counter built with the default clock shares one SystemClock.
// It is made on the first call, and its origin is that moment.
std::shared_ptr<const MonotonicClock> MonotonicClock::system()
{
    static const std::shared_ptr<const MonotonicClock> clock = std::make_shared<SystemClock>();
    return clock;
}

PeriodCounter::PeriodCounter(qint64 periodMs, std::shared_ptr<const MonotonicClock> clock)
    : m_clock(std::move(clock)), m_periodNs(periodMs * 1000000)
{
    if (periodMs <= 0 || !m_clock)
        throw std::invalid_argument("PeriodCounter: a period above 0 ms and a clock");
    // The origin is read only after the checks pass, so count() starts at 0 and set() is needed
    // for any other start.
    m_originNs = m_clock->nanoseconds();
}

// Integer division floors: with a 100 ms period, 250 ms after the origin gives 2.
qint64 PeriodCounter::elapsedPeriods() const
{
    // A clock is monotonic; should one still step back, the count stays put.
    return std::max<qint64>(0, m_clock->nanoseconds() - m_originNs) / m_periodNs;
}

qint64 PeriodCounter::count() const
{
    return elapsedPeriods() + m_offset;
}

void PeriodCounter::set(qint64 n)
{
    // Keeping a difference instead of moving the origin keeps the period boundaries. Example:
    // set(5) when 2 periods have passed stores 3, and count() becomes 6 at the next boundary.
    m_offset = n - elapsedPeriods();
}

} // namespace calimbra
