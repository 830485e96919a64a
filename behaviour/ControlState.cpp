// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/ControlState.h"

#include "layout/WindowLayout.h"

#include <utility>

namespace induktar {

// Each control starts with the visibility, check, value and left edge its layout gives, while its
// text and description keep their defaults.
ControlStates::ControlStates()
{
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const ControlLayout& layout = LayoutOf(static_cast<ControlId>(i));
        ControlState& state = states_[i];
        state.visible = layout.visible;
        state.checked = layout.checked;
        state.value = layout.range.value;
        state.left = layout.bounds.left;
    }
}

// Writes one member through a pointer-to-member and flags the control only when the value differs,
// so setting the same value again reports nothing.
template <class Value>
void ControlStates::Change(ControlId id, Value ControlState::*member, Value value)
{
    ControlState& state = states_[IndexOf(id)];
    if (!(state.*member == value)) {
        state.*member = std::move(value);
        changed_[IndexOf(id)] = true;
    }
}

void ControlStates::SetVisible(ControlId id, bool visible)
{
    Change(id, &ControlState::visible, visible);
}

void ControlStates::SetChecked(ControlId id, bool checked)
{
    Change(id, &ControlState::checked, checked);
}

void ControlStates::SetValue(ControlId id, int value)
{
    Change(id, &ControlState::value, value);
}

void ControlStates::SetLeft(ControlId id, int left)
{
    Change(id, &ControlState::left, left);
}

void ControlStates::SetText(ControlId id, std::string text)
{
    // The text goes in as an optional, so an empty string still counts as a set text, different
    // from no text at all.
    Change(id, &ControlState::text, std::optional<std::string>(std::move(text)));
}

void ControlStates::SetDescription(ControlId id, std::string description)
{
    Change(id, &ControlState::description, std::move(description));
}

// Lists the flagged controls in ControlId order and clears every flag, so each change is reported
// only once.
std::vector<ControlId> ControlStates::TakeChanged()
{
    std::vector<ControlId> changed;
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (changed_[i]) {
            changed.push_back(static_cast<ControlId>(i));
        }
    }
    changed_.fill(false);
    return changed;
}

} // namespace induktar
