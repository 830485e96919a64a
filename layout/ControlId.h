// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <cstddef>
#include <cstdint>

namespace induktar {

// Every control of both windows, in the order of their layout tables: the
// main window's, then the companion's. The behaviour and the views name a
// control by this; its designer name is its table's (NameOf), and the build
// checks that table and list agree entry by entry.
enum class ControlId : std::uint8_t {
    // The main window.
    Image6,
    Image1,
    Shape4,
    Shape1,
    Label1,
    Label2,
    Label3,
    Shape3,
    Shape2,
    Image2,
    Image3,
    Image4,
    Image5,
    PaintBox1,
    Panel4,
    Label4,
    RadioButton3,
    RadioButton8,
    Panel6,
    CheckBox1,
    Panel5,
    Label8,
    Button2,
    Button6,
    ScrollBar1,
    Button8,
    Label19,
    Panel8,
    Panel7,
    Label7,
    RadioButton1,
    RadioButton2,
    CheckBox2,
    Panel3,
    Label6,
    RadioButton6,
    RadioButton7,
    Panel2,
    Label5,
    Button1,
    Button3,
    Button4,
    RadioButton4,
    RadioButton5,
    RadioButton9,
    CheckBox3,
    CheckBox4,
    Button7,
    Panel9,
    Image7,
    Button5,
    // The companion window "Zeitverlauf".
    PaintBox2,
    Panel10,
    Label9,
    RadioButton10,
    RadioButton11,
    RadioButton12,
    RadioButton13,
    RadioButton14,
    Label10,
    Label11,
    Label12,
    Panel12,
    Label14,
    RadioButton15,
    RadioButton16,
    Label15,
    ScrollBar3,
    Label16,
    Panel13,
    Label17,
    RadioButton17,
    RadioButton18,
    CheckBox5,
    Panel11,
    Button9,
    Label13,
    ScrollBar2,
    Label18,
    RadioButton19,
    RadioButton20,
};

inline constexpr std::size_t ControlCount = static_cast<std::size_t>(ControlId::RadioButton20) + 1;

constexpr std::size_t IndexOf(ControlId id)
{
    return static_cast<std::size_t>(id);
}

} // namespace induktar
