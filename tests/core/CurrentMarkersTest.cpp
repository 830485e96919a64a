// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Which pair of markers "Zeichnen" puts on the ring's cross-sections.
#include "model/CurrentMarkers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace induktar {
namespace {

// One row of the rule; an empty field matches either value. The electrons
// flow against the conventional current, so every marker of one convention is
// the other symbol in the other.
struct MarkerRule {
    bool added;
    std::optional<bool> ring;
    std::optional<bool> reversed;
    std::optional<bool> switchOn;
    MarkerPair electrons;
    MarkerPair conventional;
};

constexpr MarkerRule Rules[] = {
    {false, true, {}, {}, MarkerPair::CrossOnTop, MarkerPair::DotOnTop},
    {false, false, {}, {}, MarkerPair::None, MarkerPair::None},
    {true, {}, false, true, MarkerPair::CrossOnTop, MarkerPair::DotOnTop},
    {true, {}, false, false, MarkerPair::DotOnTop, MarkerPair::CrossOnTop},
    {true, {}, true, true, MarkerPair::DotOnTop, MarkerPair::CrossOnTop},
    {true, {}, true, false, MarkerPair::CrossOnTop, MarkerPair::DotOnTop},
};

bool Matches(std::optional<bool> rule, bool value)
{
    return !rule || *rule == value;
}

// Every combination of the four selections in both conventions, against the
// one rule that covers it.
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
                            const std::string selections =
                                "added " + std::to_string(added) + ", ring " + std::to_string(ring) + ", reversed " +
                                std::to_string(reversed) + ", switching on " + std::to_string(switchOn);
                            EXPECT_EQ(MarkersFor(settings), rule.electrons) << selections;
                            EXPECT_EQ(MarkersFor(settings, CurrentConvention::ElectronFlow), rule.electrons)
                                << selections;
                            EXPECT_EQ(MarkersFor(settings, CurrentConvention::Conventional), rule.conventional)
                                << selections;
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

// Switching the convention of a shown pair turns it into the other pair, and
// turning it back gives the pair again; no markers stay no markers.
TEST(CurrentMarkers, TheOtherConventionSwapsThePair)
{
    EXPECT_EQ(InOtherConvention(MarkerPair::CrossOnTop), MarkerPair::DotOnTop);
    EXPECT_EQ(InOtherConvention(MarkerPair::DotOnTop), MarkerPair::CrossOnTop);
    EXPECT_EQ(InOtherConvention(MarkerPair::None), MarkerPair::None);
}

} // namespace
} // namespace induktar
