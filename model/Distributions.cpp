// SPDX-License-Identifier: GPL-3.0-or-later
#include "Distributions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <limits>

namespace {

namespace policies = boost::math::policies;
using NoThrowDouble = policies::policy<policies::domain_error<policies::ignore_error>,
                                       policies::pole_error<policies::ignore_error>,
                                       policies::overflow_error<policies::ignore_error>,
                                       policies::evaluation_error<policies::ignore_error>,
                                       policies::rounding_error<policies::ignore_error>,
                                       policies::promote_float<false>, policies::promote_double<false>>;
using Normal = boost::math::normal_distribution<double, NoThrowDouble>;
using StudentT = boost::math::students_t_distribution<double, NoThrowDouble>;
using ChiSquared = boost::math::chi_squared_distribution<double, NoThrowDouble>;

} // namespace

double NormalDistribution(double x)
{
    return boost::math::cdf(Normal(), x);
}

double NormalQuantile(double p)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (!(p > 0))
        return p == 0 ? -Infinity : std::numeric_limits<double>::quiet_NaN();
    if (!(p < 1))
        return p == 1 ? Infinity : std::numeric_limits<double>::quiet_NaN();
    return boost::math::quantile(Normal(), p);
}

double NormalDensity(double x)
{
    return boost::math::pdf(Normal(), x);
}

double StudentQuantile(double p, double freedom)
{
    if (!(freedom > 0))
        return std::numeric_limits<double>::quiet_NaN();
    return boost::math::quantile(StudentT(freedom), p);
}

double ChiSquaredQuantile(double p, std::int64_t freedom)
{
    if (freedom < 1)
        return std::numeric_limits<double>::quiet_NaN();
    return boost::math::quantile(ChiSquared(static_cast<double>(freedom)), p);
}
