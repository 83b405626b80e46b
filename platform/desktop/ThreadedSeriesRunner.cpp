// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesRunner.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// A worker thread per piece of work. Its signals reach the window through queued calls,
// each marked with the work it belongs to, so that none of a cancelled work's arrive.
class TThreadedSeriesRunner : public TSeriesRunner
{
public:
    using TSeriesRunner::TSeriesRunner;
    ~TThreadedSeriesRunner() override { Cancel(); }

    void Start(TSeriesWork work) override
    {
        Cancel();
        stop = false;
        const unsigned current = ++generation;
        running = true;
        thread.reset(QThread::create([this, work = std::move(work), current] {
            QElapsedTimer clock;
            clock.start();
            while (!stop) {
                if (work.advance(RunsPerPiece)) {
                    Post(current, [this] {
                        thread->wait();
                        running = false;
                        emit finished();
                    });
                    return;
                }
                if (clock.elapsed() >= ProgressInterval) {
                    clock.restart();
                    Post(current, [this, done = work.done()] { emit progressed(done); });
                }
            }
        }));
        thread->start();
    }

    void Cancel() override
    {
        ++generation;
        stop = true;
        if (thread)
            thread->wait();
        thread.reset();
        running = false;
    }

    bool IsRunning() const override { return running; }

private:
    // Calls `call` on the window's thread, unless the work has been cancelled or replaced
    // by then.
    template <typename Call>
    void Post(unsigned work, Call call)
    {
        QMetaObject::invokeMethod(
            this,
            [this, work, call] {
                if (work == generation)
                    call();
            },
            Qt::QueuedConnection);
    }

    std::unique_ptr<QThread> thread;
    std::atomic<bool> stop = false;
    std::atomic<unsigned> generation = 0;
    bool running = false;
};

} // namespace

TSeriesRunner *MakeSeriesRunner(QObject *parent)
{
    return new TThreadedSeriesRunner(parent);
}
