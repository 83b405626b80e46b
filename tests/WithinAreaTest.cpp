#include "WithinArea.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}

namespace {

struct Case {
    const char *name;
    QRect frame, area, expected;
};

// The window's designed frame, and areas for windows that do not start at (0, 0): below a
// top panel, right of a left panel, on a second monitor to the left (negative x) or to the
// right, above a monitor stacked higher (negative y).
constexpr QRect Designed(180, 194, 1291, 593);

const Case Cases[] = {
    {"insideBelowATopPanelStays", Designed, {0, 27, 1600, 973}, Designed},
    {"aboveTheTopPanelMovesDown", {180, 10, 1291, 593}, {0, 27, 1600, 973}, {180, 27, 1291, 593}},
    {"pastTheBottomMovesUpToThePanel", {180, 500, 1291, 593}, {0, 27, 1600, 741}, {180, 175, 1291, 593}},
    {"leftOfALeftPanelMovesRight", {0, 194, 1291, 593}, {48, 0, 1552, 1000}, {48, 194, 1291, 593}},
    {"insideALeftMonitorStays", {-1100, 194, 1000, 593}, {-1280, 0, 1280, 1024}, {-1100, 194, 1000, 593}},
    {"pastALeftMonitorsRightEdgeMovesLeft", {-800, 194, 1000, 593}, {-1280, 0, 1280, 1024}, {-1000, 194, 1000, 593}},
    {"pastALeftMonitorsLeftEdgeMovesRight", {-1400, 194, 1000, 593}, {-1280, 0, 1280, 1024}, {-1280, 194, 1000, 593}},
    {"widerThanALeftMonitorTakesItsWidth", {-1200, 100, 1291, 593}, {-1280, 0, 1280, 1024}, {-1280, 100, 1280, 593}},
    {"onARightMonitorMovesToItsCorner", {1500, 700, 1291, 593}, {1600, 0, 1366, 768}, {1600, 175, 1291, 593}},
    {"aboveAHigherMonitorMovesDown", {180, -900, 1291, 593}, {0, -768, 1366, 768}, {75, -768, 1291, 593}},
    {"largerThanANetbooksAreaTakesIt", Designed, {-1024, 40, 1024, 560}, {-1024, 40, 1024, 560}},
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class WithinAreaTest : public testing::TestWithParam<Case>
{
};

// The frame lies within the area, at its own place and size where it can, moved only as far
// as it must, and no larger than the area.
TEST_P(WithinAreaTest, frameLiesWithinTheArea)
{
    const Case &c = GetParam();
    const QRect fitted = WithinArea(c.frame, c.area);
    EXPECT_EQ(fitted, c.expected);
    EXPECT_TRUE(c.area.contains(fitted));
}

INSTANTIATE_TEST_SUITE_P(Areas, WithinAreaTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace
