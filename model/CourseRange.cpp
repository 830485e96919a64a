// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CourseRange.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

constexpr double Tenth = 0.1;
constexpr int AxisIntervals = 5;

// The first sample's time from which the quantity stays within a tenth of
// `scale` of its value at the end of the course.
template <class Quantity>
double SettledAfter(const TimeCourse& course, double scale, Quantity quantity)
{
    const double final = quantity(course.samples.back());
    for (std::size_t k = course.samples.size(); k-- > 0;) {
        if (std::abs(quantity(course.samples[k]) - final) > Tenth * scale) {
            return course.samples[std::min(k + 1, course.samples.size() - 1)].time;
        }
    }
    return course.samples.front().time;
}

// Up to the next multiple of the 1-2-5 step that divides it into about five.
double RoundedUp(double length)
{
    const double rough = length / AxisIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double ratio = rough / power;
    const double step = (ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 5 ? 5 : 10) * power;
    return std::ceil(length / step - 1e-9) * step;
}

// Whole periods of the alternating current: at least three, and enough for
// the start transient to decay (3 L/R; none for the rings without one).
double AlternatingBeginning(const InductionExperiment& experiment)
{
    const double period = 1.0 / experiment.Settings().Frequency;
    const double decay = experiment.Circuit().TimeConstant();
    const double transient = std::isfinite(decay) ? TransientTimeConstants * decay : 0.0;
    const double periods = std::max<double>(LeastPeriodsAtTheBeginning, std::ceil(transient / period - 1e-9));
    return std::min(experiment.Duration(), periods * period);
}

// The beginning of the held ring's course under direct current, sampled.
double SampledBeginning(const TimeCourse& course)
{
    const double whole = course.experiment.Duration();
    if (course.samples.size() < 2) {
        return whole;
    }
    const bool current = course.peakCurrent != 0;
    const double settled =
        current ? SettledAfter(course, std::abs(course.peakCurrent), [](const TimeSample& s) { return s.ringCurrent; })
                : SettledAfter(course, 1.0, [](const TimeSample& s) { return s.coilCurrent; });
    return settled > 0 ? std::min(whole, RoundedUp(settled)) : whole;
}

ExperimentSettings Held(ExperimentSettings settings)
{
    settings.RingFree = false;
    return settings;
}

} // namespace

double ShownDuration(const TimeCourse& course, CourseRange range)
{
    const InductionExperiment& experiment = course.experiment;
    if (range == CourseRange::Whole || experiment.Settings().Drive == CoilDrive::Alternating ||
        experiment.RingMoves()) {
        return ShownDuration(experiment, range);
    }
    return SampledBeginning(course);
}

double ShownDuration(const InductionExperiment& experiment, CourseRange range)
{
    if (range == CourseRange::Whole) {
        return experiment.Duration();
    }
    if (experiment.Settings().Drive == CoilDrive::Alternating) {
        return AlternatingBeginning(experiment);
    }
    return SampledBeginning(ComputeTimeCourse(Held(experiment.Settings())));
}

CourseRange DefaultRange(const ExperimentSettings& settings)
{
    return RingMoves(settings) ? CourseRange::Whole : CourseRange::Beginning;
}

} // namespace induktar
