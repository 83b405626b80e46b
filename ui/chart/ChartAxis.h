#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

// The numbers along a chart's axis: round values from 0, and their labels as a reader takes
// them in, for the time chart and any other chart of the program.

// Round values from 0 to `end`, no more than `most` of them (two at least): the smallest
// step of 1, 2 or 5 times a power of ten that fits.
std::vector<std::int64_t> AxisTicks(std::int64_t end, int most);

// The labels of these values, all in one unit: grouped as the explanations group numbers
// ("5000", "12 345"), or, once the largest reaches a million, in millions, milliards or
// trillions with a decimal comma where needed ("0", "2,5 млн", "50 млрд").
QStringList AxisLabels(const std::vector<std::int64_t> &ticks);
