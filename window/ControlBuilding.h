// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/WindowLayout.h"

#include <QWidget>

#include <span>
#include <string_view>

// A window as the core's layout table describes it.
struct WindowTable {
    std::string_view name;    // the window's, the parent of its top-level controls
    std::string_view context; // where its captions are translated
    std::span<const induktar::ControlLayout> controls;
    std::span<const std::span<const std::string_view>> radioGroups;
    std::span<const std::string_view> tabOrder;
};

// Creates every control of the table in `window`, named as the table names it,
// groups its radio buttons and sets the keyboard order.
void BuildControls(QWidget* window, const WindowTable& table);
