// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/TimeCourse.h"

namespace induktar {

namespace {

// Fine enough that Simpson's rule is exact to 1e-8 even where the ring's
// current rises within 0.6 ms, and independent of the table's spacing.
constexpr int ImpulseIntervals = 4000;

std::vector<TimeSample> Samples(const InductionExperiment& experiment, int intervals)
{
    std::vector<TimeSample> samples;
    samples.reserve(static_cast<std::size_t>(intervals) + 1);
    for (int k = 0; k <= intervals; ++k) {
        samples.push_back(experiment.At(experiment.Duration() * (static_cast<double>(k) / intervals)));
    }
    return samples;
}

// J = integral of F dt over 0 .. 10 tau by Simpson's rule.
double Impulse(const InductionExperiment& experiment)
{
    const double step = experiment.Duration() / ImpulseIntervals;
    double sum = experiment.Force(0) + experiment.Force(experiment.Duration());
    for (int k = 1; k < ImpulseIntervals; ++k) {
        sum += (k % 2 == 1 ? 4 : 2) * experiment.Force(step * k);
    }
    return sum * step / 3;
}

RingResponse ResponseTo(const InductionExperiment& experiment, double impulse)
{
    if (experiment.Settings().Ring == RingMaterial::Slotted) {
        return RingResponse::Unmoved;
    }
    return impulse > 0 ? RingResponse::PushedAway : RingResponse::PulledIn;
}

CourseNote NoteFor(const ExperimentSettings& settings)
{
    if (settings.Ring != RingMaterial::Superconducting) {
        return CourseNote::None;
    }
    return settings.SwitchOn ? CourseNote::ForcePersists : CourseNote::FluxTrapped;
}

} // namespace

TimeCourse ComputeTimeCourse(const ExperimentSettings& settings, int intervals)
{
    const InductionExperiment experiment(settings);
    const double peakTime = experiment.PeakTime();
    const double impulse = Impulse(experiment);
    return {experiment, Samples(experiment, intervals),  peakTime,         experiment.RingCurrent(peakTime),
            impulse,    ResponseTo(experiment, impulse), NoteFor(settings)};
}

} // namespace induktar
