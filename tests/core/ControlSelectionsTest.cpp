// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What the window's controls select, by what they mean: the settings a run
// reads after the user has operated them.
#include "CaseName.h"

#include "behaviour/FormController.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace induktar {
namespace {

// One table row: the controls operated, in order, with the value given to each, and the settings
// expected afterwards.
struct SelectionCase {
    const char* name;
    std::vector<std::pair<ControlRole, int>> operated;
    SceneSettings settings;
};

class Selections : public testing::TestWithParam<SelectionCase> {};

TEST_P(Selections, AreWhatTheControlsShow)
{
    // A fresh form per case, created before any control is operated, so cases share no state.
    FormController form;
    form.Create();
    // Applied in the listed order; a later entry can undo an earlier one, as AndBackAgain shows.
    for (const auto& [role, value] : GetParam().operated) {
        form.Operate(role, value);
    }
    // The whole settings value is compared, so a field changed by a control it does not belong to
    // fails too.
    EXPECT_EQ(form.Settings(), GetParam().settings);
}

// Starts from default settings, the ones TheStartState expects with nothing operated, and lets a
// captureless lambda change only the fields the case is about.
SceneSettings Selecting(void (*change)(SceneSettings&))
{
    SceneSettings settings;
    change(settings);
    return settings;
}

using R = ControlRole;

// An expected value of {} means the default settings: in AndBackAgain the opposite controls undo
// every earlier choice, and in Graustufen grey levels after two colours leave the colour mode at
// its default.
INSTANTIATE_TEST_SUITE_P(
    Controls, Selections,
    testing::Values(SelectionCase{"TheStartState", {}, {}},
                    SelectionCase{
                        "RingAddedSwitchingOffReversedSmall",
                        {{R::StartAtRing, 1}, {R::AddFields, 1}, {R::SwitchOff, 1}, {R::Reverse, 1}, {R::SmallDbDt, 1}},
                        Selecting([](SceneSettings& s) {
                            s.StartSet = StartPoints::Ring;
                            s.AddFields = true;
                            // SwitchOff and SmallDbDt show as SwitchOn and LargeDbDt turning
                            // false.
                            s.SwitchOn = false;
                            s.Reversed = true;
                            s.LargeDbDt = false;
                        })},
                    SelectionCase{"AndBackAgain",
                                  {{R::StartAtRing, 1},
                                   {R::AddFields, 1},
                                   {R::SwitchOff, 1},
                                   {R::Reverse, 1},
                                   {R::SmallDbDt, 1},
                                   {R::StartAtMagnet, 1},
                                   {R::AddFields, 0},
                                   {R::SwitchOn, 1},
                                   {R::Reverse, 0},
                                   {R::LargeDbDt, 1}},
                                  {}},
                    SelectionCase{"Einfarbig", {{R::SingleColour, 1}}, Selecting([](SceneSettings& s) {
                                      s.ColorMode = ColorScheme::Single;
                                  })},
                    SelectionCase{"Zweifarbig", {{R::TwoColours, 1}}, Selecting([](SceneSettings& s) {
                                      s.ColorMode = ColorScheme::TwoColors;
                                  })},
                    SelectionCase{"Graustufen", {{R::TwoColours, 1}, {R::GreyLevels, 1}}, {}},
                    SelectionCase{"BlackAtTheFarEnd",
                                  {{R::BlackBackground, 1}, {R::MagnetPosition, MaxMagnetPosition}},
                                  Selecting([](SceneSettings& s) {
                                      s.BlackBackground = true;
                                      // MaxMagnetPosition is both the value operated and the value
                                      // expected, so the top of the slider's range is kept as it
                                      // is.
                                      s.MagnetPosition = MaxMagnetPosition;
                                  })},
                    // A position beyond the slider's range is the nearest end.
                    SelectionCase{"PositionsBeyondTheSlider",
                                  {{R::MagnetPosition, 140}},
                                  Selecting([](SceneSettings& s) { s.MagnetPosition = MaxMagnetPosition; })},
                    // Lines that follow, the buttons and the convention select nothing.
                    SelectionCase{"ButtonsSelectNothing",
                                  {{R::FollowLines, 1}, {R::Draw, 1}, {R::Info, 1}, {R::Copy, 1}, {R::Clear, 1}},
                                  {}}),
    test::CaseName{});

} // namespace
} // namespace induktar
