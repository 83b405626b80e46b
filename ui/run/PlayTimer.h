// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// What drives the player while it plays: started, it reports again and again how much
// time has passed since it started or last reported; stopped, it reports nothing and
// nothing of it runs. A test puts a timer of its own in its place, which it fires itself.
class TPlayTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

signals:
    void Elapsed(qint64 milliseconds);
};

// The program's own: a frame of a 60 Hz screen apart, in the event loop on every
// platform, the page's included, timed by the monotonic clock, so that a late frame plays
// on by the time that really passed.
class TFrameTimer : public TPlayTimer
{
    Q_OBJECT

public:
    explicit TFrameTimer(QObject *parent = nullptr);

    void Start() override;
    void Stop() override;
    bool IsActive() const override { return timer.isActive(); }

private slots:
    void timerTimeout();

private:
    QTimer timer;
    QElapsedTimer clock;
};
