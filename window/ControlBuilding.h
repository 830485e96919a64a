// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/WindowLayout.h"
#include "window/ControlWidgets.h"

#include <QWidget>

// Creates every control of the table in `window`, named as the table names it,
// groups its radio buttons and sets the keyboard order; returns them by identifier.
ControlWidgets BuildControls(QWidget* window, const induktar::WindowTable& table);

// Points a window's member at its control, as BuildControls made it.
template <typename Typed>
void Bind(const ControlWidgets& widgets, Typed*& member, induktar::ControlId id)
{
    member = dynamic_cast<Typed*>(widgets[id]);
}
