// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "PointSequences.h"

#include "model/SceneGeometry.h"

#include <algorithm>
#include <ios>

namespace induktar {

std::ostream& operator<<(std::ostream& out, const PlottedPoint& point)
{
    // std::dec restores decimal so later numbers in the same stream do not print in hex.
    return out << '(' << point.px << ", " << point.py << ", 0x" << std::hex << point.color << std::dec << ')';
}

} // namespace induktar

namespace induktar::test {

std::vector<PlottedPoint> Since(const RecordingSurface& recording, std::size_t from)
{
    // from must not exceed points.size(); passing the current size gives an empty vector.
    return {recording.points.begin() + static_cast<std::ptrdiff_t>(from), recording.points.end()};
}

bool InsideArea(const PlottedPoint& point)
{
    // The bounds are half-open: AreaWidth and AreaHeight themselves lie outside.
    return point.px >= 0 && point.px < AreaWidth && point.py >= 0 && point.py < AreaHeight;
}

testing::AssertionResult SameSequence(const std::vector<PlottedPoint>& actual,
                                      const std::vector<PlottedPoint>& expected)
{
    // The four-iterator mismatch stops at the shorter sequence's end. An equal prefix of 5 against
    // 7 calls therefore parts at call 5 with "actual has ended".
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end()) {
        return testing::AssertionSuccess();
    }
    auto failure = testing::AssertionFailure();
    failure << "sequences of " << actual.size() << " and " << expected.size() << " calls part at call "
            << (a - actual.begin()) << ": ";
    if (a != actual.end()) {
        failure << "actual " << *a;
    } else {
        failure << "actual has ended";
    }
    if (e != expected.end()) {
        failure << ", expected " << *e;
    } else {
        failure << ", expected has ended";
    }
    return failure;
}

testing::AssertionResult AllInsideArea(const std::vector<PlottedPoint>& points)
{
    // Only the first point outside the area is reported.
    const auto outside = std::find_if_not(points.begin(), points.end(), InsideArea);
    if (outside == points.end()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "call " << (outside - points.begin()) << " of " << points.size()
                                       << " lies outside the area: " << *outside;
}

} // namespace induktar::test
