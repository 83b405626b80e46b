// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

struct InViewCase {
    const char *name;
    QRect frame, other, expected;
};

constexpr int Strip = 64;
constexpr QSize Smallest(400, 300);
constexpr QRect Screen(0, 0, 1366, 768);

const InViewCase InViewCases[] = {
    // A window that fills the screen: the top strip of it stays in view.
    {"coversAFullScreenWindowLeavesItsTop", Screen, Screen, {0, 64, 1366, 704}},
    // Lower in the screen, the other window's bottom strip leaves more room than its top.
    {"coversALowWindowLeavesItsBottom", Screen, {75, 175, 1291, 593}, {0, 0, 1366, 704}},
    // High in the screen, its top strip leaves more.
    {"coversAHighWindowLeavesItsTop", Screen, {75, 0, 1291, 593}, {0, 64, 1366, 704}},
    // Where neither the top nor the bottom leaves the smallest frame, a side gives way.
    {"tooLowForEitherLeavesASide", {0, 0, 1366, 400}, {100, 60, 1000, 280}, {164, 0, 1202, 400}},
    // Nothing gives way where every side would leave the frame too small.
    {"tooSmallForAnySideStays", {0, 0, 420, 320}, {10, 10, 400, 300}, {0, 0, 420, 320}},
    // A window already partly in view, or wholly, is left as it is.
    {"partlyCoveredStays", {0, 0, 1000, 700}, {180, 194, 1291, 593}, {0, 0, 1000, 700}},
    {"besideStays", {0, 0, 600, 700}, {700, 0, 600, 700}, {0, 0, 600, 700}},
};

void PrintTo(const InViewCase &c, std::ostream *out)
{
    *out << c.name;
}

class LeavingInViewTest : public testing::TestWithParam<InViewCase>
{
};

// The frame leaves a strip of the other window in view where it would cover it whole, and
// is never made smaller than it may be.
TEST_P(LeavingInViewTest, stripOfTheOtherStaysInView)
{
    const InViewCase &c = GetParam();
    const QRect fitted = LeavingInView(c.frame, c.other, Strip, Smallest);
    EXPECT_EQ(fitted, c.expected);
    EXPECT_TRUE(c.frame.contains(fitted));
    EXPECT_FALSE(fitted.contains(c.other) && fitted != c.frame);
}

INSTANTIATE_TEST_SUITE_P(Windows, LeavingInViewTest, testing::ValuesIn(InViewCases),
                         [](const testing::TestParamInfo<InViewCase> &info) { return std::string(info.param.name); });

} // namespace

namespace {

struct ClearCase {
    const char *name;
    QRect area, keep, expected;
    bool room;  // a side of the fields has room for the window's usable size
};

// A run window designed at 1440 x 800, usable from 700 x 400, beside main windows' input
// fields and button: on a screen with room beside or below them, and on ones without.
constexpr QSize Wanted(1440, 800);
constexpr QSize Usable(700, 400);

const ClearCase ClearCases[] = {
    // 1920 x 1080: below the fields is the largest room, the whole width high.
    {"fullHdGoesBelowTheFields", {0, 0, 1920, 1080}, {430, 250, 634, 136}, {0, 387, 1440, 693}, true},
    // A screen with the fields low down: above them.
    {"fieldsLowDownGoAbove", {0, 0, 1920, 1080}, {430, 700, 634, 136}, {0, 0, 1440, 699}, true},
    // A wide screen with the fields at the left: right of them, at its whole size.
    {"wideScreenGoesRight", {0, 0, 2560, 1080}, {100, 100, 600, 400}, {701, 0, 1440, 800}, true},
    // Fields at the right: left of them, next to them.
    {"fieldsAtTheRightGoLeft", {0, 0, 2560, 1080}, {1800, 100, 600, 900}, {359, 0, 1440, 800}, true},
    // An area that starts below a panel and right of a dock.
    {"panelsBoundTheRoom", {48, 27, 1872, 1053}, {430, 250, 634, 136}, {48, 387, 1440, 693}, true},
    // No side has room: the whole area, which covers what it must.
    {"laptopTakesTheArea", {0, 0, 1366, 768}, {300, 250, 634, 300}, {0, 0, 1366, 768}, false},
    // No side has room for the window's usable size, and the right corners cover less of
    // the fields than the left ones.
    {"noRoomCoversLeast", {0, 0, 1600, 1000}, {0, 300, 1000, 450}, {160, 0, 1440, 800}, false},
};

void PrintTo(const ClearCase &c, std::ostream *out)
{
    *out << c.name;
}

class ClearOfTest : public testing::TestWithParam<ClearCase>
{
};

// Beside or below the fields where there is room, within the area always; where there is
// room, nothing of them covered.
TEST_P(ClearOfTest, windowStandsClearOfTheFieldsWhereThereIsRoom)
{
    const ClearCase &c = GetParam();
    const QRect place = ClearOf(Wanted, Usable, c.area, c.keep);
    EXPECT_EQ(place, c.expected);
    EXPECT_TRUE(c.area.contains(place));
    EXPECT_EQ(!place.intersects(c.keep), c.room);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClearOfTest, testing::ValuesIn(ClearCases),
                         [](const testing::TestParamInfo<ClearCase> &info) { return std::string(info.param.name); });

} // namespace
