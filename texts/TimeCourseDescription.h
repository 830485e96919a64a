// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/TimeCourse.h"
#include "texts/Translation.h"

#include <optional>
#include <string>

namespace induktar {

// The graphs of a time course in words, for screen readers: the setting, what
// the graphs show, the ring current's peak and when, the impulse and whether
// the ring is pushed away or pulled in (under alternating current its
// frequency, the ring current's amplitude and lag and the mean force
// instead), the free ring's largest displacement and when, the energies, the
// note on the course, and the values at the cursor. `shown`: the length of the part of the course
// the graphs show, in s; none for the whole course.
std::string TimeCourseDescription(const TimeCourse& course, double cursorTime, const Translation& translation,
                                  std::optional<double> shown = std::nullopt);

} // namespace induktar
