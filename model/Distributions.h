// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The normal, Student's t and χ² distributions the intervals need, written out in double
// from + − × ÷, sqrt, exp, log, erfc and lgamma (no promotion to long double, which is 64,
// 80 or 128 bits depending on the platform, and no library with streams behind it) and
// without exceptions: an argument out of range gives NaN or ±∞.

// Φ(x), the standard normal distribution function.
double NormalDistribution(double x);
// Φ⁻¹(p) for p in [0, 1]: −∞ at 0, +∞ at 1.
double NormalQuantile(double p);
// The density of the standard normal distribution at x.
double NormalDensity(double x);
// The p quantile of Student's t distribution with `freedom` degrees of freedom, a real
// number above 0 (Welch's interval has fractional ones).
double StudentQuantile(double p, double freedom);
// The p quantile of the χ² distribution with `freedom` degrees of freedom (1 and more).
double ChiSquaredQuantile(double p, std::int64_t freedom);
