// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

// The numbers along a chart's axis: round values, and their labels as a reader takes them
// in, for every chart of the program.

// Round values from 0 to `end`, no more than `most` of them (two at least): the smallest
// step of 1, 2 or 5 times a power of ten that fits.
std::vector<std::int64_t> AxisTicks(std::int64_t end, int most);
// The same for real numbers from `from` to `to`: the step, and the multiples of it within.
double AxisStep(double from, double to, int most);
std::vector<double> AxisTicks(double from, double to, double step);

// The labels of ticks `step` apart, all in one unit: grouped as the explanations group
// numbers ("5000", "12 345", "0,25"), with as many decimals as the step needs; or, once the
// largest reaches a million, in millions, milliards or trillions with a decimal comma where
// needed ("0", "2,5 млн", "50 млрд"), unless that would take more than three decimals.
QStringList AxisLabels(const std::vector<double> &ticks, double step);
QStringList AxisLabels(const std::vector<std::int64_t> &ticks);
// One such label alone, as for measuring the room labels take.
QString AxisLabel(double value, double step);
