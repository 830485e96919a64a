// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/TimeCourse.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace induktar {

namespace {

// Fine enough that Simpson's rule is exact to 1e-8 even where the ring's
// current rises within 0.6 ms, and independent of the table's spacing.
constexpr int ImpulseIntervals = 4000;
constexpr double DegreesPerRadian = 180 / std::numbers::pi;

std::vector<TimeSample> Samples(const InductionExperiment& experiment)
{
    const int intervals = experiment.Intervals();
    std::vector<TimeSample> samples;
    samples.reserve(static_cast<std::size_t>(intervals) + 1);
    for (int k = 0; k <= intervals; ++k) {
        samples.push_back(experiment.At(experiment.Duration() * (static_cast<double>(k) / intervals)));
    }
    return samples;
}

// J = integral of F dt over the course: by Simpson's rule from the closed
// form, or integrated with the ring's equations.
double Impulse(const InductionExperiment& experiment)
{
    if (const RingMotion* motion = experiment.Motion()) {
        return motion->Stored().back().impulse;
    }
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
    const bool superconducting = settings.Ring == RingMaterial::Superconducting;
    if (superconducting && settings.RingFree) {
        return CourseNote::StaysHeld;
    }
    if (settings.Drive == CoilDrive::Alternating) {
        return CourseNote::AlternatingFromTheStart;
    }
    if (!superconducting) {
        return CourseNote::None;
    }
    return settings.SwitchOn ? CourseNote::ForcePersists : CourseNote::FluxTrapped;
}

// The last SamplesPerPeriod samples make one whole period, on which sums are
// exact for the low harmonics of a periodic course. The ring current in the
// coil's sense, I_c = I sign(G q_inf), is fitted by a sin(wt) + b cos(wt) =
// |I| sin(wt - lag): lag = atan2(-b, a).
AlternatingFigures AlternatingFiguresOf(const InductionExperiment& experiment, const std::vector<TimeSample>& samples)
{
    const double omega = experiment.Coil().AngularFrequency();
    const double sense = (experiment.Coupling().flux < 0 ? -1 : 1) * (experiment.Settings().Reversed ? -1 : 1);
    AlternatingFigures figures{0, 0, 0, 0, samples.back().force, samples.back().force, 0};
    double a = 0;
    double b = 0;
    const std::size_t first = samples.size() - 1 - SamplesPerPeriod;
    for (std::size_t k = first; k + 1 < samples.size(); ++k) {
        const TimeSample& s = samples[k];
        figures.amplitude = std::max(figures.amplitude, std::abs(s.ringCurrent));
        figures.meanForce += s.force / SamplesPerPeriod;
        figures.leastForce = std::min(figures.leastForce, s.force);
        figures.largestForce = std::max(figures.largestForce, s.force);
        figures.joulePower += experiment.Circuit().resistance * s.ringCurrent * s.ringCurrent / SamplesPerPeriod;
        a += sense * s.ringCurrent * std::sin(omega * s.time);
        b += sense * s.ringCurrent * std::cos(omega * s.time);
    }
    if (experiment.Settings().Ring == RingMaterial::Slotted) {
        figures.joulePower = 0; // no current, and no finite resistance to multiply it by
        return figures;
    }
    figures.lag = std::fmod(std::atan2(-b, a) * DegreesPerRadian + 360, 360);
    figures.phase = figures.lag - 90;
    return figures;
}

SwingFigures SwingFiguresOf(const InductionExperiment& experiment, const std::vector<TimeSample>& samples)
{
    SwingFigures figures{0, 0, 0, 0};
    for (const TimeSample& s : samples) {
        if (std::abs(s.position) > std::abs(figures.farthest)) {
            figures.farthest = s.position;
            figures.farthestTime = s.time;
        }
        figures.topSpeed = std::max(figures.topSpeed, std::abs(s.velocity));
    }
    figures.topKinetic = *experiment.Mass() * figures.topSpeed * figures.topSpeed / 2;
    return figures;
}

} // namespace

// L I^2 / 2, m v^2 / 2, m g x^2 / (2 l).
EnergyFigures EnergyAt(const InductionExperiment& experiment, const TimeSample& sample)
{
    const double mass = experiment.Mass().value_or(0);
    return {sample.supplied, sample.heat, experiment.Circuit().inductance * sample.ringCurrent * sample.ringCurrent / 2,
            mass * sample.velocity * sample.velocity / 2,
            mass * Gravity * sample.position * sample.position / (2 * ThreadLength)};
}

TimeCourse ComputeTimeCourse(const ExperimentSettings& settings)
{
    const InductionExperiment experiment(settings);
    const double peakTime = experiment.PeakTime();
    const double impulse = Impulse(experiment);
    std::vector<TimeSample> samples = Samples(experiment);
    std::optional<AlternatingFigures> alternating;
    if (settings.Drive == CoilDrive::Alternating) {
        alternating = AlternatingFiguresOf(experiment, samples);
    }
    std::optional<SwingFigures> swing;
    if (experiment.RingMoves()) {
        swing = SwingFiguresOf(experiment, samples);
    }
    const EnergyFigures energy = EnergyAt(experiment, samples.back());
    return {experiment,
            std::move(samples),
            peakTime,
            experiment.RingCurrent(peakTime),
            impulse,
            ResponseTo(experiment, impulse),
            NoteFor(settings),
            alternating,
            swing,
            energy};
}

} // namespace induktar
