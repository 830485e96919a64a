// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The layout table that every front end builds its window from: consistent in
// itself, and the electromagnet's parts following the slider.
#include "layout/WindowLayout.h"
#include "layout/WindowPlacement.h"
#include "model/SceneGeometry.h"
#include "model/SceneSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace induktar {
namespace {

// The main window and its companion, each with its own table.
struct WindowTables {
    std::string_view name;
    std::span<const ControlLayout> controls;
    std::span<const std::span<const std::string_view>> radioGroups;
    std::span<const std::string_view> tabOrder;
    int width;
    int height;
};

std::vector<WindowTables> Windows()
{
    return {{WindowName, WindowControls(), RadioGroups(), TabOrder(), ContentWidth, ContentHeight},
            {CompanionName, CompanionControls(), CompanionRadioGroups(), CompanionTabOrder(), CompanionWidth,
             CompanionHeight}};
}

bool TakesFocus(ControlKind kind)
{
    return kind == ControlKind::Button || kind == ControlKind::RadioButton || kind == ControlKind::CheckBox ||
           kind == ControlKind::Slider;
}

// A front end creates the controls in table order, so a parent must come first.
// Names are unique across both windows, so that a view finds each control by its name alone.
TEST(WindowLayout, NamesAreUniqueAndParentsComeFirst)
{
    std::set<std::string_view> seen;
    for (const WindowTables& window : Windows()) {
        seen.insert(window.name);
        for (const ControlLayout& control : window.controls) {
            EXPECT_TRUE(seen.contains(control.parent)) << control.name << " comes before its parent " << control.parent;
            EXPECT_TRUE(seen.insert(control.name).second) << control.name << " twice";
            const ControlLayout* parent = FindControl(control.parent);
            EXPECT_TRUE(control.parent == window.name || (parent != nullptr && parent->kind == ControlKind::Panel))
                << control.name;
            EXPECT_EQ(FindControl(control.name), &control);
            if (control.role != ControlRole::None) {
                EXPECT_EQ(ControlFor(control.role), &control) << control.name;
            }
        }
    }
    EXPECT_EQ(FindControl("Button99"), nullptr);
    EXPECT_EQ(ControlFor(ControlRole::None), nullptr);
}

// Every control lies within its parent, and the window's controls within the content.
TEST(WindowLayout, ControlsLieWithinTheirParents)
{
    for (const WindowTables& window : Windows()) {
        for (const ControlLayout& control : window.controls) {
            const ControlLayout* parent = FindControl(control.parent);
            const int width = parent != nullptr ? parent->bounds.width : window.width;
            const int height = parent != nullptr ? parent->bounds.height : window.height;
            for (const int position : {MinMagnetPosition, MaxMagnetPosition}) {
                const int left = LeftAt(control, position);
                EXPECT_GE(left, 0) << control.name;
                EXPECT_GE(control.bounds.top, 0) << control.name;
                EXPECT_LE(control.bounds.top + control.bounds.height, height) << control.name;
                // The electromagnet runs off the drawing area's right edge beyond the
                // scene, as in the original; only its left edge is bounded.
                if (!control.followsMagnet) {
                    EXPECT_LE(left + control.bounds.width, width) << control.name;
                }
            }
        }
    }
}

TEST(WindowLayout, RadioGroupsAndTabOrderNameTheRightControls)
{
    for (const WindowTables& window : Windows()) {
        std::set<std::string_view> grouped;
        for (const auto& group : window.radioGroups) {
            EXPECT_GE(group.size(), 2U);
            int checked = 0;
            for (const std::string_view name : group) {
                const ControlLayout* button = FindControl(name);
                ASSERT_NE(button, nullptr) << name;
                EXPECT_EQ(button->kind, ControlKind::RadioButton) << name;
                EXPECT_TRUE(grouped.insert(name).second) << name << " in two groups";
                checked += button->checked ? 1 : 0;
            }
            EXPECT_EQ(checked, 1) << "one selected button per group";
        }

        std::set<std::string_view> focusable;
        for (const ControlLayout& control : window.controls) {
            if (TakesFocus(control.kind)) {
                focusable.insert(control.name);
            }
            if (control.kind == ControlKind::RadioButton) {
                EXPECT_TRUE(grouped.contains(control.name)) << control.name << " in no group";
            }
        }
        const std::set<std::string_view> ordered(window.tabOrder.begin(), window.tabOrder.end());
        EXPECT_EQ(ordered.size(), window.tabOrder.size()) << "a control twice in the keyboard order";
        EXPECT_EQ(ordered, focusable);
    }
}

// The parts are drawn relative to the core's face: at the start position the
// core's left edge minus the area's margin is the face column.
TEST(WindowLayout, ElectromagnetFollowsTheSlider)
{
    const ControlLayout* core = FindControl("Shape1");
    ASSERT_NE(core, nullptr);
    for (const int position : {0, 1, 40, 99, 100}) {
        EXPECT_EQ(LeftAt(*core, position) - 8, MagnetFaceColumn(position)) << position;
    }
    std::set<std::string> followers;
    for (const ControlLayout& control : WindowControls()) {
        if (control.followsMagnet) {
            followers.insert(std::string(control.name));
            EXPECT_EQ(LeftAt(control, 40) - LeftAt(control, 0), 160) << control.name;
        } else {
            EXPECT_EQ(LeftAt(control, 0), control.bounds.left) << control.name;
        }
    }
    EXPECT_EQ(followers, (std::set<std::string>{"Shape1", "Shape2", "Shape3", "Label1", "Label2", "Label3"}));
}

// Every control that takes the focus has a name for screen readers: its own
// caption, or that of a label created before it, which a front end can look up.
TEST(WindowLayout, EveryFocusableControlHasAName)
{
    std::set<std::string_view> labels;
    for (const WindowTables& window : Windows()) {
        for (const ControlLayout& control : window.controls) {
            if (control.kind == ControlKind::Label && !control.caption.empty()) {
                labels.insert(control.name);
            }
            if (TakesFocus(control.kind)) {
                EXPECT_TRUE(!control.caption.empty() || labels.contains(control.labelledBy)) << control.name;
            }
            if (!control.labelledBy.empty()) {
                EXPECT_TRUE(control.caption.empty()) << control.name << " has a caption and a label";
            }
        }
    }
    ASSERT_NE(FindControl("ScrollBar1"), nullptr);
    EXPECT_EQ(FindControl("ScrollBar1")->labelledBy, "Label8");
}

// The figures beside the graphs are read from the back of a classroom: at
// least 14 pixels where the companion shows on a 1920 x 1080 screen, on the
// desktop as the two windows are placed together, on the page side by side
// the windows' margin apart, as its script fits them.
TEST(CompanionLayout, FiguresAtLeastFourteenPixelsAt1920)
{
    const double desktop = PlaceTogether({0, 0, 1920, 1080}, {}, MainContent, CompanionContent).scale;
    const double page = ScaleToFit({1920, 1080}, {ContentWidth + WindowMargin + CompanionWidth, ContentHeight});
    const double scale = std::min(desktop, page);
    for (const ControlId figures : {ControlId::Label10, ControlId::Label11, ControlId::Label12}) {
        EXPECT_GE(LayoutOf(figures).fontPixels * scale, 14.0) << NameOf(figures);
    }
}

} // namespace
} // namespace induktar
