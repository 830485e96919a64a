// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "texts/CourseReadout.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

// The largest magnitude of each graph over the course's samples.
struct GraphsLargest {
    // Each maximum starts at 0, so a course without samples keeps every largest at 0, and
    // WithoutLeftover then turns only values that are already exactly 0 into 0.
    double coilCurrent = 0;
    double flux = 0;
    double ringCurrent = 0;
    double force = 0;
};

GraphsLargest LargestOf(const TimeCourse& course)
{
    GraphsLargest largest;
    for (const TimeSample& s : course.samples) {
        largest.coilCurrent = std::max(largest.coilCurrent, std::abs(s.coilCurrent));
        // Magnet flux and ring flux share one maximum, so a small ring flux is judged against the
        // magnet flux's scale.
        largest.flux = std::max({largest.flux, std::abs(s.magnetFlux), std::abs(s.ringFlux)});
        largest.ringCurrent = std::max(largest.ringCurrent, std::abs(s.ringCurrent));
        largest.force = std::max(largest.force, std::abs(s.force));
    }
    return largest;
}

double WithoutLeftover(double value, double largest)
{
    // With largest 2 A, any current up to 2e-12 A in size becomes 0.0; larger values pass
    // unchanged.
    return std::abs(value) <= NumericalAccuracy * largest ? 0.0 : value;
}

} // namespace

TimeSample ReadoutAt(const TimeCourse& course, double time)
{
    // The samples only set each graph's scale, and this walks all of them on every call.
    const GraphsLargest largest = LargestOf(course);
    // The value itself comes from the experiment at the clamped time, so asking before 0 or after
    // Duration() reads the first or the last instant.
    const TimeSample s = course.experiment.At(std::clamp(time, 0.0, course.experiment.Duration()));
    // Only the five graphed quantities are cleaned; position, velocity, supplied and heat pass
    // through as computed.
    return {s.time,
            WithoutLeftover(s.coilCurrent, largest.coilCurrent),
            WithoutLeftover(s.magnetFlux, largest.flux),
            WithoutLeftover(s.ringFlux, largest.flux),
            WithoutLeftover(s.ringCurrent, largest.ringCurrent),
            WithoutLeftover(s.force, largest.force),
            s.position,
            s.velocity,
            s.supplied,
            s.heat};
}

} // namespace induktar
