// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <string_view>

namespace induktar {

// How wide a text set in SceneFontFamily is, in picture units, from the
// font's advance widths (Liberation Sans has those of Arial); for placing
// labels right-aligned or one after another without a font at hand.
// Letters outside ASCII count as wide as a capital N.
double LabelWidth(std::string_view utf8, int pixelSize);

} // namespace induktar
