// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <memory>

namespace calimbra {

// A monotonic clock: nanoseconds from a fixed origin of its own, never going
// back, unaffected by changes of the wall-clock time.
class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;
    virtual qint64 nanoseconds() const = 0;

    // The system's monotonic clock (the one QElapsedTimer reads).
    static std::shared_ptr<const MonotonicClock> system();
};

// The number of whole periods elapsed since the counter was made, computed
// from a monotonic clock when it is read: nothing runs, and nothing wakes the
// program, between two reads. Within one period every read gives the same
// count; the count never goes down.
class PeriodCounter
{
public:
    explicit PeriodCounter(qint64 periodMs,
                           std::shared_ptr<const MonotonicClock> clock = MonotonicClock::system());

    qint64 count() const;
    // The count is `n` now and goes on from there at the same pace (the
    // periods keep their boundaries). n plus the periods still to come must
    // fit in 64 bits: 2^63 periods of a millisecond are 292 million years.
    void set(qint64 n);

    qint64 periodMs() const { return m_periodNs / 1000000; }
    const std::shared_ptr<const MonotonicClock> &clock() const { return m_clock; }

private:
    qint64 elapsedPeriods() const;

    std::shared_ptr<const MonotonicClock> m_clock;
    qint64 m_periodNs;
    qint64 m_originNs;
    qint64 m_offset = 0;
};

} // namespace calimbra
