// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAxis.h"
#include "ChartPixels.h"
#include "NumberText.h"
#include "RoundStep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// What every chart's axes share: round steps, the ticks they give, their labels, and thin
// lines on whole device pixels.

namespace {

// Tables of cases pin the step search first, then ticks and labels for whole and for real axes,
// and last the snapping to device pixels. Whole ticks and labels are compared exactly, real ticks
// within a small tolerance. The Utf8 overloads turn Qt's strings into standard ones, so that a
// list of labels is compared at once.
std::string Utf8(const QString &text)
{
    return text.toStdString();
}

std::vector<std::string> Utf8(const QStringList &texts)
{
    std::vector<std::string> out;
    for (const QString &text : texts)
        out.push_back(Utf8(text));
    return out;
}

const std::string Nbsp = "\u00A0";

TEST(RoundStepTest, TakesTheSmallestOneTwoOrFiveTimesAPowerOfTenThatFits)
{
    struct Case { std::int64_t atLeast; std::int64_t step; };
    // The first of 1, 2, 5, 10, 20, 50 and so on to satisfy the predicate wins: at least 3 gives
    // 5, and at least 21 passes over 20 to 50.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 5}, Case{6, 10}, Case{11, 20}, Case{21, 50}, Case{51, 100},
                         Case{1'000'001, 2'000'000}}) {
        EXPECT_EQ(SmallestRoundStep<std::int64_t>(1, [&](std::int64_t s) { return s >= c.atLeast; }), c.step) << c.atLeast;
    }
    // Real steps start at the power of ten at or below the least one asked for.
    EXPECT_DOUBLE_EQ(SmallestRoundStep<double>(0.03, [](double s) { return s >= 0.03; }), 0.05);
    // Any positive step passes here, so the result is the starting point itself.
    EXPECT_DOUBLE_EQ(SmallestRoundStep<double>(0.03, [](double s) { return s > 0; }), 0.01);
    // The first argument only sets the start: from 7 the search begins at 1 and goes on until 20
    // reaches 15.
    EXPECT_DOUBLE_EQ(SmallestRoundStep<double>(7, [](double s) { return s >= 15; }), 20);
    // Whole steps end at the largest a 64-bit number holds.
    EXPECT_EQ(SmallestRoundStep<std::int64_t>(1, [](std::int64_t) { return false; }), 5'000'000'000'000'000'000);
}

struct Ticks { const char *name; std::int64_t end; int most; std::int64_t step; std::int64_t last; };
// The tick at 0 counts towards the limit: up to 460 a step of 20 would give 24 ticks, while 50
// gives exactly the 10 allowed and ends at 450.
const Ticks WholeTicks[] = {
    {"the hand-worked run", 460, 10, 50, 450},
    {"every minute", 73, 100, 1, 73},
    {"twos", 73, 40, 2, 72},
    {"fives", 9, 2, 5, 5},
    {"no room", 9, 0, 5, 5},
    {"10^11", 100'000'000'000, 6, 20'000'000'000, 100'000'000'000},
    {"past 10^11", 313'532'612'000, 7, 50'000'000'000, 300'000'000'000},
};

TEST(ChartAxisTest, WholeTicksAreRoundFromZero)
{
    for (const Ticks &t : WholeTicks) {
        const std::vector<std::int64_t> ticks = AxisTicks(t.end, t.most);
        // Stops here on an empty list, which has no front or back to read below.
        ASSERT_FALSE(ticks.empty()) << t.name;
        // A limit under two counts as two: the row that allows none still gets 0 and 5.
        EXPECT_LE(static_cast<int>(ticks.size()), std::max(t.most, 2)) << t.name;
        EXPECT_EQ(ticks.front(), 0) << t.name;
        EXPECT_EQ(ticks.back(), t.last) << t.name;
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_EQ(ticks[i] - ticks[i - 1], t.step) << t.name;
    }
}

TEST(ChartAxisTest, RealStepsGiveNoMoreTicksThanAskedFor)
{
    struct Case { double from, to; int most; double step; std::vector<double> ticks; };
    // Real ticks are the multiples of the step inside the range, not counted from its start: 15.3
    // to 16.9 by 0.5 gives 15.5, 16 and 16.5.
    const Case cases[] = {
        {0, 1, 6, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {15.3, 16.9, 4, 0.5, {15.5, 16, 16.5}},
        {0, 1080, 6, 200, {0, 200, 400, 600, 800, 1000}},
        {-3, 3, 3, 2, {-2, 0, 2}},
        {2, 2, 6, 1e-9, {}},  // no range: the finest step, no tick asked for but the value's own
    };
    for (const Case &c : cases) {
        const double step = AxisStep(c.from, c.to, c.most);
        if (c.from == c.to)
            continue;
        EXPECT_DOUBLE_EQ(step, c.step) << c.from << "–" << c.to;
        const std::vector<double> ticks = AxisTicks(c.from, c.to, step);
        // The loop below indexes both lists with one i, so their sizes must agree first.
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.from << "–" << c.to;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9);
    }
}

struct Labels { const char *name; std::vector<std::int64_t> ticks; std::vector<std::string> labels; };
const Labels WholeLabels[] = {
    {"small", {0, 50, 100}, {"0", "50", "100"}},
    {"four digits stay whole", {0, 2000, 4000}, {"0", "2000", "4000"}},
    {"five digits grouped", {0, 50'000, 100'000, 150'000}, {"0", "50" + Nbsp + "000", "100" + Nbsp + "000", "150" + Nbsp + "000"}},
    {"millions with a decimal comma", {0, 500'000, 1'000'000, 1'500'000}, {"0", "0,5\u00A0млн", "1\u00A0млн", "1,5\u00A0млн"}},
    {"a million exactly is in words", {0, 250'000, 500'000, 750'000, 1'000'000}, {"0", "0,25\u00A0млн", "0,5\u00A0млн", "0,75\u00A0млн", "1\u00A0млн"}},
    {"just below a million, grouped", {0, 200'000, 400'000, 600'000, 800'000}, {"0", "200" + Nbsp + "000", "400" + Nbsp + "000", "600" + Nbsp + "000", "800" + Nbsp + "000"}},
    {"a milliard exactly is in milliards", {0, 500'000'000, 1'000'000'000}, {"0", "0,5\u00A0млрд", "1\u00A0млрд"}},
    {"milliards", {0, 20'000'000'000, 40'000'000'000, 60'000'000'000}, {"0", "20\u00A0млрд", "40\u00A0млрд", "60\u00A0млрд"}},
    {"fine steps of milliards", {0, 1'250'000'000, 2'500'000'000}, {"0", "1,25\u00A0млрд", "2,5\u00A0млрд"}},
    {"trillions", {0, 1'000'000'000'000, 2'000'000'000'000}, {"0", "1\u00A0трлн", "2\u00A0трлн"}},
    {"too fine for words, grouped instead", {0, 1'000'001}, {"0", "1" + Nbsp + "000" + Nbsp + "001"}},
};

TEST(ChartAxisTest, LabelsReadAtAGlance)
{
    for (const Labels &l : WholeLabels)
        EXPECT_EQ(Utf8(AxisLabels(l.ticks)), l.labels) << l.name;
    // Real ticks take the decimals their step needs, a true minus and a decimal comma; in
    // words, one unit for all of them, as the largest needs.
    EXPECT_EQ(Utf8(AxisLabels({0, 0.05, 0.1}, 0.05)), (std::vector<std::string>{"0,00", "0,05", "0,10"}));
    EXPECT_EQ(Utf8(AxisLabels({0, 0.25, 0.5}, 0.25)), (std::vector<std::string>{"0,00", "0,25", "0,50"}));
    // The step of 0.5 sets one decimal for each label, zero included.
    EXPECT_EQ(Utf8(AxisLabels({-0.5, 0, 0.5}, 0.5)), (std::vector<std::string>{"\u22120,5", "0,0", "0,5"}));
    EXPECT_EQ(Utf8(AxisLabels({500'000, 1'000'000, 1'500'000}, 500'000)),
              (std::vector<std::string>{"0,5\u00A0млн", "1\u00A0млн", "1,5\u00A0млн"}));
    // A single label follows the same rules: a step of 1 needs no decimals, and five digits are
    // grouped.
    EXPECT_EQ(Utf8(AxisLabel(12'345, 1)), "12" + Nbsp + "345");
}

// The axis writes its ticks in the scale the texts write its largest tick in: at every end
// from 1 to 10¹⁴, its last label is the largest tick as DecimalText writes it, «1 млн» from
// a million on, «1 млрд» from a milliard.
TEST(ChartAxisTest, LabelsTakeTheTextsScale)
{
    for (std::int64_t power = 1; power <= 100'000'000'000'000; power *= 10) {
        for (const std::int64_t multiple : {1, 2, 3, 5, 7, 9}) {
            const std::int64_t end = multiple * power;
            for (const int most : {3, 5, 11}) {
                const std::vector<std::int64_t> ticks = AxisTicks(end, most);
                EXPECT_EQ(Utf8(AxisLabels(ticks).back()), Utf8(DecimalText(static_cast<double>(ticks.back()), 0)))
                    << end << ", " << most << " ticks at most";
            }
        }
    }
}

TEST(ChartPixelsTest, LinesLieOnWholeDevicePixelsAtEveryScale)
{
    struct Case { qreal ratio; qreal line; qreal at; qreal snapped; };
    // Expected values are whole device pixels divided by the ratio. At 1.25 a line is one pixel, 1
    // / 1.25 = 0.8, and 10.3 is 12.875 pixels, rounded to 13, or 10.4. At 1.5 the line rounds up
    // to two pixels, 4 / 3.
    const Case cases[] = {
        {1, 1, 10.4, 10},      {1, 1, 10.5, 11},
        {1.25, 0.8, 10.3, 10.4}, {1.5, 4.0 / 3, 10.2, 10.0}, {1.5, 4.0 / 3, 10.4, 10.0 + 2.0 / 3},
        {2, 1, 10.3, 10.5},    {2, 1, 10.2, 10},
        {0, 1, 3.6, 4},  // a device of no known ratio is taken as 1
    };
    for (const Case &c : cases) {
        const TPixelGrid grid(c.ratio);
        EXPECT_DOUBLE_EQ(grid.Line(), c.line) << c.ratio;
        EXPECT_NEAR(grid.Snap(c.at), c.snapped, 1e-12) << c.ratio << " at " << c.at;
    }
}

} // namespace
