// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "CaseName.h"

#include "model/ControlStates.h"

#include <gtest/gtest.h>

namespace induktar {
namespace {

// Raw control flags paired with the settings they mean; the case names and expected settings
// follow the operated cases of the selections table.
struct ControlsCase {
    const char* name;
    ControlStates controls;
    SceneSettings settings;
};

class ControlsCases : public testing::TestWithParam<ControlsCase> {};

TEST_P(ControlsCases, SelectWhatTheWindowShows)
{
    // Only the mapping is tested here: no form is created or operated.
    EXPECT_EQ(SettingsFromControls(GetParam().controls), GetParam().settings);
}

// Default control states changed by a captureless lambda; flags it leaves alone keep their
// defaults.
ControlStates With(void (*change)(ControlStates&))
{
    ControlStates controls;
    change(controls);
    return controls;
}

SceneSettings Selecting(void (*change)(SceneSettings&))
{
    SceneSettings settings;
    change(settings);
    return settings;
}

// The generator names each case by its name field, so the names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    ControlStates, ControlsCases,
    testing::Values(ControlsCase{"TheStartState", {}, {}},
                    ControlsCase{"RingAddedSwitchingOffReversedSmall", With([](ControlStates& c) {
                                     // Together these five flags give the five settings expected
                                     // below, two of them by being set to false.
                                     c.RadioButton8 = true;
                                     c.CheckBox1 = true;
                                     c.RadioButton1 = false;
                                     c.CheckBox2 = true;
                                     c.RadioButton6 = false;
                                 }),
                                 Selecting([](SceneSettings& s) {
                                     // The same expected settings as the case of this name in the
                                     // selections table, reached here through flags instead of
                                     // operations.
                                     s.StartSet = StartPoints::Ring;
                                     s.AddFields = true;
                                     s.SwitchOn = false;
                                     s.Reversed = true;
                                     s.LargeDbDt = false;
                                 })},
                    ControlsCase{"Einfarbig", With([](ControlStates& c) { c.RadioButton4 = true; }),
                                 Selecting([](SceneSettings& s) { s.ColorMode = ColorScheme::Single; })},
                    ControlsCase{"Zweifarbig", With([](ControlStates& c) { c.RadioButton9 = true; }),
                                 Selecting([](SceneSettings& s) { s.ColorMode = ColorScheme::TwoColors; })},
                    ControlsCase{"BlackAtTheFarEnd", With([](ControlStates& c) {
                                     // The scroll bar at MaxMagnetPosition reads back as that
                                     // magnet position.
                                     c.CheckBox3 = true;
                                     c.ScrollBar1 = MaxMagnetPosition;
                                 }),
                                 Selecting([](SceneSettings& s) {
                                     s.BlackBackground = true;
                                     s.MagnetPosition = MaxMagnetPosition;
                                 })}),
    test::CaseName{});

} // namespace
} // namespace induktar
