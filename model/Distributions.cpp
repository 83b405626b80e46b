// SPDX-License-Identifier: GPL-3.0-or-later
#include "Distributions.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double Tiny = 1e-300;  // keeps Lentz's continued fractions off a division by 0
constexpr double SqrtHalf = 0.70710678118654752440;
constexpr double SqrtTwoPi = 2.50662827463100050242;
constexpr int MostTerms = 100000;

// Φ⁻¹(p) for p in (0, 0.5]: Acklam's rational approximation (relative error below 1.2e-9),
// refined by one step of Halley's method on Φ, which leaves a few units in the last place.
// One step of Lentz's method for a continued fraction b0 + a1 / (b1 + a2 / (b2 + …)): with
// the step's a and b, moves c and d on and returns the factor the fraction takes.
double LentzStep(double a, double b, double &c, double &d)
{
    d = a * d + b;
    if (std::abs(d) < Tiny)
        d = Tiny;
    c = b + a / c;
    if (std::abs(c) < Tiny)
        c = Tiny;
    d = 1 / d;
    return d * c;
}

double LowerNormalQuantile(double p)
{
    constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                            1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                            6.680131188771972e+01,  -1.328068155288572e+01};
    constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                            -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                            3.754408661907416e+00};
    double x;
    if (p < 0.02425) {
        const double q = std::sqrt(-2 * std::log(p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    } else {
        const double q = p - 0.5, r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    }
    const double e = NormalDistribution(x) - p;
    const double u = e * SqrtTwoPi * std::exp(x * x / 2);
    return x - u / (1 + x * u / 2);
}

// One tail of a distribution at a point x > 0, with the derivative of the tail's logarithm
// by log x: what Newton's method on log(tail) in log x needs.
struct TTail {
    double logTail;
    double slope;
};

// The x > 0 where a tail that falls (`rising` false) or rises with x takes the value
// `target`: Newton's method on log(tail) against log x, which is nearly linear in the power
// and exponential tails here, kept inside the bracket found so far by bisection.
template <typename Tail>
double SolveTail(Tail tail, double target, double start, bool rising)
{
    const double logTarget = std::log(target);
    double x = start, low = 0, high = Infinity;
    for (int i = 0; i < MostTerms; ++i) {
        const TTail t = tail(x);
        const double h = t.logTail - logTarget;
        if (h == 0)
            return x;
        if ((h > 0) == rising)
            high = x;
        else
            low = x;
        double next;
        const double step = -h / t.slope;
        if (std::isfinite(step) && std::abs(step) < 0.5) {
            next = x * (1 + step * (1 + step * (0.5 + step / 6)));
            if (std::abs(step) < 4 * Epsilon && next > low && next < high)
                return next;
        } else {
            next = std::isfinite(step) ? x * std::exp(step) : NaN;
        }
        if (!(next > low && next < high)) {
            if (high == Infinity)
                next = 4 * x;
            else if (low == 0)
                next = x / 4;
            else
                next = std::sqrt(low) * std::sqrt(high);
        }
        if (high != Infinity && high - low <= 2 * Epsilon * high)
            return next;
        x = next;
    }
    return x;
}

// The regularised incomplete gamma functions: log P(a, x) (`lower`) or log Q(a, x), from
// the series for P where x < a + 1 and Lentz's continued fraction for Q elsewhere; the
// slope is the derivative by log x.
TTail IncompleteGamma(double a, double x, bool lower)
{
    const double logFactor = a * std::log(x) - x - std::lgamma(a);  // log of x^a e^-x / Γ(a)
    double logP, logQ;
    if (x < a + 1) {
        double term = 1 / a, sum = term;
        for (int n = 1; n < MostTerms; ++n) {
            term *= x / (a + n);
            sum += term;
            if (term < sum * Epsilon)
                break;
        }
        logP = logFactor + std::log(sum);
        if (lower)
            return {logP, 1 / sum};
        const double p = std::exp(logP);
        logQ = std::log1p(-p);
        return {logQ, -p / (1 - p) / sum};
    }
    double b = x + 1 - a, c = 1 / Tiny, d = 1 / b, fraction = d;
    for (int i = 1; i < MostTerms; ++i) {
        b += 2;
        const double delta = LentzStep(-i * (i - a), b, c, d);
        fraction *= delta;
        if (std::abs(delta - 1) < Epsilon)
            break;
    }
    logQ = logFactor + std::log(fraction);
    if (!lower)
        return {logQ, -1 / fraction};
    const double q = std::exp(logQ);
    return {std::log1p(-q), q / (1 - q) / fraction};
}

// Lentz's continued fraction for the regularised incomplete beta function I_x(a, b), which
// is x^a y^b / (a B(a, b)) times it (y = 1 − x, given apart so that it keeps its digits).
double BetaFraction(double x, double a, double b)
{
    double c = 1, d = 1 - (a + b) * x / (a + 1);
    if (std::abs(d) < Tiny)
        d = Tiny;
    d = 1 / d;
    double fraction = d;
    for (int m = 1; m < MostTerms; ++m) {
        const double m2 = 2.0 * m;
        fraction *= LentzStep(m * (b - m) * x / ((a - 1 + m2) * (a + m2)), 1, c, d);
        const double delta = LentzStep(-(a + m) * (a + b + m) * x / ((a + m2) * (a + 1 + m2)), 1, c, d);
        fraction *= delta;
        if (std::abs(delta - 1) < Epsilon)
            break;
    }
    return fraction;
}

// log B(a, 1/2) = log(Γ(a) √π / Γ(a + 1/2)), from the ratio Γ(a + 1/2) / Γ(a): its
// asymptotic series at a + n ≥ 400, brought down by Γ(z + 1) = z Γ(z). No lgamma: the
// difference of two lgammas near 300 would lose the last two digits.
double LogBetaHalf(double a)
{
    double product = 1, z = a;
    for (; z < 400; z += 1)
        product *= z / (z + 0.5);
    const double u = 1 / z;
    const double ratio = std::sqrt(z) * (1 + u * (-1.0 / 8 + u * (1.0 / 128 + u * (5.0 / 1024 - u * 21.0 / 32768))));
    constexpr double LogSqrtPi = 0.57236494292470008707;
    return LogSqrtPi - std::log(ratio * product);
}

// log P(T > t) for t > 0 with ν degrees of freedom, I_x(ν/2, 1/2) / 2 at x = ν/(ν + t²),
// and its slope by log t; logBeta is log B(ν/2, 1/2).
TTail StudentUpperTail(double t, double freedom, double logBeta)
{
    const double a = freedom / 2, b = 0.5, t2 = t * t;
    const double x = freedom / (freedom + t2), y = t2 / (freedom + t2);
    // log of x^a y^b / B(a, b), which is also t times the density at t.
    const double logFactor = -a * std::log1p(t2 / freedom) + b * std::log(y) - logBeta;
    if (x < (a + 1) / (a + b + 2)) {
        const double fraction = BetaFraction(x, a, b);
        return {logFactor + std::log(fraction / (2 * a)), -2 * a / fraction};
    }
    const double factor = std::exp(logFactor), rest = factor * BetaFraction(y, b, a) / b;
    return {std::log((1 - rest) / 2), -2 * factor / (1 - rest)};
}

} // namespace

double NormalDistribution(double x)
{
    return 0.5 * std::erfc(-x * SqrtHalf);
}

double NormalQuantile(double p)
{
    if (!(p > 0))
        return p == 0 ? -Infinity : NaN;
    if (!(p < 1))
        return p == 1 ? Infinity : NaN;
    // 1 − p is exact from 0.5 up: both halves are computed in the lower tail.
    return p <= 0.5 ? LowerNormalQuantile(p) : -LowerNormalQuantile(1 - p);
}

double NormalDensity(double x)
{
    return std::exp(-x * x / 2) / SqrtTwoPi;
}

double StudentQuantile(double p, double freedom)
{
    if (!(freedom > 0) || !(p >= 0 && p <= 1))
        return NaN;
    if (p == 0 || p == 1)
        return p == 0 ? -Infinity : Infinity;
    if (p == 0.5)
        return 0;
    const double tail = p < 0.5 ? p : 1 - p;
    // A start from the normal quantile with the first term of the Cornish–Fisher expansion.
    const double z = -NormalQuantile(tail);
    const double start = z * (1 + (z * z + 1) / (4 * freedom));
    const double logBeta = LogBetaHalf(freedom / 2);
    const double t = SolveTail([freedom, logBeta](double t) { return StudentUpperTail(t, freedom, logBeta); },
                               tail, start, false);
    return p < 0.5 ? -t : t;
}

double ChiSquaredQuantile(double p, std::int64_t freedom)
{
    if (freedom < 1 || !(p >= 0 && p <= 1))
        return NaN;
    if (p == 0 || p == 1)
        return p == 0 ? 0 : Infinity;
    const double k = static_cast<double>(freedom), a = k / 2;
    // Wilson–Hilferty's start, or where it is not above 0, the lower tail's leading power.
    const double w = 2 / (9 * k), cube = 1 - w + NormalQuantile(p) * std::sqrt(w);
    double start = k * cube * cube * cube;
    if (!(start > 0))
        start = 2 * std::exp((std::log(p) + std::lgamma(a + 1)) / a);
    const bool lower = p <= 0.5;
    const double x = SolveTail([a, lower](double x) { return IncompleteGamma(a, x / 2, lower); },
                               lower ? p : 1 - p, start, lower);
    return x;
}
