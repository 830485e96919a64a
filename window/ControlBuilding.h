// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/WindowLayout.h"

#include <QWidget>

// Creates every control of the table in `window`, named as the table names it,
// groups its radio buttons and sets the keyboard order.
void BuildControls(QWidget* window, const induktar::WindowTable& table);

// Points a window's member at its control of that name, as BuildControls made it.
template <typename Typed>
void Bind(const QWidget* window, Typed*& member, const char* name)
{
    member = window->findChild<Typed*>(QString::fromLatin1(name));
}
