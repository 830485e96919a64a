// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "layout/ControlId.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace induktar {

// What a control of either window shows, as the behaviour decides it. A view
// shows it as it is: showing the same state twice changes nothing, and a
// state shown never comes back as the user's event.
struct ControlState {
    bool visible = true;
    bool checked = false; // radio buttons and check boxes
    int value = 0;        // sliders: the position
    int left = 0;         // the left edge within the parent
    // The words on the control; none: its caption in the table, in the view's language.
    std::optional<std::string> text;
    // What a screen reader says of a picture; empty: nothing beyond its name.
    std::string description;
    bool operator==(const ControlState&) const = default;
};

// Every control's state, starting as the layout tables lay the windows out,
// with the controls changed since a view last took them.
class ControlStates {
public:
    ControlStates();

    const ControlState& operator[](ControlId id) const { return states_[IndexOf(id)]; }

    void SetVisible(ControlId id, bool visible);
    void SetChecked(ControlId id, bool checked);
    void SetValue(ControlId id, int value);
    void SetLeft(ControlId id, int left);
    void SetText(ControlId id, std::string text);
    void SetDescription(ControlId id, std::string description);

    // The control is to be shown as its state says, changed or not: the user
    // operated it, and the behaviour may have decided otherwise.
    void Touch(ControlId id) { changed_[IndexOf(id)] = true; }
    // Every control, when the view has set its captions anew.
    void TouchAll() { changed_.fill(true); }
    // The controls changed since the last call, in identifier order.
    std::vector<ControlId> TakeChanged();

private:
    template <class Value>
    void Change(ControlId id, Value ControlState::*member, Value value);

    std::array<ControlState, ControlCount> states_;
    std::array<bool, ControlCount> changed_{};
};

} // namespace induktar
