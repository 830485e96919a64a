// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/ControlId.h"

#include <QWidget>

#include <array>

// The widget of each control, by its identifier, as BuildControls made it: the
// one place a window finds its controls, so that nothing is looked up by name
// while the program runs.
class ControlWidgets {
public:
    QWidget* operator[](induktar::ControlId id) const { return widgets_[induktar::IndexOf(id)]; }
    void Set(induktar::ControlId id, QWidget* widget) { widgets_[induktar::IndexOf(id)] = widget; }
    // Adds the controls of another window.
    void Add(const ControlWidgets& other)
    {
        for (std::size_t i = 0; i < widgets_.size(); ++i) {
            if (other.widgets_[i] != nullptr) {
                widgets_[i] = other.widgets_[i];
            }
        }
    }

private:
    std::array<QWidget*, induktar::ControlCount> widgets_{};
};
