// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesRunner.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// Slices of the event loop: each works for a moment, tells the progress and leaves the
// window's own events to be handled before the next one.
class TSlicedSeriesRunner : public TSeriesRunner
{
public:
    explicit TSlicedSeriesRunner(QObject *parent)
        : TSeriesRunner(parent)
    {
        slice.setSingleShot(true);
        slice.setInterval(0);
        connect(&slice, &QTimer::timeout, this, [this] { Slice(); });
    }

    void Start(TSeriesWork next) override
    {
        Cancel();
        work = std::move(next);
        running = true;
        slice.start();
    }

    void Cancel() override
    {
        slice.stop();
        running = false;
        work = {};
    }

    bool IsRunning() const override { return running; }

private:
    void Slice()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ProgressInterval) {
            if (work.advance(RunsPerPiece)) {
                running = false;
                work = {};
                emit finished();
                return;
            }
        }
        emit progressed(work.done());
        slice.start();
    }

    TSeriesWork work;
    QTimer slice;
    bool running = false;
};

} // namespace

TSeriesRunner *MakeSeriesRunner(QObject *parent)
{
    return new TSlicedSeriesRunner(parent);
}
