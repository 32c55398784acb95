// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/periodcounter.h"

#include <memory>

// A monotonic clock that moves only when told to.
class ManualClock : public calimbra::MonotonicClock
{
public:
    qint64 nanoseconds() const override { return now; }
    void advanceMs(qint64 ms) { now += ms * 1000000; }

    qint64 now = 1000000000;
};
