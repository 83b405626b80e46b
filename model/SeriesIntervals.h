// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TResampleSource;

// Four 95 % intervals of the mean of a series' runs, for each of its averages. An average is
// a sum of whole minutes over a divisor (queueSum / 72): the sums are resampled, so every
// resampled mean is exact and compares with the mean exactly.

enum class TIntervalMethod
{
    Student,     // mean ± t(0.975, n − 1) · s / √n
    Johnson,     // the same half width around mean + μ̂3 / (6 s² n) (Johnson 1978)
    // The bias-corrected and accelerated bootstrap (Efron 1987): z0 from the share of the
    // resampled means below the mean, one equal to it counting half; the acceleration from
    // the jackknife.
    Bca,
    // The studentized bootstrap: mean − q(0.975) · s / √n to mean − q(0.025) · s / √n, q
    // the quantiles of the resamples' t* = (mean* − mean) / (s* / √n); a resample whose
    // runs all agree has t* = ±∞ by the sign of mean* − mean.
    BootstrapT,
};
constexpr std::size_t IntervalMethodCount = 4;
constexpr std::array<TIntervalMethod, IntervalMethodCount> IntervalMethods = {
    TIntervalMethod::Student, TIntervalMethod::Johnson, TIntervalMethod::Bca, TIntervalMethod::BootstrapT};

// Ends as the method gives them: neither is cut at 0, and a bootstrap-t end may be infinite.
struct TInterval
{
    double low = 0, high = 0;
    double Width() const { return high - low; }
};

struct TFourIntervals
{
    double mean = 0;
    double deviation = 0;  // with n − 1
    // Every run gave `mean`: there is no interval, and every end is the mean.
    bool agrees = false;
    std::array<TInterval, IntervalMethodCount> of;
    const TInterval &operator[](TIntervalMethod method) const { return of[static_cast<std::size_t>(method)]; }
};

// The bootstrap's resamples: 999 by default, from 199 to 9 999.
constexpr int DefaultResamples = 999;
constexpr int FewestResamples = 199;
constexpr int MostResamples = 9999;

// The p quantile of sorted or unsorted values: the order statistic at p · (count + 1),
// linear between its neighbours, the first or the last beyond them (Hyndman and Fan's
// sixth definition; with 999 values the 0.025 and 0.975 quantiles are the 25th and the
// 975th). An infinite neighbour gives its infinity. Reorders the values.
double Quantile(std::vector<double> &values, double p);

// The four intervals of each sample's mean: every sample holds the same number of runs
// (2 and more), and each resample is one draw of that many run indices from `source`,
// shared by all the samples. `resamples` is clamped to FewestResamples..MostResamples.
std::vector<TFourIntervals> SeriesIntervals(const std::vector<std::vector<std::int64_t>> &sums, std::int64_t divisor,
                                            int resamples, TResampleSource &source);
