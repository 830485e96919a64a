// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The main window and "Zeitverlauf" placed together on the screens of a
// classroom: both whole, apart, at one scale.
#include "layout/WindowPlacement.h"
#include "layout/WindowLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace induktar {
namespace {

// Main and Companion are the two content sizes the placement rule receives. ScaleToFit below shows
// Main is 1017 by 717, and the note under the first test gives Companion's width as 888, so beside
// each other they need 1905 pixels.
constexpr Extent Main = MainContent;
constexpr Extent Companion = CompanionContent;
// As a window manager such as Openbox frames a window.
constexpr FrameMargins Framed{1, 24, 1, 5};

// One classroom screen: the area left for windows, the frame drawn round each window, whether the
// windows are expected beside or above each other, and the common scale the rule must find.
struct Screen {
    std::string name;
    Area available;
    FrameMargins frame;
    bool beside; // or one above the other
    double scale;
};

// gtest calls this to name a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

// The frame round a content area.
Area WithFrame(Area content, FrameMargins frame)
{
    // Left and top move out by their margins, and width and height grow by both margins. For
    // example, a 1017 by 717 content at (1, 24) with Framed gives a 1019 by 746 frame at (0, 0).
    return {content.left - frame.left, content.top - frame.top, content.width + frame.left + frame.right,
            content.height + frame.top + frame.bottom};
}

bool Inside(Area inner, Area outer)
{
    // Right and bottom edges are compared inclusively, so a frame flush with the edge of the
    // available area still counts as inside.
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool Overlap(Area a, Area b)
{
    // Intervals are half-open, so two frames that only share an edge do not overlap. The touching
    // checks below need this.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

class PlacedTogether : public testing::TestWithParam<Screen> {};

TEST_P(PlacedTogether, BothWholeApartAndAtOneScale)
{
    const Screen& screen = GetParam();
    // The placement gives content areas without frames; the frames are added back here so the
    // checks can be made against the screen's available area.
    const WindowPlacement placed = PlaceTogether(screen.available, screen.frame, Main, Companion);
    // The small tolerance lets the found scale differ slightly from the exact ratio listed in the
    // row.
    EXPECT_NEAR(placed.scale, screen.scale, 5e-4);
    const Area main = WithFrame(placed.main, screen.frame);
    const Area companion = WithFrame(placed.companion, screen.frame);
    EXPECT_TRUE(Inside(main, screen.available));
    EXPECT_TRUE(Inside(companion, screen.available));
    EXPECT_FALSE(Overlap(main, companion));
    // Touching: no room given away between them.
    if (screen.beside) {
        // Beside: the companion's frame starts at the pixel right after the main frame's right
        // edge, on the same top line.
        EXPECT_EQ(companion.left, main.left + main.width);
        EXPECT_EQ(companion.top, main.top);
    } else {
        EXPECT_EQ(companion.top, main.top + main.height);
        EXPECT_EQ(companion.left, main.left);
    }
    // The pair starts at the available area's corner. So framed_second_screen starts at x 1920,
    // and framed_1366x768_panel starts at y 30, under the panel.
    EXPECT_EQ(main.left, screen.available.left);
    EXPECT_EQ(main.top, screen.available.top);
    // Each content whole at the common scale, to the pixel.
    for (const auto& [area, content] : {std::pair{placed.main, Main}, std::pair{placed.companion, Companion}}) {
        // Each size is floored, never rounded up. For bare_1280x800, 1017 * 1280 / 1905 = 683.3
        // gives 683, and 717 * 1280 / 1905 = 481.8 gives 481.
        EXPECT_EQ(area.width, static_cast<int>(std::floor(content.width * placed.scale)));
        EXPECT_EQ(area.height, static_cast<int>(std::floor(content.height * placed.scale)));
        // Flooring loses under one pixel, so fitting the content into the floored size recovers
        // the scale within about 1 / height. For Main's 717 this allows about 0.0028.
        EXPECT_LE(std::abs(ScaleToFit({area.width, area.height}, content) - placed.scale), 2.0 / content.height);
    }
}

// Scales as the rule must find them: the room over the contents' sum, at most 1.
// At 1920 pixels both fit at full size (1017 + 888).
INSTANTIATE_TEST_SUITE_P(Classrooms, PlacedTogether,
                         testing::Values(Screen{"bare_1280x800", {0, 0, 1280, 800}, {}, true, 1280.0 / 1905},
                                         Screen{"bare_1366x768", {0, 0, 1366, 768}, {}, true, 1366.0 / 1905},
                                         Screen{"bare_1920x1080", {0, 0, 1920, 1080}, {}, true, 1.0},
                                         Screen{"bare_2560x1440", {0, 0, 2560, 1440}, {}, true, 1.0},
                                         // Two device pixels per pixel: a 2560 x 1600 panel is 1280 x 800 pixels.
                                         Screen{"bare_1280x720_hidpi", {0, 0, 1280, 720}, {}, true, 1280.0 / 1905},
                                         Screen{"framed_1280x800", {0, 0, 1280, 800}, Framed, true, 1276.0 / 1905},
                                         Screen{
                                             "framed_1366x768_panel", {0, 30, 1366, 738}, Framed, true, 1362.0 / 1905},
                                         Screen{"framed_1920x1080", {0, 0, 1920, 1080}, Framed, true, 1.0},
                                         Screen{"framed_2560x1440", {0, 0, 2560, 1440}, Framed, true, 1.0},
                                         Screen{"framed_second_screen", {1920, 0, 1920, 1080}, Framed, true, 1.0},
                                         // A screen turned upright: one above the other shows both at full size.
                                         Screen{"upright_1080x1920", {0, 0, 1080, 1920}, Framed, false, 1.0},
                                         Screen{"upright_800x1280", {0, 0, 800, 1280}, {}, false, 800.0 / 1017},
                                         // Low and wide: beside is limited by the height.
                                         Screen{"wide_2560x600", {0, 0, 2560, 600}, Framed, true, 571.0 / 717}),
                         [](const testing::TestParamInfo<Screen>& row) { return row.param.name; });

// One window size with the designed content size, the largest scale allowed, and the scale
// ContentScale must give.
struct Sized {
    std::string name;
    Extent window;
    Extent designed;
    double largest;
    double scale;
};

void PrintTo(const Sized& sized, std::ostream* out)
{
    *out << sized.name;
}

class ContentScaled : public testing::TestWithParam<Sized> {};

TEST_P(ContentScaled, ShrinksBelowTheControlsAndGrowsBeyondTheDesignedSize)
{
    const Sized& sized = GetParam();
    // In the rows, a window smaller than the content shrinks by its tighter side, as 683 / 1017
    // and 400 / 717 show. Sizes from 1017 by 717 up to 1025 by 725 keep 1. A larger window grows
    // the content until it reaches the cap: 1792 by 1400 gives 2 with no cap and 1.5 with a cap of
    // 1.5.
    EXPECT_NEAR(ContentScale(sized.window, sized.designed, sized.largest), sized.scale, 1e-12);
}

constexpr Extent MainDesigned{ContentWidth, ContentHeight};
constexpr Extent CompanionDesigned{CompanionWidth, CompanionHeight};
// An infinite cap lets the content grow without bound.
constexpr double Unbounded = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Windows, ContentScaled,
    testing::Values(Sized{"main_as_placed_at_full_size", {1017, 717}, MainDesigned, 1, 1.0},
                    Sized{"main_as_designed", {1025, 725}, MainDesigned, 1, 1.0},
                    Sized{"main_maximised_never_larger", {1920, 1050}, MainDesigned, 1, 1.0},
                    Sized{"main_stored_bounds", {1111, 1052}, MainDesigned, 1, 1.0},
                    Sized{"main_narrower", {683, 717}, MainDesigned, 1, 683.0 / 1017},
                    Sized{"main_lower", {1017, 400}, MainDesigned, 1, 400.0 / 717},
                    Sized{"companion_between_controls_and_margin", {892, 637}, CompanionDesigned, Unbounded, 1.0},
                    Sized{"companion_enlarged", {1792, 1400}, CompanionDesigned, Unbounded, 2.0},
                    Sized{"companion_enlarged_to_its_limit", {1792, 1400}, CompanionDesigned, 1.5, 1.5},
                    Sized{"companion_smaller", {444, 633}, CompanionDesigned, Unbounded, 0.5}),
    [](const testing::TestParamInfo<Sized>& row) { return row.param.name; });

// One page size: whether the companion is shown, whether it is expected beside or below, the
// expected scale, and the turn of the device that TurnToEnlarge must report.
struct Viewport {
    std::string name;
    Extent size;
    bool companion;
    bool beside;
    double scale;
    Turn turn;
};

void PrintTo(const Viewport& viewport, std::ostream* out)
{
    *out << viewport.name;
}

class PlacedInViewport : public testing::TestWithParam<Viewport> {};

// The page's windows whole, the gap between them, centred, at one scale, and
// the turn that would enlarge them by a quarter or more.
TEST_P(PlacedInViewport, WholeCentredAndApart)
{
    const Viewport& viewport = GetParam();
    const WindowPlacement placed = PlaceInViewport(viewport.size, viewport.companion);
    EXPECT_NEAR(placed.scale, viewport.scale, 5e-4);
    // Example: ipad_sideways stacks at 768 / 1398 = 0.549. Upright it would get 1024 / 1398 =
    // 0.733, a third more, so the row expects Upright. alone_phone_sideways would shrink from 390
    // / 725 to 390 / 1025 upright, so it expects None.
    EXPECT_EQ(TurnToEnlarge(viewport.size, viewport.companion), viewport.turn);
    // The page's areas are measured from its own corner, so the view starts at (0, 0).
    const Area view{0, 0, viewport.size.width, viewport.size.height};
    EXPECT_TRUE(Inside(placed.main, view));
    EXPECT_EQ(placed.main.width, static_cast<int>(std::floor(PageMainWindow.width * placed.scale)));
    if (!viewport.companion) {
        // Centred means the space left over is split evenly, within one pixel when it is odd:
        // twice the left margin plus the width equals the view's width.
        EXPECT_LE(std::abs(2 * placed.main.left + placed.main.width - view.width), 1);
        EXPECT_LE(std::abs(2 * placed.main.top + placed.main.height - view.height), 1);
        return;
    }
    EXPECT_TRUE(Inside(placed.companion, view));
    EXPECT_FALSE(Overlap(placed.main, placed.companion));
    // The gap is scaled and floored like the windows. On the projector, 8 * 1920 / 1929 = 7.96
    // gives 7, and the checks below still allow one pixel either way.
    const int gap = static_cast<int>(std::floor(PageWindowGap * placed.scale));
    if (viewport.beside) {
        EXPECT_EQ(placed.companion.top, placed.main.top);
        EXPECT_NEAR(placed.companion.left - placed.main.left - placed.main.width, gap, 1);
        // The margin before main equals the margin after the companion, so the pair as a whole is
        // centred across the view.
        EXPECT_LE(std::abs(placed.main.left + placed.companion.left + placed.companion.width - view.width), 1);
    } else {
        EXPECT_EQ(placed.companion.left, placed.main.left);
        EXPECT_NEAR(placed.companion.top - placed.main.top - placed.main.height, gap, 1);
        // Stacked, the same holds vertically: the space above main equals the space below the
        // companion, within a pixel.
        EXPECT_LE(std::abs(placed.main.top + placed.companion.top + placed.companion.height - view.height), 1);
    }
}

// Beside: 1025 + 8 + 896 by 725; below: 1025 by 725 + 8 + 665 (the title bar's 24 included).
INSTANTIATE_TEST_SUITE_P(
    Devices, PlacedInViewport,
    testing::Values(Viewport{"alone_as_designed", {1025, 725}, false, true, 1.0, Turn::None},
                    Viewport{"alone_enlarged", {2050, 1450}, false, true, 2.0, Turn::None},
                    Viewport{"alone_ipad_upright", {768, 1024}, false, true, 768.0 / 1025, Turn::Sideways},
                    Viewport{"alone_phone_sideways", {844, 390}, false, true, 390.0 / 725, Turn::None},
                    Viewport{"projector", {1920, 1080}, true, true, 1920.0 / 1929, Turn::None},
                    Viewport{"enlarged", {3858, 1450}, true, true, 2.0, Turn::None},
                    Viewport{"chromebook", {1366, 768}, true, true, 1366.0 / 1929, Turn::None},
                    Viewport{"ipad_sideways", {1024, 768}, true, false, 768.0 / 1398, Turn::Upright},
                    Viewport{"ipad_upright", {768, 1024}, true, false, 1024.0 / 1398, Turn::None},
                    Viewport{"phone_upright", {390, 844}, true, false, 390.0 / 1025, Turn::None},
                    Viewport{"phone_sideways", {844, 390}, true, true, 844.0 / 1929, Turn::None}),
    [](const testing::TestParamInfo<Viewport>& row) { return row.param.name; });

// The scale is the smaller of the two ratios. 2034 by 717 stays 1 because the height allows no
// more. 1025 by 1450 against 2050 by 725 gives min(0.5, 2) = 0.5.
TEST(ScaleToFit, TheTighterSideDecides)
{
    EXPECT_DOUBLE_EQ(ScaleToFit({1017, 717}, Main), 1.0);
    EXPECT_DOUBLE_EQ(ScaleToFit({2034, 717}, Main), 1.0);
    EXPECT_DOUBLE_EQ(ScaleToFit({2034, 1434}, Main), 2.0);
    EXPECT_DOUBLE_EQ(ScaleToFit({1025, 1450}, {2050, 725}), 0.5);
}

} // namespace
} // namespace induktar
