// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

// Work made piece by piece: a series of runs, the dependence on the service bound or a check
// of the interval.
struct TSeriesWork
{
    // Makes up to this many more runs; true once all the work is done.
    std::function<bool(std::int64_t runs)> advance;
    // The share done, from 0 to 1.
    std::function<double()> done;
};

// Runs a series' work away from the window's handlers, so that the window stays responsive
// and the work can be cancelled: on the desktop in a worker thread, in the browser (whose
// build has no threads) in slices of the event loop. One source per platform, chosen by
// CMake: ThreadedSeriesRunner.cpp or SlicedSeriesRunner.cpp.
class TSeriesRunner : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the work, cancelling any still under way. The work's objects must live until
    // finished() or until Cancel() returns; they are touched by nothing else meanwhile.
    virtual void Start(TSeriesWork work) = 0;
    // Stops the work at the end of its current piece and returns once it no longer runs;
    // no signal of it follows.
    virtual void Cancel() = 0;
    virtual bool IsRunning() const = 0;

signals:
    void progressed(double done);
    void finished();
};

// This platform's runner.
TSeriesRunner *MakeSeriesRunner(QObject *parent);

// Runs between two looks at a request to stop: well under a millisecond of work.
constexpr std::int64_t RunsPerPiece = 1000;
// How often the progress bar is told, in milliseconds; in the browser, also how long a
// slice of the event loop works before the window's own events are handled.
constexpr int ProgressInterval = 30;
