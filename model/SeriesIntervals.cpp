// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesIntervals.h"

#include "Distributions.h"
#include "ResampleSource.h"
#include "Series.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double LowTail = 0.025, HighTail = 0.975;

// One sample's sums shifted by their least, so that every resampled sum is exact: the
// shifted values, their squares, and what the intervals need of the sample itself.
struct TShifted
{
    std::int64_t least = 0;
    std::vector<std::int64_t> values;
    std::vector<double> squares;
    std::int64_t sum = 0;
    bool agrees = true;
};

TShifted Shift(const std::vector<std::int64_t> &sums)
{
    TShifted s;
    s.least = *std::min_element(sums.begin(), sums.end());
    s.values.reserve(sums.size());
    s.squares.reserve(sums.size());
    for (std::int64_t value : sums) {
        const std::int64_t d = value - s.least;
        s.values.push_back(d);
        s.squares.push_back(static_cast<double>(d) * static_cast<double>(d));
        s.sum += d;
        s.agrees = s.agrees && d == 0;
    }
    return s;
}

// Σe² and Σe³ of e = n·d − Σd, n times each run's deviation from the mean, in whole numbers
// before they are raised: the jackknife's acceleration and Johnson's shift are ratios of
// them, and for two runs Σe³ is exactly 0.
struct TMoments
{
    double squares = 0, cubes = 0;
};

TMoments Moments(const TShifted &s)
{
    TMoments m;
    const auto n = static_cast<std::int64_t>(s.values.size());
    for (std::int64_t d : s.values) {
        const auto e = static_cast<double>(n * d - s.sum);
        m.squares += e * e;
        m.cubes += e * e * e;
    }
    return m;
}

// The BCa end for the normal quantile z of its tail: Φ(z0 + (z0 + z) / (1 − a(z0 + z))).
// Where a(z0 + z) reaches 1 the adjustment has run out, and the end is the resamples'
// extreme on its side, its limit there; an infinite z0 (every resampled mean on one side)
// gives the extreme on that side too.
double BcaTail(double z0, double acceleration, double z)
{
    if (std::isinf(z0))
        return z0 > 0 ? 1 : 0;
    const double w = z0 + z, denominator = 1 - acceleration * w;
    if (!(denominator > 0))
        return w > 0 ? 1 : 0;
    return NormalDistribution(z0 + w / denominator);
}

} // namespace

double Quantile(std::vector<double> &values, double p)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const auto count = static_cast<double>(values.size());
    const double position = p * (count + 1);  // 1-based
    if (!(position > 1)) {
        return *std::min_element(values.begin(), values.end());
    }
    if (!(position < count))
        return *std::max_element(values.begin(), values.end());
    const double whole = std::floor(position), fraction = position - whole;
    const auto k = static_cast<std::ptrdiff_t>(whole) - 1;  // 0-based
    std::nth_element(values.begin(), values.begin() + k, values.end());
    const double below = values[static_cast<std::size_t>(k)];
    if (fraction == 0)
        return below;
    const double above = *std::min_element(values.begin() + k + 1, values.end());
    if (below == above)
        return below;
    if (below == -Infinity || above == Infinity)
        return below == -Infinity ? -Infinity : Infinity;
    return below + fraction * (above - below);
}

std::vector<TFourIntervals> SeriesIntervals(const std::vector<std::vector<std::int64_t>> &sums, std::int64_t divisor,
                                            int resamples, TResampleSource &source)
{
    resamples = std::clamp(resamples, FewestResamples, MostResamples);
    std::vector<TFourIntervals> result(sums.size());
    if (sums.empty() || sums.front().size() < 2)
        return result;
    const auto count = static_cast<std::int64_t>(sums.front().size());
    const auto n = static_cast<double>(count);
    const auto size = static_cast<std::uint32_t>(count);
    const auto div = static_cast<double>(divisor);

    std::vector<TShifted> shifted;
    shifted.reserve(sums.size());
    for (const std::vector<std::int64_t> &sample : sums)
        shifted.push_back(Shift(sample));

    // The resamples: each draws `count` run indices, the same for every sample, and keeps
    // each sample's resampled sum, whether it fell below the sample's, and its t*. Below is
    // counted in halves: a resampled mean equal to the mean counts half (many do, for an
    // average of whole minutes and a few runs: at 5 runs, every reordering of the series).
    const std::size_t samples = sums.size();
    std::vector<std::vector<double>> resampledSums(samples, std::vector<double>(static_cast<std::size_t>(resamples)));
    std::vector<std::vector<double>> studentized(samples, std::vector<double>(static_cast<std::size_t>(resamples)));
    std::vector<std::int64_t> halvesBelow(samples, 0);
    std::vector<std::int64_t> drawnSums(samples);
    std::vector<double> drawnSquares(samples);
    const double freedom = n - 1;
    for (int b = 0; b < resamples; ++b) {
        std::fill(drawnSums.begin(), drawnSums.end(), 0);
        std::fill(drawnSquares.begin(), drawnSquares.end(), 0.0);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::uint32_t index = source.Below(size);
            for (std::size_t j = 0; j < samples; ++j) {
                drawnSums[j] += shifted[j].values[index];
                drawnSquares[j] += shifted[j].squares[index];
            }
        }
        for (std::size_t j = 0; j < samples; ++j) {
            const std::int64_t sum = drawnSums[j], difference = sum - shifted[j].sum;
            halvesBelow[j] += sum < shifted[j].sum ? 2 : sum == shifted[j].sum ? 1 : 0;
            resampledSums[j][static_cast<std::size_t>(b)] = static_cast<double>(sum);
            // t* = (mean* − mean) / (s* / √n) = (Σ* − Σ) · √(n − 1) / √(n·Σd*² − Σ*²); a
            // resample whose runs all agree has s* = 0 and t* = ±∞ by the sign of its
            // difference (0 where there is none: it is the mean itself).
            const double spread = n * drawnSquares[j] - static_cast<double>(sum) * static_cast<double>(sum);
            double t = 0;
            if (spread > 0)
                t = static_cast<double>(difference) * std::sqrt(freedom) / std::sqrt(spread);
            else if (difference != 0)
                t = difference > 0 ? Infinity : -Infinity;
            studentized[j][static_cast<std::size_t>(b)] = t;
        }
    }

    const double zLow = NormalQuantile(LowTail), zHigh = NormalQuantile(HighTail);
    const double root = std::sqrt(n);
    for (std::size_t j = 0; j < samples; ++j) {
        const TShifted &s = shifted[j];
        TFourIntervals &f = result[j];
        // The mean and the deviation as a series gathers them, so that the t interval is
        // the one a series shows, to the bit.
        TSample sample;
        for (std::int64_t value : sums[j])
            sample.Add(static_cast<double>(value) / div);
        const TSampleStatistics statistics = sample.Statistics();
        f.mean = statistics.mean;
        f.deviation = statistics.deviation;
        f.agrees = s.agrees;
        if (f.agrees) {
            f.of.fill({f.mean, f.mean});
            continue;
        }
        const double half = StudentQuantile975(count - 1) * statistics.deviation / std::sqrt(n);
        f.of[static_cast<std::size_t>(TIntervalMethod::Student)] = {f.mean - half, f.mean + half};

        // Johnson: μ̂3 / (6 s² n) = Σe³ (n − 1) / (6 n³ Σe²) in runs' minutes.
        const TMoments m = Moments(s);
        const double shift = m.cubes * freedom / (6 * n * n * n * m.squares) / div;
        f.of[static_cast<std::size_t>(TIntervalMethod::Johnson)] = {f.mean + shift - half, f.mean + shift + half};

        // BCa: z0 from the share of resampled means below the mean, the acceleration from the
        // jackknife's means, a = Σ(θ̄ − θ(i))³ / (6 (Σ(θ̄ − θ(i))²)^1.5) = Σe³ / (6 (Σe²)^1.5).
        const double z0 = NormalQuantile(static_cast<double>(halvesBelow[j]) / (2.0 * resamples));
        const double acceleration = m.cubes / (6 * m.squares * std::sqrt(m.squares));
        const double base = static_cast<double>(count * s.least);
        const double scale = n * div;
        const double lowSum = Quantile(resampledSums[j], BcaTail(z0, acceleration, zLow));
        const double highSum = Quantile(resampledSums[j], BcaTail(z0, acceleration, zHigh));
        f.of[static_cast<std::size_t>(TIntervalMethod::Bca)] = {(base + lowSum) / scale, (base + highSum) / scale};

        // Bootstrap-t: mean − q(0.975) · s / √n to mean − q(0.025) · s / √n.
        const double error = statistics.deviation / root;
        const double qLow = Quantile(studentized[j], LowTail), qHigh = Quantile(studentized[j], HighTail);
        f.of[static_cast<std::size_t>(TIntervalMethod::BootstrapT)] = {
            std::isinf(qHigh) ? -qHigh : f.mean - qHigh * error, std::isinf(qLow) ? -qLow : f.mean - qLow * error};
    }
    return result;
}
