// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunPlayer.h"

#include "PlayTimer.h"
#include "QueueModel.h"
#include "ShopMoment.h"

#include <algorithm>

// Moves a current minute between 0 and the run's last one, by timer reports, steps to events or
// jumps. Each of these goes through MoveTo, which clamps the minute and emits MomentChanged only
// if it differs. Play and Pause keep the flag and the timer in step, and steps pause first.
TRunPlayer::TRunPlayer(QObject *parent)
    : QObject(parent)
{
    SetTimer(std::make_unique<TFrameTimer>());
}

TRunPlayer::~TRunPlayer() = default;

void TRunPlayer::SetTimer(std::unique_ptr<TPlayTimer> newTimer)
{
    if (timer)
        timer->Stop();
    timer = std::move(newTimer);
    connect(timer.get(), &TPlayTimer::Elapsed, this, &TRunPlayer::timerElapsed);
    if (playing)
        timer->Start();
}

void TRunPlayer::SetRun(TSharedRun run)
{
    Pause();
    // Without a run the only event and the last moment are 0, so steps and playing still have a
    // valid place to go.
    events = run ? EventMoments(*run) : std::vector<std::int64_t>{0};
    last = run ? LastShownMoment(*run) : 0;
    moment = -1;  // so that moment 0 is told anew
    MoveTo(0);
}

void TRunPlayer::SetSpeed(int minutesPerSecond)
{
    speed = std::max(1, minutesPerSecond);
}

void TRunPlayer::Play()
{
    if (playing)
        return;
    if (moment >= last)
        MoveTo(0);
    playing = true;
    carried = 0;
    timer->Start();
    emit PlayingChanged(true);
}

void TRunPlayer::Pause()
{
    if (!playing)
        return;
    playing = false;
    timer->Stop();
    emit PlayingChanged(false);
}

void TRunPlayer::TogglePlaying()
{
    playing ? Pause() : Play();
}

void TRunPlayer::StepForward()
{
    Pause();
    // The first event strictly later than the moment: with events 0, 4 and 9, both 4 and 5 step to
    // 9.
    const auto next = std::upper_bound(events.begin(), events.end(), moment);
    MoveTo(next == events.end() ? last : *next);
}

void TRunPlayer::StepBack()
{
    Pause();
    // The first event not before the moment, so the one ahead of it is strictly earlier: with
    // events 0, 4 and 9, both 5 and 9 step back to 4.
    const auto at = std::lower_bound(events.begin(), events.end(), moment);
    MoveTo(at == events.begin() ? 0 : *std::prev(at));
}

void TRunPlayer::ToStart()
{
    Pause();
    MoveTo(0);
}

void TRunPlayer::ToEnd()
{
    Pause();
    MoveTo(last);
}

void TRunPlayer::SetMoment(std::int64_t minute)
{
    carried = 0;
    MoveTo(minute);
}

void TRunPlayer::timerElapsed(qint64 milliseconds)
{
    if (!playing)
        return;
    // Counted in thousandths of a minute, so that short frames add up exactly.
    carried += std::max<qint64>(milliseconds, 0) * speed;
    // At speed 5 a report of 16 ms adds 80: twelve make 960, the thirteenth 1040, which moves one
    // minute and carries 40.
    const std::int64_t whole = carried / 1000;
    carried %= 1000;
    if (whole >= 1)
        MoveTo(moment + std::min(whole, last - moment));
    // Checked even when no whole minute was added, so a jump to the last moment during play also
    // ends it.
    if (moment >= last)
        Pause();
}

void TRunPlayer::MoveTo(std::int64_t minute)
{
    minute = std::clamp<std::int64_t>(minute, 0, last);
    if (minute == moment)
        return;
    moment = minute;
    emit MomentChanged(moment);
}
