// SPDX-License-Identifier: GPL-3.0-or-later
#include "Series.h"

#include "RoundStep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Student's t quantile of 0.975 for 1 to 30 degrees of freedom.
constexpr double StudentTable[] = {
    12.706205, 4.302653, 3.182446, 2.776445, 2.570582, 2.446912, 2.364624, 2.306004, 2.262157, 2.228139,
    2.200985,  2.178813, 2.160369, 2.144787, 2.131450, 2.119905, 2.109816, 2.100922, 2.093024, 2.085963,
    2.079614,  2.073873, 2.068658, 2.063899, 2.059539, 2.055529, 2.051831, 2.048407, 2.045230, 2.042272,
};
} // namespace

TSeriesSource::TSeriesSource(std::uint32_t seed)
    : state(seed)
{
}

// The state only steps by a fixed odd constant, so it passes through all 2^64 values before it
// repeats. The mixing works on a copy and never feeds back into the state; the upper half of the
// result is the reading.
std::uint32_t TSeriesSource::NextReading()
{
    state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

double StudentQuantile975(std::int64_t freedom)
{
    // No spread can be estimated from fewer than two values, so the interval is infinitely wide.
    // SteinRuns turns this infinity into its cap.
    if (freedom < 1)
        return std::numeric_limits<double>::infinity();
    if (freedom <= static_cast<std::int64_t>(std::size(StudentTable)))
        return StudentTable[freedom - 1];
    // Hill's expansion in 1 / freedom, within 3e-8 of the quantile from 31 degrees on.
    const double z = NormalQuantile975, v = static_cast<double>(freedom);
    const double z3 = z * z * z, z5 = z3 * z * z, z7 = z5 * z * z, z9 = z7 * z * z;
    const double g1 = (z3 + z) / 4;
    const double g2 = (5 * z5 + 16 * z3 + 3 * z) / 96;
    const double g3 = (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / 384;
    const double g4 = (79 * z9 + 776 * z7 + 1482 * z5 - 1920 * z3 - 945 * z) / 92160;
    // Nested form of z + g1/v + g2/v² + g3/v³ + g4/v⁴. For v = 100 the terms add up to 1.95996 +
    // 0.02372 + 0.00028 + …, about 1.98397.
    return z + (g1 + (g2 + (g3 + g4 / v) / v) / v) / v;
}

// Starts at the normal quantile's count and steps up until Student's wider interval fits. With
// deviation 2 and halfWidth 0.5 the start is 62; 62 and 63 still give about 0.508 and 0.504, and
// 64 gives 0.4996, so the answer is 64. A deviation of 0 gives 2.
std::int64_t TSampleStatistics::RunsFor(double halfWidth) const
{
    if (!(halfWidth > 0))
        return std::numeric_limits<std::int64_t>::max();
    // The normal quantile's answer is a floor: t is larger than it for every n. From there
    // t · deviation / √n falls with n, so the first n that meets the width is the smallest.
    const double normal = std::ceil(std::pow(NormalQuantile975 * deviation / halfWidth, 2));
    // The negated test also catches NaN and infinity, which must not reach the cast below.
    if (!(normal < static_cast<double>(MostCountedRuns)))
        return std::numeric_limits<std::int64_t>::max();
    for (auto n = std::max<std::int64_t>(FewestSeriesRuns, static_cast<std::int64_t>(normal));; ++n) {
        if (StudentQuantile975(n - 1) * deviation / std::sqrt(static_cast<double>(n)) <= halfWidth)
            return n;
    }
}

// Turns the sums into a deviation and an interval. Count 4, mean 1 and squares 12 give deviation 2
// and a half width of 3.182 · 2 / 2, so the interval runs from −2.18, cut to 0, up to 4.18. Below
// two values the interval stays at the mean.
TSampleStatistics SampleStatistics(std::int64_t count, double mean, double squares, double least, double greatest)
{
    TSampleStatistics s;
    s.count = count;
    s.mean = mean;
    s.least = least;
    s.greatest = greatest;
    s.low = s.high = mean;
    if (count >= 2) {
        // TSeries::Figures gets `squares` by a subtraction, which rounding can leave slightly
        // below 0; the square root would then be NaN.
        s.deviation = std::sqrt(std::max(squares, 0.0) / static_cast<double>(count - 1));
        const double half = StudentQuantile975(count - 1) * s.deviation / std::sqrt(static_cast<double>(count));
        s.low = mean - half;
        s.high = mean + half;
    }
    if (s.low < 0) {
        s.low = 0;
        s.lowCut = true;
    }
    return s;
}

// The order of updates matters: `cubes` needs the old `squares`, and `squares` needs both the old
// mean (in `delta`) and the new one. Adding 1, 2 and 6 ends with mean 3, squares 14 and cubes 18,
// the sums over the deviations −2, −1 and 3.
void TSample::Add(double value)
{
    const auto before = static_cast<double>(count);
    ++count;
    const auto n = static_cast<double>(count);
    const double delta = value - mean, step = delta / n;
    // The third moment from the second before this value: Terriberry's update.
    cubes += delta * step * step * before * (n - 2) - 3 * step * squares;
    mean += step;
    squares += delta * (value - mean);
    least = count == 1 ? value : std::min(least, value);
    greatest = count == 1 ? value : std::max(greatest, value);
}

TSampleStatistics TSample::Statistics() const
{
    TSampleStatistics s = SampleStatistics(count, mean, squares, least, greatest);
    // Both conditions keep a divisor from being 0: n − 2 for two values, m2 for values that are
    // all the same.
    if (count >= 3 && squares > 0) {
        const auto n = static_cast<double>(count);
        const double m2 = squares / n, m3 = cubes / n;
        s.skewness = std::sqrt(n * (n - 1)) / (n - 2) * m3 / (m2 * std::sqrt(m2));
    }
    return s;
}

namespace {

// ⌊a / b⌋ for b > 0, also for a negative a.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b)
{
    // Plain division truncates towards 0, which would put −7 / 2 at −3; this gives −((7 + 1) / 2)
    // = −4.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

THistogram MakeHistogram(const std::vector<std::int64_t> &sums, std::int64_t divisor, int mostBins)
{
    THistogram histogram;
    if (sums.empty() || divisor < 1)
        return histogram;
    const auto range = std::minmax_element(sums.begin(), sums.end());
    const std::int64_t least = *range.first, greatest = *range.second;
    mostBins = std::max(mostBins, 1);
    // A sum S lies in bin ⌊S · denominator / (divisor · numerator)⌋; the widths run 0.1, 0.2,
    // 0.5, 1, 2, 5, 10… up to the first that needs few enough bins. The sums are at most
    // 2^31 × 72 × 72, so S × 10 stays far within 64 bits.
    std::int64_t numerator = MinHistogramWidthTenths, denominator = 10;
    for (int multiple = 0;; ++multiple) {
        constexpr std::int64_t Multiples[] = {1, 2, 5};
        const std::int64_t power = [&] {
            std::int64_t p = 1;
            for (int i = 0; i < multiple / 3; ++i)
                p *= 10;
            return p;
        }();
        // `multiple` counts through the round widths: 4 picks 2 with power 10, so 20 tenths, which
        // the next lines reduce to 2 / 1.
        const std::int64_t width = Multiples[multiple % 3] * power * MinHistogramWidthTenths;  // in tenths
        // Whole minutes once the width is one or more, so that the denominator stays 1.
        numerator = width % 10 == 0 ? width / 10 : width;
        denominator = width % 10 == 0 ? 1 : 10;
        // Ends the search, even with too many bins, once divisor · numerator has come within a
        // factor of 100 of the 64-bit limit, so that it does not grow on into overflow.
        const bool last = divisor > std::numeric_limits<std::int64_t>::max() / 100 / numerator;
        const std::int64_t per = divisor * numerator;
        const std::int64_t bins = FloorDivide(greatest * denominator, per) - FloorDivide(least * denominator, per) + 1;
        if (bins <= mostBins || last)
            break;
    }
    const std::int64_t per = divisor * numerator;
    histogram.firstBin = FloorDivide(least * denominator, per);
    histogram.numerator = numerator;
    histogram.denominator = denominator;
    histogram.counts.assign(static_cast<std::size_t>(FloorDivide(greatest * denominator, per) - histogram.firstBin + 1), 0);
    // Floor division never decreases as the sum grows, so each index lies between the bins of
    // `least` and `greatest`, the two ends `counts` was sized from.
    for (std::int64_t sum : sums)
        ++histogram.counts[static_cast<std::size_t>(FloorDivide(sum * denominator, per) - histogram.firstBin)];
    return histogram;
}

TSeries::TSeries(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t runs)
    : maxService(maxService)
    , maxInterval(maxInterval)
    , seed(seed)
    , runs(std::clamp(runs, FewestSeriesRuns, MostSeriesRuns))
    , readings(seed)
    , source([this] { return readings.NextReading(); })
{
    queueSums.reserve(static_cast<std::size_t>(this->runs));
    idleSums.reserve(static_cast<std::size_t>(this->runs));
    // The longest wait, squared, times the runs, within 64 bits.
    const double longest = static_cast<double>(AveragedCount) * (static_cast<double>(LongestDraw(maxService)) - 1);
    // The limit lies just under 2^64, about 1.845e19. For a million runs, whole numbers serve
    // while LongestDraw(maxService) is at most 58,926; a larger bound switches to doubles.
    wholeSquares = longest * longest * static_cast<double>(this->runs) < 1.8e19;
}

// The call that makes the last run still returns false. With 1000 runs and `most` 400, three calls
// make 400, 400 and 200, and the fourth makes none, computes the expectation and returns true.
// `most` is raised to 1 so that a loop over this method always gets on.
bool TSeries::Advance(std::int64_t most)
{
    const std::int64_t made = averages.Make(maxService, maxInterval, source, runs, std::max<std::int64_t>(most, 1),
                                            [this](const TSimulationResult &run) {
                                                queueSums.push_back(run.queueSum);
                                                idleSums.push_back(run.idleSum);
                                                AddWaits(run);
                                            });
    // The exact expectation in a piece of its own, after the last run.
    if (made == 0 && averages.Made() == runs && !finished) {
        exact = ExpectedAverages(maxService, maxInterval);
        finished = true;
    }
    return finished;
}

namespace {

// Adds each wait (start of service less arrival) and its square, for `count` customers. The
// arrays never overlap, and saying so (__restrict, which every compiler the project uses
// takes) lets the compiler add them in vector registers rather than reload each after each
// store. A wait is at most 72 (s - 1) minutes, within 32 bits where the squares stay whole.
void AddWholeWaits(const std::int64_t *__restrict start, const std::int64_t *__restrict arrival,
                   std::uint64_t *__restrict sums, std::uint64_t *__restrict squares, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const auto wait = static_cast<std::uint32_t>(start[i] - arrival[i]);
        sums[i] += wait;
        // One factor is widened first: the square of 70,000 is 4.9e9, more than 32 bits hold.
        squares[i] += std::uint64_t{wait} * wait;
    }
}

void AddRealWaits(const std::int64_t *__restrict start, const std::int64_t *__restrict arrival,
                  std::uint64_t *__restrict sums, double *__restrict squares, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const auto wait = static_cast<std::uint64_t>(start[i] - arrival[i]);
        sums[i] += wait;
        squares[i] += static_cast<double>(wait) * static_cast<double>(wait);
    }
}

} // namespace

// Entry 1 of the sums stays 0, which is customer 1's wait. Just one of the two square arrays is
// filled, and Figures must choose it by the same flag.
void TSeries::AddWaits(const TSimulationResult &run)
{
    // Customers 2 to 73, customer 73's wait too: it starts its service, though it never ends
    // it. Customer 1 never waits.
    constexpr std::size_t First = 2, Count = CustomerCount - 1;
    if (wholeSquares)
        AddWholeWaits(&run.serviceStart[First], &run.arrival[First], &waitSums[First], &waitSquares[First], Count);
    else
        AddRealWaits(&run.serviceStart[First], &run.arrival[First], &waitSums[First], &waitRealSquares[First], Count);
}

// After the last run of 1000 the share is 1000 / 1001; it reaches 1 when the expectation is done.
double TSeries::Done() const
{
    return static_cast<double>(averages.Made() + (finished ? ExactWork : 0)) / static_cast<double>(runs + ExactWork);
}

TSeriesFigures TSeries::Figures() const
{
    TSeriesFigures figures;
    figures.maxService = maxService;
    figures.maxInterval = maxInterval;
    figures.seed = seed;
    figures.queue = averages.Queue();
    figures.idle = averages.Idle();
    figures.queueHistogram = MakeHistogram(queueSums, AveragedCount);
    figures.idleHistogram = MakeHistogram(idleSums, AveragedCount);
    const auto count = static_cast<std::int64_t>(queueSums.size());
    for (int n = 1; n <= CustomerCount && count > 0; ++n) {
        // The squared deviations come from the plain sums as Σw² − (Σw)² / count: waits of 2 and 4
        // give 20 − 6 · 3 = 2. The loop's test on `count` keeps this from dividing by 0 before the
        // first run.
        const double sum = static_cast<double>(waitSums[n]), mean = sum / static_cast<double>(count);
        const double squares = wholeSquares ? static_cast<double>(waitSquares[n]) : waitRealSquares[n];
        figures.customerWait[n] = SampleStatistics(count, mean, squares - sum * mean, 0, 0);
    }
    figures.exact = exact;
    return figures;
}

// The run count is clamped to MostSeriesRuns, so the first call makes every run and the second the
// expectation.
TSeriesFigures RunSeries(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t runs)
{
    TSeries series(maxService, maxInterval, seed, runs);
    while (!series.Advance(MostSeriesRuns)) {
    }
    return series.Figures();
}

// A draw from 1 to s has the mean (s + 1) / 2, and the halves cancel: s = 9 and g = 19 give 10 /
// 20 = 0.5. Adding 1 in doubles cannot overflow at the largest bound.
double Load(std::int32_t maxService, std::int32_t maxInterval)
{
    return (static_cast<double>(LongestDraw(maxService)) + 1) / (static_cast<double>(LongestDraw(maxInterval)) + 1);
}

std::vector<std::int32_t> ServiceBounds(std::int32_t top, int most)
{
    top = std::max<std::int32_t>(top, 1);
    // At least 2, since the even step divides by most − 1.
    most = std::max(most, 2);
    std::vector<std::int32_t> bounds;
    if (top <= most) {
        for (std::int32_t s = 1; s <= top; ++s)
            bounds.push_back(s);
        return bounds;
    }
    // Spread evenly, the whole-number steps rounded; they are all different, as the step
    // is more than 1.
    const double step = (static_cast<double>(top) - 1) / (most - 1);
    // For a top of 1000 and 300 points the step is about 3.34, so the bounds begin 1, 4, 8. The
    // last one is then set to `top` itself, whatever the rounding gave.
    for (int i = 0; i < most; ++i)
        bounds.push_back(static_cast<std::int32_t>(std::llround(1 + i * step)));
    bounds.back() = top;
    return bounds;
}

std::int32_t DefaultTopService(std::int32_t maxInterval)
{
    // Doubled in 64 bits, as twice a large bound would overflow 32; the result is then capped.
    const std::int64_t twice = 2 * std::int64_t{LongestDraw(maxInterval)};
    return static_cast<std::int32_t>(std::min<std::int64_t>(twice, std::numeric_limits<std::int32_t>::max()));
}

TDependence::TDependence(std::int32_t maxInterval, std::int32_t topService, std::int64_t runsPerPoint,
                         std::uint32_t seed, bool commonNumbers)
    : maxInterval(maxInterval)
    , runsPerPoint(std::clamp(runsPerPoint, FewestSeriesRuns, MostPointRuns))
    , seed(seed)
    , commonNumbers(commonNumbers)
    , bounds(ServiceBounds(topService))
    , readings(seed)
    , source([this] { return readings.NextReading(); })
{
    points.reserve(bounds.size());
}

// The number of finished points is also the index of the bound under way. With 200 runs per point
// and `most` 500, two points use 201 each, counting their expectations, and the third pauses at 98
// runs, held in `averages` for the next call.
bool TDependence::Advance(std::int64_t most)
{
    most = std::max<std::int64_t>(most, 1);
    while (most > 0 && points.size() < bounds.size()) {
        const std::int32_t s = bounds[points.size()];
        most -= averages.Make(s, maxInterval, source, runsPerPoint, most);
        if (averages.Made() < runsPerPoint)
            break;
        TDependencePoint point;
        point.maxService = s;
        point.load = Load(s, maxInterval);
        point.queue = averages.Queue();
        point.idle = averages.Idle();
        point.exact = ExpectedAverages(s, maxInterval);
        points.push_back(point);
        // This can take `most` to −1, which the loop's test treats as spent.
        most -= ExactWork;
        averages = TRunAverages{};
        // `source` reads this member through its clock, so the next point's first run starts again
        // from the seed's first reading. Without common numbers the stream just runs on.
        if (commonNumbers)
            readings = TSeriesSource(seed);
    }
    return points.size() == bounds.size();
}

// The total cannot be 0: ServiceBounds returns at least one bound, and each point counts its runs
// and ExactWork.
double TDependence::Done() const
{
    const auto total = static_cast<double>(bounds.size()) * static_cast<double>(runsPerPoint + ExactWork);
    const double done = static_cast<double>(points.size()) * static_cast<double>(runsPerPoint + ExactWork)
                        + static_cast<double>(averages.Made());
    return done / total;
}

std::vector<TDependencePoint> RunDependence(std::int32_t maxInterval, std::int32_t topService,
                                            std::int64_t runsPerPoint, std::uint32_t seed, bool commonNumbers)
{
    TDependence dependence(maxInterval, topService, runsPerPoint, seed, commonNumbers);
    while (!dependence.Advance(MostSeriesRuns)) {
    }
    return dependence.Points();
}
