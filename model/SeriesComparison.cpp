// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesComparison.h"

#include "Distributions.h"

#include <algorithm>
#include <cmath>

namespace {

// Compares the averages of two simulated settings and puts intervals on the differences, second
// less first. The runs give whole sums; CompareAverages turns them into samples, a Welch interval
// and, where common sums are given, a paired one, and both end in the same Interval helper.
// TSeriesComparison makes its series one after another, while TComparisonCheck repeats the
// comparison on many pairs of seeds and counts on which side of the exact difference each interval
// falls. Both advance in pieces: Advance is called until it returns true, and the figures are read
// after that.
constexpr double Level = 0.975;

// Boost's t quantile lies within a few units in the last place of the true one, but not the
// same few with every platform's mathematical library. Rounded to a multiple of 2^-32 it is
// the same on every platform, unless it falls within those units of a midpoint of the grid
// (about one quantile in a hundred thousand; none of 20 000 tried on Linux, under Wine and
// in node); the grid's 1.2e-10 is far below any figure shown.
constexpr double QuantileGrid = 0x1p32;

double RoundedQuantile(double freedom)
{
    // Scaling by a power of two changes only the exponent, so the rounding to a whole number is
    // the one step that drops digits.
    return std::round(StudentQuantile(Level, freedom) * QuantileGrid) / QuantileGrid;
}

TDifferenceInterval Interval(double difference, double error, double freedom)
{
    TDifferenceInterval interval;
    interval.difference = difference;
    interval.error = error;
    interval.freedom = freedom;
    // Written as a negation so that a NaN error counts as no spread too, instead of spreading into
    // both ends.
    interval.agrees = !(error > 0);
    // The quantile is asked for only where there is spread, since WelchInterval passes freedom 0
    // when there is none. With difference 2, error 0.5 and freedom 9 the quantile is about 2.262,
    // half is 1.131 and the interval runs from 0.869 to 3.131.
    const double half = interval.agrees ? 0 : RoundedQuantile(freedom) * error;
    interval.low = difference - half;
    interval.high = difference + half;
    return interval;
}

double Average(std::int64_t sum)
{
    return static_cast<double>(sum) / AveragedCount;
}

TSampleStatistics Statistics(const std::vector<std::int64_t> &sums)
{
    TSample sample;
    for (std::int64_t sum : sums)
        sample.Add(Average(sum));
    return sample.Statistics();
}

// The paired runs of one average: their differences, gathered as a sample (the sums'
// difference is whole, so each is exact before its division), and the sums of squares and
// products of the two averages about their means, by Welford's updates.
class TPairs
{
public:
    void Add(std::int64_t first, std::int64_t second)
    {
        differences.Add(static_cast<double>(second - first) / AveragedCount);
        const double x = Average(first), y = Average(second);
        ++count;
        const auto n = static_cast<double>(count);
        // Both deviations are taken before the means move; the updates below need the old and the
        // new mean together.
        const double dx = x - meanX, dy = y - meanY;
        meanX += dx / n;
        meanY += dy / n;
        // Each term multiplies a deviation from the old mean by one from the new, which keeps the
        // sum equal to the squares about the current mean. For x of 1 and then 3, dx is 2 and the
        // mean becomes 2, so 2 · 1 = 2 is added, the same as (1 − 2)² + (3 − 2)².
        squaresX += dx * (x - meanX);
        squaresY += dy * (y - meanY);
        products += dx * (y - meanY);
    }

    TDifferenceInterval Interval() const
    {
        const TSampleStatistics d = differences.Statistics();
        const auto n = static_cast<double>(d.count);
        // The `::` is needed: inside the class the plain name finds this member, which takes no
        // arguments.
        return ::Interval(d.mean, d.deviation / std::sqrt(n), n - 1);
    }

    std::optional<double> Correlation() const
    {
        // Without spread on either side the quotient would be 0/0, so there is no correlation to
        // give.
        if (!(squaresX > 0 && squaresY > 0))
            return std::nullopt;
        // Rounding can carry the quotient slightly past ±1, hence the clamp. The sums are not
        // divided by the count, as that factor would cancel here.
        return std::clamp(products / std::sqrt(squaresX * squaresY), -1.0, 1.0);
    }

private:
    TSample differences;
    std::int64_t count = 0;
    double meanX = 0, meanY = 0, squaresX = 0, squaresY = 0, products = 0;
};

std::optional<double> ExactDifference(const std::optional<TExpectedAverages> &first,
                                      const std::optional<TExpectedAverages> &second, bool idle)
{
    if (!first || !second)
        return std::nullopt;
    return idle ? second->avgIdle - first->avgIdle : second->avgQueue - first->avgQueue;
}

} // namespace

TDifferenceInterval WelchInterval(const TSampleStatistics &first, const TSampleStatistics &second)
{
    const auto n1 = static_cast<double>(first.count), n2 = static_cast<double>(second.count);
    const double v1 = first.deviation * first.deviation / n1, v2 = second.deviation * second.deviation / n2;
    const double v = v1 + v2;
    // With no spread in either sample the formula would be 0/0; the 0 given instead is never used
    // for a quantile. With ten values each and v1 = v2 = 0.1 this gives 0.04 / (2 · 0.01 / 9) =
    // 18.
    const double freedom = v > 0 ? v * v / (v1 * v1 / (n1 - 1) + v2 * v2 / (n2 - 1)) : 0;
    return Interval(second.mean - first.mean, std::sqrt(v), freedom);
}

std::optional<double> TAverageDifference::WidthRatio() const
{
    // An interval that agrees has both ends at the difference, so testing for it also keeps a zero
    // width out of the divisor.
    if (!common || independent.agrees || common->agrees)
        return std::nullopt;
    return independent.Width() / common->Width();
}

TAverageDifference CompareAverages(const std::vector<std::int64_t> &first, const std::vector<std::int64_t> &second,
                                   const std::vector<std::int64_t> &common, std::optional<double> exact)
{
    TAverageDifference d;
    d.exact = exact;
    d.independent = WelchInterval(Statistics(first), Statistics(second));
    if (!common.empty()) {
        TPairs pairs;
        // The shorter length bounds the loop, so both indexings stay in range and runs without a
        // partner are left out.
        const std::size_t count = std::min(first.size(), common.size());
        for (std::size_t k = 0; k < count; ++k)
            pairs.Add(first[k], common[k]);
        d.common = pairs.Interval();
        d.correlation = pairs.Correlation();
    }
    return d;
}

TSeriesComparison::TSeriesComparison(const TComparedSetting &first, const TComparedSetting &second,
                                     std::int64_t runs, bool commonNumbers)
    : first(first)
    , second(second)
    , commonNumbers(commonNumbers)
{
    // The places are fixed: Figures reads 0 as the first setting, 1 as the second and 2 as the
    // common series.
    series.push_back(std::make_unique<TSeries>(first.maxService, first.maxInterval, first.seed, runs));
    series.push_back(std::make_unique<TSeries>(second.maxService, second.maxInterval, second.seed, runs));
    // Run k of a series is seeded from reading k of its seed's source: the first seed at
    // the second bounds pairs each run with the first series' run k.
    if (commonNumbers)
        series.push_back(std::make_unique<TSeries>(second.maxService, second.maxInterval, first.seed, runs));
}

TSeriesComparison::~TSeriesComparison() = default;

bool TSeriesComparison::Advance(std::int64_t most)
{
    // One call works on the current series only; what is left of `most` when it finishes is not
    // passed on to the next. After the last series the index test stops further work, and the
    // result stays true.
    if (current < series.size() && series[current]->Advance(most))
        ++current;
    return current == series.size();
}

double TSeriesComparison::Done() const
{
    double done = 0;
    for (const auto &s : series)
        done += s->Done();
    // A plain mean is enough because every series is built with the same number of runs.
    return done / static_cast<double>(series.size());
}

TSeriesComparisonFigures TSeriesComparison::Figures() const
{
    TSeriesComparisonFigures f;
    f.first = first;
    f.second = second;
    f.commonNumbers = commonNumbers;
    f.firstSeries = series[0]->Figures();
    f.secondSeries = series[1]->Figures();
    // Read from the series itself, since the number asked for may have been clamped.
    f.runs = f.firstSeries.queue.count;
    // An empty vector stands for no common series: CompareAverages then leaves the paired interval
    // and the correlation unset.
    static const std::vector<std::int64_t> none;
    const TSeries *common = commonNumbers ? series[2].get() : nullptr;
    if (common)
        f.commonSeries = common->Figures();
    f.queue = CompareAverages(series[0]->QueueSums(), series[1]->QueueSums(), common ? common->QueueSums() : none,
                              ExactDifference(f.firstSeries.exact, f.secondSeries.exact, false));
    f.idle = CompareAverages(series[0]->IdleSums(), series[1]->IdleSums(), common ? common->IdleSums() : none,
                             ExactDifference(f.firstSeries.exact, f.secondSeries.exact, true));
    return f;
}

TSeriesComparisonFigures RunSeriesComparison(const TComparedSetting &first, const TComparedSetting &second,
                                             std::int64_t runs, bool commonNumbers)
{
    TSeriesComparison comparison(first, second, runs, commonNumbers);
    while (!comparison.Advance(MostSeriesRuns)) {
    }
    return comparison.Figures();
}

namespace {

// The runs' sums of one series of the check, seeded as a series is.
void MakeRuns(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t runs,
              std::vector<std::int64_t> &queueSums, std::vector<std::int64_t> &idleSums)
{
    // Declared before the source, whose callback holds it by reference and so must not outlive it.
    TSeriesSource readings(seed);
    TRandomSource source([&readings] { return readings.NextReading(); });
    // The check passes the same vectors for each comparison; without clearing, earlier sums would
    // enter the next one.
    queueSums.clear();
    idleSums.clear();
    for (std::int64_t k = 0; k < runs; ++k) {
        const TSimulationResult run = RunSimulation(maxService, maxInterval, source);
        queueSums.push_back(run.queueSum);
        idleSums.push_back(run.idleSum);
    }
}

void Score(const TDifferenceInterval &interval, double exact, TCoverage &coverage)
{
    // Each interval adds to `series` and to exactly one of the four counts below. One without
    // spread is counted as agreed even if it equals the exact value; with exact 1, the interval
    // [0.2, 0.8] lies wholly under it and counts as below.
    ++coverage.series;
    if (interval.agrees)
        ++coverage.agreed;
    else if (interval.Covers(exact))
        ++coverage.covered;
    else if (interval.high < exact)
        ++coverage.below;
    else
        ++coverage.above;
}

void Score(const TAverageDifference &d, double exact, TDifferenceCoverage &coverage)
{
    Score(d.independent, exact, coverage.independent);
    // Requires a paired interval, which CompareAverages sets whenever the common sums are not
    // empty.
    Score(*d.common, exact, coverage.common);
}

} // namespace

TComparisonCheck::TComparisonCheck(std::int32_t firstService, std::int32_t firstInterval, std::int32_t secondService,
                                   std::int32_t secondInterval, std::uint32_t seed, std::int64_t runsPerSeries,
                                   std::int64_t comparisons)
    : comparisons(std::clamp<std::int64_t>(comparisons, 1, MostCheckSeries))
    , seeds(seed)
{
    figures.firstService = firstService;
    figures.firstInterval = firstInterval;
    figures.secondService = secondService;
    figures.secondInterval = secondInterval;
    figures.seed = seed;
    // The clamped count is stored in the figures, so the runs made, the progress and the reported
    // number all agree.
    figures.runsPerSeries = std::clamp(runsPerSeries, FewestSeriesRuns, MostCheckRuns);
    figures.kept.reserve(KeptIntervals);
}

bool TComparisonCheck::Advance(std::int64_t most)
{
    // The first call settles only the exact differences and makes no comparison, whatever `most`
    // is.
    if (!exactDone) {
        const auto first = ExpectedAverages(figures.firstService, figures.firstInterval);
        const auto second = ExpectedAverages(figures.secondService, figures.secondInterval);
        if (first && second) {
            figures.exactQueue = *ExactDifference(first, second, false);
            figures.exactIdle = *ExactDifference(first, second, true);
        } else {
            comparisons = 0;  // nothing to check against
        }
        exactDone = true;
        // True here only if `comparisons` has just become 0; otherwise it is at least 1 and
        // nothing has been made yet.
        return made >= comparisons;
    }
    const std::int64_t runs = figures.runsPerSeries;
    std::vector<std::int64_t> firstQueue, firstIdle, secondQueue, secondIdle, commonQueue, commonIdle;
    // A comparison is never split, and `done == 0` lets one through even when `most` is smaller
    // than its cost. With 10 runs a series each costs 30, so `most` = 100 makes four comparisons,
    // 120 runs.
    for (std::int64_t done = 0; made < comparisons && (done == 0 || done < most); done += 3 * runs, ++made) {
        // Each comparison as «Сравнить» makes it from its two seeds.
        const std::uint32_t firstSeed = seeds.NextReading(), secondSeed = seeds.NextReading();
        MakeRuns(figures.firstService, figures.firstInterval, firstSeed, runs, firstQueue, firstIdle);
        MakeRuns(figures.secondService, figures.secondInterval, secondSeed, runs, secondQueue, secondIdle);
        // MakeRuns builds a new source from its seed, so this call starts from the same readings
        // as the first one.
        MakeRuns(figures.secondService, figures.secondInterval, firstSeed, runs, commonQueue, commonIdle);
        const TAverageDifference queue = CompareAverages(firstQueue, secondQueue, commonQueue, figures.exactQueue);
        const TAverageDifference idle = CompareAverages(firstIdle, secondIdle, commonIdle, figures.exactIdle);
        Score(queue, figures.exactQueue, figures.queue);
        Score(idle, figures.exactIdle, figures.idle);
        // Only the storing stops at the limit; the scores above take in every comparison.
        if (figures.kept.size() < KeptIntervals)
            figures.kept.push_back({firstSeed, secondSeed, queue.independent, *queue.common, idle.independent, *idle.common});
    }
    return made >= comparisons;
}

double TComparisonCheck::Done() const
{
    // The exact expectations are weighed as ExactWork runs. Where there is nothing to compare,
    // both totals come down to that term, and the quotient is 1 once it is done.
    const double total = static_cast<double>(comparisons) * 3 * static_cast<double>(figures.runsPerSeries) + ExactWork;
    const double done = static_cast<double>(made) * 3 * static_cast<double>(figures.runsPerSeries)
                        + (exactDone ? ExactWork : 0);
    return std::min(done / total, 1.0);
}

TComparisonCheckFigures RunComparisonCheck(std::int32_t firstService, std::int32_t firstInterval,
                                           std::int32_t secondService, std::int32_t secondInterval, std::uint32_t seed,
                                           std::int64_t runsPerSeries, std::int64_t comparisons)
{
    TComparisonCheck check(firstService, firstInterval, secondService, secondInterval, seed, runsPerSeries,
                           comparisons);
    while (!check.Advance(MostSeriesRuns)) {
    }
    return check.Figures();
}
