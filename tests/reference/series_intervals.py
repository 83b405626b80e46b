#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Works out, apart from the program and with Python's standard library alone, the values
# that tests/SeriesIntervalsTest.cpp checks: the four 95 % intervals of small series, the
# resample generator's output, the quantiles of t and χ², the pooled skewness with its
# standard error, and the Edgeworth prediction. Each is computed from its definition: exact
# fractions for the means, bisection on distribution functions worked out by series and
# continued fractions for the quantiles. Its output is pasted into the test.
# usage: python3 tests/reference/series_intervals.py
import math
from fractions import Fraction
from statistics import NormalDist, stdev

MASK64 = (1 << 64) - 1
N01 = NormalDist()


class Pcg32:
    """O'Neill's pcg32_srandom_r and pcg32_random_r (XSH RR)."""

    def __init__(self, state, stream):
        self.state = 0
        self.inc = ((stream << 1) | 1) & MASK64
        self.next()
        self.state = (self.state + state) & MASK64
        self.next()

    def next(self):
        old = self.state
        self.state = (old * 6364136223846793005 + self.inc) & MASK64
        shifted = (((old >> 18) ^ old) >> 27) & 0xFFFFFFFF
        rot = old >> 59
        return ((shifted >> rot) | (shifted << ((-rot) & 31))) & 0xFFFFFFFF

    def below(self, n):
        """Lemire's unbiased multiply-and-shift."""
        m = self.next() * n
        if (m & 0xFFFFFFFF) < n:
            t = (2**32 - n) % n
            while (m & 0xFFFFFFFF) < t:
                m = self.next() * n
        return m >> 32


RESAMPLE_STREAM = 0x5EEDB00757AB0001


def quantile6(values, p):
    """The order statistic at p(B + 1), linear between neighbours; infinite ones win."""
    v = sorted(values)
    b = len(v)
    pos = p * (b + 1)
    if pos <= 1:
        return v[0]
    if pos >= b:
        return v[-1]
    k = math.floor(pos)
    frac = pos - k
    lo, hi = v[k - 1], v[k]
    if frac == 0 or lo == hi:
        return lo
    if lo == -math.inf:
        return -math.inf
    if hi == math.inf:
        return math.inf
    return lo + frac * (hi - lo)


def betacf(a, b, x):
    """Lentz's continued fraction for the incomplete beta function."""
    tiny = 1e-300
    c, d = 1.0, 1.0 - (a + b) * x / (a + 1)
    d = 1 / (d if abs(d) > tiny else tiny)
    h = d
    for m in range(1, 10000):
        m2 = 2 * m
        aa = m * (b - m) * x / ((a + m2 - 1) * (a + m2))
        d = 1 + aa * d
        d = 1 / (d if abs(d) > tiny else tiny)
        c = 1 + aa / c
        c = c if abs(c) > tiny else tiny
        h *= d * c
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1))
        d = 1 + aa * d
        d = 1 / (d if abs(d) > tiny else tiny)
        c = 1 + aa / c
        c = c if abs(c) > tiny else tiny
        delta = d * c
        h *= delta
        if abs(delta - 1) < 1e-16:
            break
    return h


def incomplete_beta(a, b, x):
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    front = math.exp(math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b) + a * math.log(x) + b * math.log1p(-x))
    if x < (a + 1) / (a + b + 2):
        return front * betacf(a, b, x) / a
    return 1 - front * betacf(b, a, 1 - x) / b


def t_cdf(t, v):
    x = v / (v + t * t)
    tail = 0.5 * incomplete_beta(v / 2, 0.5, x)
    return 1 - tail if t > 0 else tail


def lower_gamma(s, x):
    """The regularized lower incomplete gamma function, by its series or continued fraction."""
    if x <= 0:
        return 0.0
    if x < s + 1:
        term = total = 1 / s
        k = s
        while True:
            k += 1
            term *= x / k
            total += term
            if term < total * 1e-17:
                break
        return total * math.exp(-x + s * math.log(x) - math.lgamma(s))
    tiny = 1e-300
    b = x + 1 - s
    c, d = 1 / tiny, 1 / b
    h = d
    for i in range(1, 10000):
        an = -i * (i - s)
        b += 2
        d = an * d + b
        d = 1 / (d if abs(d) > tiny else tiny)
        c = b + an / c
        c = c if abs(c) > tiny else tiny
        delta = d * c
        h *= delta
        if abs(delta - 1) < 1e-16:
            break
    return 1 - math.exp(-x + s * math.log(x) - math.lgamma(s)) * h


def bisect(f, target, lo, hi):
    for _ in range(200):
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            break
        if f(mid) < target:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def t_quantile(p, v):
    return bisect(lambda t: t_cdf(t, v), p, 0.0, 1000.0)


def chi2_quantile(p, v):
    return bisect(lambda x: lower_gamma(v / 2, x / 2), p, 0.0, 10000.0)


def intervals(samples, divisor, seed, b):
    """The four intervals of each sample, the resamples' indices shared by the samples."""
    n = len(samples[0])
    rng = Pcg32(seed, RESAMPLE_STREAM)
    draws = [[rng.below(n) for _ in range(n)] for _ in range(b)]
    out = []
    for sums in samples:
        x = [Fraction(s, divisor) for s in sums]
        mean = sum(x) / n
        xf = [float(v) for v in x]
        s = stdev(xf)
        t = t_quantile(0.975, n - 1)
        half = t * s / math.sqrt(n)
        mu3 = float(sum((v - mean) ** 3 for v in x) / n)
        shift = mu3 / (6 * s * s * n)
        m = float(mean)
        student = (m - half, m + half)
        johnson = (m + shift - half, m + shift + half)
        # BCa
        means = [sum(x[i] for i in d) / n for d in draws]
        below = sum(1 for v in means if v < mean) + Fraction(1, 2) * sum(1 for v in means if v == mean)
        z0 = N01.inv_cdf(float(below / b))
        jack = [(sum(x) - x[i]) / (n - 1) for i in range(n)]
        jbar = sum(jack) / n
        num = float(sum((jbar - j) ** 3 for j in jack))
        den = float(sum((jbar - j) ** 2 for j in jack))
        a = num / (6 * den ** 1.5)
        ends = []
        for z in (N01.inv_cdf(0.025), N01.inv_cdf(0.975)):
            w = z0 + z
            ends.append(quantile6([float(v) for v in means], N01.cdf(z0 + w / (1 - a * w))))
        # bootstrap-t
        se = s / math.sqrt(n)
        tstar = []
        for d in draws:
            r = [xf[i] for i in d]
            sr = stdev(r)
            diff = sum(x[i] for i in d) / n - mean
            if sr > 0:
                tstar.append(float(diff) / (sr / math.sqrt(n)))
            else:
                tstar.append(0.0 if diff == 0 else math.copysign(math.inf, diff))
        q_lo, q_hi = quantile6(tstar, 0.025), quantile6(tstar, 0.975)
        boot_t = (m - q_hi * se, m - q_lo * se)
        out.append((student, johnson, tuple(ends), boot_t))
    return out


def skewness(values):
    """G1 and its delta-method standard error from the central moments up to the sixth."""
    n = len(values)
    mean = sum(Fraction(v) for v in values) / n
    mom = {k: float(sum((Fraction(v) - mean) ** k for v in values) / n) for k in range(2, 7)}
    m2, m3, m4, m5, m6 = (mom[k] for k in range(2, 7))
    adjust = math.sqrt(n * (n - 1)) / (n - 2)
    g = m3 / m2 ** 1.5
    var = ((m6 - m3 ** 2 - 6 * m4 * m2 + 9 * m2 ** 3) / m2 ** 3 - 3 * m3 * (m5 - 4 * m3 * m2) / m2 ** 4
           + 2.25 * m3 ** 2 * (m4 - m2 ** 2) / m2 ** 5) / n
    return adjust * g, adjust * math.sqrt(var)


def main():
    r = Pcg32(42, 54)
    print("// PCG32 from state 42, stream 54:", ", ".join("0x%08x" % r.next() for _ in range(6)))
    r = Pcg32(7, RESAMPLE_STREAM)
    print("// below(5) from series seed 7:", ", ".join(str(r.below(5)) for _ in range(12)))
    r = Pcg32(7, RESAMPLE_STREAM)
    print("// below(3000000000) from series seed 7:", ", ".join(str(r.below(3000000000)) for _ in range(6)))
    print("// t(0.975, v):", ", ".join("{%d, %r}" % (v, t_quantile(0.975, v)) for v in (1, 4, 9, 29, 30, 31, 49, 99, 199, 1000)))
    print("// chi2(p, v):", ", ".join("{%r, %d, %r}" % (p, v, chi2_quantile(p, v)) for v in (1, 4, 9, 29) for p in (0.025, 0.975)))
    cases = [
        ("a skewed wait of five runs", [[130, 25, 410, 77, 1000], [0, 0, 0, 0, 72]], 72, 7, 999),
        ("two runs: three distinct resamples", [[144, 0], [10, 20]], 72, 3, 199),
        ("ten runs, one far out", [[500, 510, 490, 700, 505, 495, 520, 480, 800, 515],
                                   [3, 0, 0, 1, 0, 2, 0, 0, 9, 0]], 72, 4, 999),
        ("seven runs, symmetric", [[10, 20, 30, 40, 50, 60, 70], [7, 7, 7, 8, 9, 9, 9]], 72, 11, 1999),
    ]
    for name, samples, divisor, seed, b in cases:
        print("// %s: seed %d, %d resamples" % (name, seed, b))
        for sums, found in zip(samples, intervals(samples, divisor, seed, b)):
            print("//   %s:" % sums, "; ".join("{%r, %r}" % e for e in found))
    values = [x / 72 for x in [130, 25, 410, 77, 1000, 0, 0, 0, 72, 500, 510, 490, 700, 505, 495, 520, 480, 800, 515]]
    print("// skewness of the 19 values:", "%r, %r" % skewness(values))
    z = N01.inv_cdf(0.975)
    for g, n in ((1.953, 5), (-0.5, 30), (2.65, 30)):
        shift = g * N01.pdf(z) * (2 * z * z + 1) / (6 * math.sqrt(n))
        print("// Edgeworth at skewness %r, %d runs: %r, %r" % (g, n, 0.025 + shift, 0.025 - shift))


if __name__ == "__main__":
    main()
