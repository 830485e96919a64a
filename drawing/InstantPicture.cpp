// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/InstantPicture.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

// The still pictures' pole strength stands for full current.
constexpr double PictureScale = 0.05 / FullPoleStrength;
// The floors of the still pictures, where a source is switched off.
const long double LeastRingCurrentFactor = Constant<long double>(x87::Literal1e_15);
const long double LeastPoleStrength = Constant<long double>(x87::Literal5e_17);
constexpr double LoopsInRing = 3;
constexpr double VisibleShareOfPeak = 0.01;
// The limit at t = 0 with a magnet of a billionth of Q's units: so weak that
// its part of the grey shading, 0.6 Q/r^2 < 0.01 a pixel from a pole, rounds
// away as it does in the limit, and far stronger than the cut ring's floor.
constexpr double VanishingPoleStrength = 1e-9;

SceneSettings AddedFieldsSettings(const ExperimentSettings& experiment, StartPoints start)
{
    SceneSettings settings;
    settings.StartSet = start;
    settings.AddFields = true;
    settings.SwitchOn = experiment.SwitchOn;
    settings.Reversed = experiment.Reversed;
    settings.LargeDbDt = experiment.LargeDbDt;
    settings.MagnetPosition = experiment.MagnetPosition;
    return settings;
}

struct Strengths {
    long double ring;
    long double poles;
};

Strengths StrengthsAt(const InductionExperiment& experiment, double t)
{
    const bool slotted = experiment.Settings().Ring == RingMaterial::Slotted;
    if (experiment.Settings().SwitchOn && t <= 0) {
        const double ratio =
            RingLoopRadius * std::abs(experiment.Coupling().flux) / (LoopsInRing * experiment.Circuit().inductance);
        return {slotted ? LeastRingCurrentFactor : ratio * VanishingPoleStrength, VanishingPoleStrength};
    }
    const long double ring = PictureScale * RingLoopRadius * std::abs(experiment.RingCurrent(t)) / LoopsInRing;
    const long double poles = PictureScale * std::abs(experiment.PoleStrength(t));
    return {std::max(ring, LeastRingCurrentFactor), std::max(poles, LeastPoleStrength)};
}

} // namespace

FieldParameters FieldParametersAt(const InductionExperiment& experiment, double t, StartPoints start)
{
    FieldParameters params = DeriveFieldParameters(AddedFieldsSettings(experiment.Settings(), start));
    const Strengths strengths = StrengthsAt(experiment, t);
    params.RingCurrentFactor = strengths.ring;
    params.PoleStrength = strengths.poles;
    params.DbDtFactor = 1.0;
    return params;
}

MarkerPair MarkersAt(const InductionExperiment& experiment, double t, CurrentConvention convention)
{
    const double current = experiment.RingCurrent(t);
    const double peak = std::abs(experiment.RingCurrent(experiment.PeakTime()));
    if (peak == 0 || std::abs(current) < VisibleShareOfPeak * peak) {
        return MarkerPair::None;
    }
    SceneSettings still;
    still.AddFields = true;
    still.SwitchOn = current > 0;
    return MarkersFor(still, convention);
}

InstantPicture PictureAt(const InductionExperiment& experiment, double t, const PictureLook& look)
{
    SceneSettings settings = AddedFieldsSettings(experiment.Settings(), look.StartSet);
    settings.ColorMode = look.ColorMode;
    settings.BlackBackground = look.BlackBackground;
    return {{settings, FieldParametersAt(experiment, t, look.StartSet)}, MarkersAt(experiment, t, look.Convention)};
}

RunSetup SetupOf(const SceneSettings& settings, const std::optional<Instant>& instant)
{
    if (!instant) {
        return SetupFor(settings);
    }
    const InductionExperiment experiment(ExperimentFrom(settings, instant->ring));
    return PictureAt(experiment, instant->time, {settings.StartSet, settings.ColorMode, settings.BlackBackground})
        .setup;
}

} // namespace induktar
