#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Works out, apart from the program and with Python's standard library alone, the values
# that tests/SeriesComparisonTest.cpp checks: Welch's interval of two small samples and the
# paired interval with the correlation of paired runs, from their definitions (exact
# fractions for the means and squares); t quantiles at fractional degrees of freedom; and the
# share of Welch's intervals that cover the true difference when the averages are normal,
# which for two samples of K values is not 95 % but a little more, as the degrees of freedom
# it takes are fewer than those of the interval it stands for. Its output is
# tests/reference/series_comparison.txt, and is pasted into the test.
# usage: python3 tests/reference/series_comparison.py > tests/reference/series_comparison.txt
import math
import os
import sys
from fractions import Fraction
from statistics import NormalDist

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from series_intervals import bisect, lower_gamma, t_quantile  # noqa: E402

DIVISOR = 72
N01 = NormalDist()


def averages(sums):
    return [Fraction(s, DIVISOR) for s in sums]


def mean_and_variance(x):
    n = len(x)
    m = sum(x) / n
    return m, sum((v - m) ** 2 for v in x) / (n - 1)


def welch(first, second):
    x, y = averages(first), averages(second)
    mx, vx = mean_and_variance(x)
    my, vy = mean_and_variance(y)
    a, b = vx / len(x), vy / len(y)
    error2 = a + b
    freedom = error2 ** 2 / (a ** 2 / (len(x) - 1) + b ** 2 / (len(y) - 1))
    t = t_quantile(0.975, float(freedom))
    half = t * math.sqrt(error2)
    d = float(my - mx)
    return d, math.sqrt(error2), float(freedom), t, d - half, d + half


def paired(first, common):
    x, y = averages(first), averages(common)
    d = [b - a for a, b in zip(x, y)]
    n = len(d)
    md, vd = mean_and_variance(d)
    t = t_quantile(0.975, n - 1)
    error = math.sqrt(vd / n)
    mx, my = sum(x) / n, sum(y) / n
    sxy = sum((a - mx) * (b - my) for a, b in zip(x, y))
    sxx = sum((a - mx) ** 2 for a in x)
    syy = sum((b - my) ** 2 for b in y)
    r = float(sxy) / math.sqrt(float(sxx * syy))
    return float(md), error, n - 1, t, float(md) - t * error, float(md) + t * error, r


def chi2_quantile(p, v):
    return bisect(lambda x: lower_gamma(v / 2, x / 2), p, 0.0, 10000.0)


def welch_normal_coverage(k, ratio, points=400):
    """P(Welch's 95 % interval covers) for two normal samples of k values whose variances
    stand in `ratio`: E[2Φ(t(ν) √S) − 1] over their sample variances, S = aU + bV with U, V
    independent χ²(k − 1)/(k − 1) and a, b the variances' shares of the difference's, and
    ν = (aU + bV)²(k − 1) / (a²U² + b²V²); by the midpoint rule in probability on each of U
    and V, t(ν) interpolated from a table over ν in [k − 1, 2(k − 1)]."""
    m = k - 1
    a = 1 / (1 + ratio)
    b = ratio / (1 + ratio)
    q = [chi2_quantile((i + 0.5) / points, m) / m for i in range(points)]
    steps = 200
    table = [t_quantile(0.975, m + m * j / steps) for j in range(steps + 1)]

    def t_of(v):
        pos = (v - m) / m * steps
        j = min(max(int(pos), 0), steps - 1)
        f = pos - j
        return table[j] + f * (table[j + 1] - table[j])

    total = 0.0
    for u in q:
        for w in q:
            s = a * u + b * w
            v = s * s * m / (a * a * u * u + b * b * w * w)
            total += 2 * N01.cdf(t_of(v) * math.sqrt(s)) - 1
    return total / (points * points)


def main():
    first = [130, 25, 410, 77, 1000]
    second = [200, 310, 90, 1500, 640]
    common = [150, 40, 455, 90, 1210]
    print("// Welch, %s against %s: difference, error, freedom, t, low, high:" % (first, second))
    print("//   %r, %r, %r, %r, %r, %r" % welch(first, second))
    flat = [72, 72, 72]
    spread = [0, 144, 72, 216]
    print("// Welch, %s against %s:" % (flat, spread))
    print("//   %r, %r, %r, %r, %r, %r" % welch(flat, spread))
    print("// paired, %s with %s: difference, error, freedom, t, low, high, correlation:" % (first, common))
    print("//   %r, %r, %r, %r, %r, %r, %r" % paired(first, common))
    print("// t(0.975, v):", ", ".join("{%r, %r}" % (v, t_quantile(0.975, v)) for v in (4.5, 7.25, 12.9, 36080.5)))
    # The ratios of the averages' variances, second to first, as 20 000 runs at each bound
    # give them (the rate hardly moves with it): the wait at 10, 10 and 11, 10 (1.98), its
    # idle time (0.46, the same rate as 2.16), the wait at 6, 5 and 7, 5 (1.52), the idle
    # time at 5, 6 and 5, 7 (1.39), the wait at 20, 20 and 22, 20 (1.965) and its idle time
    # (0.456, the same rate as 2.19); and equal variances.
    for k, ratio in ((5, 1.0), (10, 1.0), (30, 1.0), (5, 1.98), (10, 1.98), (10, 2.16), (10, 1.52), (10, 1.39),
                     (10, 1.965), (10, 2.19)):
        print("// Welch's coverage of normal averages, %d runs a series, variances %r to 1: %r"
              % (k, ratio, welch_normal_coverage(k, ratio)))


if __name__ == "__main__":
    main()
