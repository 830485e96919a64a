// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

namespace induktar {

// Points print as (column, row, colour) in failure messages.
std::ostream& operator<<(std::ostream& out, const PlottedPoint& point);

} // namespace induktar

namespace induktar::test {

// The points recorded since `from` (an earlier points.size()).
std::vector<PlottedPoint> Since(const RecordingSurface& recording, std::size_t from);

bool InsideArea(const PlottedPoint& point);

// Whole runs produce tens of thousands of calls; on a mismatch report where
// the sequences part instead of printing them.
testing::AssertionResult SameSequence(const std::vector<PlottedPoint>& actual,
                                      const std::vector<PlottedPoint>& expected);

// Every call lies inside columns 0..779 and rows 0..639.
testing::AssertionResult AllInsideArea(const std::vector<PlottedPoint>& points);

} // namespace induktar::test
