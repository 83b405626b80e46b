// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayTimer.h"

namespace {

// Turns a repeating timer's timeouts into reports of the milliseconds that really passed between
// them, which a late timeout makes larger instead of losing.
constexpr int FrameMilliseconds = 16;

} // namespace

TFrameTimer::TFrameTimer(QObject *parent)
    : TPlayTimer(parent)
{
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(FrameMilliseconds);
    connect(&timer, &QTimer::timeout, this, &TFrameTimer::timerTimeout);
}

void TFrameTimer::Start()
{
    clock.start();
    timer.start();
}

void TFrameTimer::Stop()
{
    timer.stop();
}

void TFrameTimer::timerTimeout()
{
    // restart() reads the clock and starts the next span in one step, so no time falls between two
    // reports.
    emit Elapsed(clock.restart());
}
