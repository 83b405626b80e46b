// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalComparison.h"

#include "Distributions.h"
#include "QueueModel.h"
#include "RandomSource.h"
#include "ResampleSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Counts one series' interval of one average, as the check counts the t interval's.
void Score(const TFourIntervals &f, TIntervalMethod method, double exact, TMethodCoverage &m)
{
    const TInterval &interval = f[method];
    TCoverage &c = m.coverage;
    ++c.series;
    if (f.agrees) {
        ++c.agreed;
        return;
    }
    // Both ends belong to the interval, and the test also works for infinite ends: from 2 to
    // infinity covers 3.5 but not 1.5, which counts as above.
    const bool covers = interval.low <= exact && exact <= interval.high;
    if (covers)
        ++c.covered;
    else if (interval.high < exact)
        ++c.below;
    else
        ++c.above;
    // These are a subset of the series already counted above, not a further outcome.
    if (std::isinf(interval.low) || std::isinf(interval.high)) {
        ++m.unbounded;
        m.unboundedCovered += covers ? 1 : 0;
    }
}

// The central moments 2 to 6 from power sums about another point: with δ the mean's
// distance from it, m_k = Σ_j C(k, j) (−δ)^(k−j) S_j / N.
std::array<double, 7> CentralMoments(const std::array<double, 7> &sums, double count)
{
    std::array<double, 7> raw{};
    // The zeroth moment is 1 by definition, and the j = 0 term below needs it.
    raw[0] = 1;
    for (std::size_t k = 1; k < raw.size(); ++k)
        raw[k] = sums[k] / count;
    const double delta = raw[1];
    std::array<double, 7> central{};
    // For offsets 1 and 3, delta is 2 and raw[2] is 5, so k = 2 gives 4 - 8 + 5 = 1, the variance
    // about the mean. Entries 0 and 1 stay 0 and are not used.
    for (std::size_t k = 2; k < central.size(); ++k) {
        double binomial = 1, term = 0;
        for (std::size_t j = 0; j <= k; ++j) {
            double power = 1;
            for (std::size_t i = j; i < k; ++i)
                power *= -delta;
            term += binomial * power * raw[j];
            // Steps from C(k, j) to C(k, j + 1) without factorials: for k = 4 the values run 1, 4,
            // 6, 4, 1.
            binomial = binomial * static_cast<double>(k - j) / static_cast<double>(j + 1);
        }
        central[k] = term;
    }
    return central;
}

// The list is empty when no series had an interval; the ratio is then 0.
double Median(std::vector<double> values)
{
    return values.empty() ? 0 : Quantile(values, 0.5);
}

} // namespace

// A centre close to the mean keeps the offsets small, so the high powers lose less precision when
// the central moments are formed from their differences.
TPooledMoments::TPooledMoments(double centre)
    : centre(centre)
{
}

void TPooledMoments::Add(double value)
{
    ++count;
    const double x = value - centre;
    double power = 1;
    // Index k holds the sum of k-th powers; entry 0 is left unused because `count` serves for it.
    for (std::size_t k = 1; k < sums.size(); ++k) {
        power *= x;
        sums[k] += power;
    }
}

TPooledSkewness TPooledMoments::Skewness() const
{
    TPooledSkewness p;
    p.runs = count;
    // The adjustment below divides by n - 2, so two values or fewer give only the count.
    if (count < 3)
        return p;
    const auto n = static_cast<double>(count);
    const std::array<double, 7> m = CentralMoments(sums, n);
    // Written as a negation so that a NaN variance returns here as well as a zero one.
    if (!(m[2] > 0))
        return p;
    const double m2 = m[2], m3 = m[3], m4 = m[4], m5 = m[5], m6 = m[6];
    // The factor turns g1 into G1 and fades as n grows: about 2.449 for three values, near 1 for
    // thousands.
    const double adjust = std::sqrt(n * (n - 1)) / (n - 2);
    p.skewness = adjust * m3 / (m2 * std::sqrt(m2));
    // The delta method: g1 = m3 / m2^1.5, with the large-sample variances of m2 and m3
    // and their covariance.
    const double varM3 = m6 - m3 * m3 - 6 * m4 * m2 + 9 * m2 * m2 * m2;
    const double covM2M3 = m5 - 4 * m3 * m2;
    const double varM2 = m4 - m2 * m2;
    const double m2Cubed = m2 * m2 * m2;
    // The slopes of g1 are 1 / m2^1.5 in m3 and -1.5 m3 / m2^2.5 in m2; their squares and twice
    // their product give the three terms. For normal moments (m2 = 1, m3 = m5 = 0, m4 = 3, m6 =
    // 15) only varM3 = 6 remains, which gives the familiar 6 / n.
    const double variance = (varM3 / m2Cubed - 3 * m3 * covM2M3 / (m2Cubed * m2)
                             + 2.25 * m3 * m3 * varM2 / (m2Cubed * m2 * m2))
                            / n;
    // Rounding can leave a tiny negative variance, whose root would be NaN.
    p.error = adjust * std::sqrt(std::max(variance, 0.0));
    return p;
}

TEdgeworthMisses EdgeworthMisses(double skewness, std::int64_t runs)
{
    const double z = NormalQuantile975;
    // For skewness 2 and 10 runs the shift is about 0.053, so the prediction is about 0.078 below
    // and -0.028 above: a strong skew with few runs can take one share under zero.
    const double shift = skewness * NormalDensity(z) * (2 * z * z + 1) / (6 * std::sqrt(static_cast<double>(runs)));
    return {0.025 + shift, 0.025 - shift};
}

TIntervalComparison::TIntervalComparison(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                                         std::int64_t runsPerSeries, std::int64_t seriesCount, int resamples)
    : seriesCount(std::clamp<std::int64_t>(seriesCount, 1, MostCheckSeries))
    , seeds(seed)
{
    figures.maxService = maxService;
    figures.maxInterval = maxInterval;
    figures.seed = seed;
    figures.runsPerSeries = std::clamp(runsPerSeries, FewestSeriesRuns, MostCheckRuns);
    figures.resamples = std::clamp(resamples, FewestResamples, MostResamples);
}

// The budget counts whole series here, not runs as in TIntervalCheck, so no half-made series has
// to survive between calls and its sources can be locals.
bool TIntervalComparison::Advance(std::int64_t most)
{
    if (!exactDone) {
        if (std::optional<TExpectedAverages> exact = ExpectedAverages(figures.maxService, figures.maxInterval))
            figures.exact = std::move(*exact);
        else
            seriesCount = 0;  // nothing to score against
        // The centres are known only now. This must come before the first Add, since it replaces
        // both gatherers and whatever they hold.
        moments = {TPooledMoments(figures.exact.avgQueue), TPooledMoments(figures.exact.avgIdle)};
        exactDone = true;
    }
    const std::size_t runs = static_cast<std::size_t>(figures.runsPerSeries);
    // Index 0 is the wait and 1 the idle time, in the same order as `exact`, `ratios` and
    // `moments`.
    std::vector<std::vector<std::int64_t>> sums(2, std::vector<std::int64_t>(runs));
    const std::array<double, 2> exact = {figures.exact.avgQueue, figures.exact.avgIdle};
    for (std::int64_t step = 0; step < std::max<std::int64_t>(most, 1) && made < seriesCount; ++step, ++made) {
        // The series «Серия» makes from this seed, and its resamples from the same seed.
        const std::uint32_t seriesSeed = seeds.NextReading();
        TSeriesSource readings(seriesSeed);
        // The lambda refers to the local `readings`, so the source must not outlive this pass.
        TRandomSource source([&readings] { return readings.NextReading(); });
        for (std::size_t i = 0; i < runs; ++i) {
            const TSimulationResult run = RunSimulation(figures.maxService, figures.maxInterval, source);
            // The whole sums are kept rather than the run's truncated averages; the division by
            // AveragedCount comes later and keeps the fraction.
            sums[0][i] = run.queueSum;
            sums[1][i] = run.idleSum;
        }
        // One generator serves both averages of the series, so it is made once, outside the loop
        // over them.
        TResampleSource resamples = TResampleSource::ForSeries(seriesSeed);
        const std::vector<TFourIntervals> intervals = SeriesIntervals(sums, AveragedCount, figures.resamples, resamples);
        for (std::size_t a = 0; a < 2; ++a) {
            TAverageComparison &average = a == 0 ? figures.queue : figures.idle;
            const TFourIntervals &f = intervals[a];
            const double studentWidth = f[TIntervalMethod::Student].Width();
            for (TIntervalMethod method : IntervalMethods) {
                const auto m = static_cast<std::size_t>(method);
                Score(f, method, exact[a], average.methods[m]);
                // Agreeing runs have no spread to divide by. An infinite interval does add its
                // infinite ratio, which then counts in the median.
                if (!f.agrees)
                    ratios[a][m].push_back(f[method].Width() / studentWidth);
            }
            // Runs of agreeing series are pooled too, since the skewness is that of single runs. A
            // sum of 180 enters as 2.5, where the run's own truncated average would be 2.
            for (std::int64_t sum : sums[a])
                moments[a].Add(static_cast<double>(sum) / AveragedCount);
        }
    }
    return made >= seriesCount;
}

double TIntervalComparison::Done() const
{
    // With no exact expectation the series count is 0, and the work counts as finished.
    return seriesCount > 0 ? static_cast<double>(made) / static_cast<double>(seriesCount) : 1;
}

TIntervalComparisonFigures TIntervalComparison::Figures() const
{
    // The medians, skewness and prediction are worked out on a copy, so calling this leaves the
    // gathered state unchanged.
    TIntervalComparisonFigures f = figures;
    for (std::size_t a = 0; a < 2; ++a) {
        TAverageComparison &average = a == 0 ? f.queue : f.idle;
        for (std::size_t m = 0; m < IntervalMethodCount; ++m)
            average.methods[m].medianWidthRatio = Median(ratios[a][m]);
        average.skewness = moments[a].Skewness();
        // Needs the skewness set just above; a skewness of 0 predicts 2.5 % on each side.
        average.predicted = EdgeworthMisses(average.skewness.skewness, figures.runsPerSeries);
    }
    return f;
}

TIntervalComparisonFigures RunIntervalComparison(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                                                 std::int64_t runsPerSeries, std::int64_t seriesCount, int resamples)
{
    TIntervalComparison comparison(maxService, maxInterval, seed, runsPerSeries, seriesCount, resamples);
    // The series count is clamped to MostCheckSeries, so the first call already makes them all.
    while (!comparison.Advance(MostCheckSeries)) {
    }
    return comparison.Figures();
}

TIntervalCurve::TIntervalCurve(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                               std::int64_t seriesCount, int resamples)
    : maxService(maxService)
    , maxInterval(maxInterval)
    , seed(seed)
    , seriesCount(std::clamp<std::int64_t>(seriesCount, 1, MostCheckSeries))
    , resamples(resamples)
{
    points.reserve(CurveRuns.size());
}

bool TIntervalCurve::Advance(std::int64_t most)
{
    // Once every point is made, points.size() would index past the end of CurveRuns.
    if (points.size() >= CurveRuns.size())
        return true;
    // The number of finished points selects the next run count. Each point restarts from the same
    // seed, so its series begin with the same runs as at the smaller counts, and the points differ
    // by the runs added rather than by fresh draws.
    if (!current)
        current = std::make_unique<TIntervalComparison>(maxService, maxInterval, seed, CurveRuns[points.size()],
                                                        seriesCount, resamples);
    // A call finishes at most one point; budget left over is not carried to the next.
    if (current->Advance(most)) {
        points.push_back(current->Figures());
        current.reset();
    }
    return points.size() >= CurveRuns.size();
}

double TIntervalCurve::Done() const
{
    std::int64_t total = 0, done = 0;
    for (std::size_t i = 0; i < CurveRuns.size(); ++i) {
        // The weights add up to 420. With three points done and the fourth half made, the share is
        // (2 + 3 + 5 + 0.5 * 10) / 420, about 0.036.
        total += CurveRuns[i];
        if (i < points.size())
            done += CurveRuns[i];
    }
    double share = static_cast<double>(done);
    // Between two points `current` is empty, and only the finished points count.
    if (current && points.size() < CurveRuns.size())
        share += current->Done() * static_cast<double>(CurveRuns[points.size()]);
    return share / static_cast<double>(total);
}

std::vector<TIntervalComparisonFigures> RunIntervalCurve(std::int32_t maxService, std::int32_t maxInterval,
                                                         std::uint32_t seed, std::int64_t seriesCount, int resamples)
{
    TIntervalCurve curve(maxService, maxInterval, seed, seriesCount, resamples);
    // Each call completes one point, so the loop ends after as many calls as CurveRuns has
    // entries.
    while (!curve.Advance(MostCheckSeries)) {
    }
    return curve.Points();
}
