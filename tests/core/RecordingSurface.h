// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/DrawingSurface.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

namespace induktar::test {

struct PlottedPoint {
    int px;
    int py;
    Color color;
    bool operator==(const PlottedPoint&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlottedPoint& point);

// Keeps every SetPixel call in order, including any that fall outside the
// drawing area, so a test can see both what was drawn and in which order.
class RecordingSurface final : public DrawingSurface {
public:
    void SetPixel(int px, int py, Color color) override { points.push_back({px, py, color}); }

    // The calls made since `from` (an earlier points.size()).
    std::vector<PlottedPoint> Since(std::size_t from) const;

    std::vector<PlottedPoint> points;
};

bool InsideArea(const PlottedPoint& point);

// Whole runs produce tens of thousands of calls; on a mismatch report where
// the sequences part instead of printing them.
testing::AssertionResult SameSequence(const std::vector<PlottedPoint>& actual,
                                      const std::vector<PlottedPoint>& expected);

// Every call lies inside columns 0..779 and rows 0..639.
testing::AssertionResult AllInsideArea(const std::vector<PlottedPoint>& points);

} // namespace induktar::test
