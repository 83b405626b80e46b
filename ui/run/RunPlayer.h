// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRun.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TPlayTimer;

// The run played minute by minute: a moment from 0 to the last one the run shows, which
// plays on at a chosen speed, steps to the next or the previous event, or jumps. Playing
// stops by itself at the last moment; paused, no timer runs.
class TRunPlayer : public QObject
{
    Q_OBJECT

public:
    // The speeds offered, in minutes of the shop per second of playing, and the first one.
    static constexpr std::array<int, 6> Speeds{1, 2, 5, 10, 20, 50};
    static constexpr int DefaultSpeed = 5;

    explicit TRunPlayer(QObject *parent = nullptr);
    ~TRunPlayer() override;

    // Plays on this timer from now on, in place of the program's own.
    void SetTimer(std::unique_ptr<TPlayTimer> timer);
    const TPlayTimer &Timer() const { return *timer; }

    // A new run, at moment 0, paused.
    void SetRun(TSharedRun run);

    std::int64_t Moment() const { return moment; }
    std::int64_t LastMoment() const { return last; }
    bool IsPlaying() const { return playing; }
    int Speed() const { return speed; }
    void SetSpeed(int minutesPerSecond);

public slots:
    // At the last moment, playing starts again from 0.
    void Play();
    void Pause();
    void TogglePlaying();
    // Steps and the ends pause; a jump keeps playing if it was.
    void StepForward();
    void StepBack();
    void ToStart();
    void ToEnd();
    void SetMoment(std::int64_t minute);

signals:
    void MomentChanged(std::int64_t minute);
    void PlayingChanged(bool playing);

private slots:
    void timerElapsed(qint64 milliseconds);

private:
    void MoveTo(std::int64_t minute);

    std::unique_ptr<TPlayTimer> timer;
    std::vector<std::int64_t> events;
    std::int64_t moment = 0;
    std::int64_t last = 0;
    std::int64_t carried = 0;  // thousandths of a minute played, not yet a whole one
    int speed = DefaultSpeed;
    bool playing = false;
};
