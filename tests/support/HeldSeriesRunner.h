// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeriesRunner.h"

// A runner whose work goes on only as far as the test releases it, piece by piece, so
// that a test sees the work under way, and cancels it or acts meanwhile, whatever the
// machine's speed.
class THeldSeriesRunner : public TSeriesRunner
{
public:
    using TSeriesRunner::TSeriesRunner;

    void Start(TSeriesWork started) override
    {
        work = std::move(started);
        running = true;
    }
    void Cancel() override
    {
        running = false;
        work = {};
    }
    bool IsRunning() const override { return running; }

    // Makes up to `pieces` more pieces of the work, telling the progress after each, and
    // finished once it is done; true then.
    bool Release(int pieces)
    {
        for (int piece = 0; piece < pieces && running; ++piece) {
            const bool done = work.advance(RunsPerPiece);
            emit progressed(work.done());
            if (done) {
                running = false;
                emit finished();
                return true;
            }
        }
        return false;
    }

private:
    TSeriesWork work;
    bool running = false;
};
