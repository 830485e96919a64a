// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Which pair of markers "Zeichnen" puts on the ring's cross-sections.
#include "model/CurrentMarkers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace induktar {
namespace {

// One row of the rule; an empty field matches either value.
struct MarkerRule {
    bool added;
    std::optional<bool> ring;
    std::optional<bool> reversed;
    std::optional<bool> switchOn;
    MarkerPair markers;
};

constexpr MarkerRule Rules[] = {
    {false, true, {}, {}, MarkerPair::CrossOnTop},   {false, false, {}, {}, MarkerPair::None},
    {true, {}, false, true, MarkerPair::CrossOnTop}, {true, {}, false, false, MarkerPair::DotOnTop},
    {true, {}, true, true, MarkerPair::DotOnTop},    {true, {}, true, false, MarkerPair::CrossOnTop},
};

bool Matches(std::optional<bool> rule, bool value)
{
    return !rule || *rule == value;
}

// Every combination of the four selections, against the one rule that covers it.
TEST(CurrentMarkers, EverySelectionFollowsItsRule)
{
    for (const bool added : {false, true}) {
        for (const bool ring : {false, true}) {
            for (const bool reversed : {false, true}) {
                for (const bool switchOn : {false, true}) {
                    SceneSettings settings;
                    settings.AddFields = added;
                    settings.StartSet = ring ? StartPoints::Ring : StartPoints::Electromagnet;
                    settings.Reversed = reversed;
                    settings.SwitchOn = switchOn;
                    int matching = 0;
                    for (const MarkerRule& rule : Rules) {
                        if (rule.added == added && Matches(rule.ring, ring) && Matches(rule.reversed, reversed) &&
                            Matches(rule.switchOn, switchOn)) {
                            ++matching;
                            EXPECT_EQ(MarkersFor(settings), rule.markers)
                                << "added " << added << ", ring " << ring << ", reversed " << reversed
                                << ", switching on " << switchOn;
                        }
                    }
                    EXPECT_EQ(matching, 1);
                }
            }
        }
    }
}

// Neither the colouring, the background, dB/dt nor the magnet's place decides a marker.
TEST(CurrentMarkers, OnlyTheFourSelectionsCount)
{
    SceneSettings settings;
    settings.AddFields = true;
    settings.SwitchOn = false;
    const MarkerPair plain = MarkersFor(settings);
    settings.ColorMode = ColorScheme::TwoColors;
    settings.BlackBackground = true;
    settings.LargeDbDt = false;
    settings.MagnetPosition = 0;
    EXPECT_EQ(MarkersFor(settings), plain);
    EXPECT_EQ(plain, MarkerPair::DotOnTop);
}

} // namespace
} // namespace induktar
