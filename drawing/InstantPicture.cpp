// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "drawing/InstantPicture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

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
// The faintest a plain line becomes, where the coil carries no current.
constexpr double LeastLineIntensity = 0.2;

// Both sources start from nothing: switching on, and the alternating current at t = 0.
bool StartsFromNothing(const InductionExperiment& experiment, double t)
{
    const ExperimentSettings& s = experiment.Settings();
    return (s.SwitchOn || s.Drive == CoilDrive::Alternating) && t <= 0;
}

// The picture is drawn in the ring's frame: the magnet stands at the distance
// the ring then has from it, p + 1000 x to the millimetre and within the
// slider's range, and the lines are traced for that geometry.
int PicturePosition(const InductionExperiment& experiment, double t)
{
    const double position = experiment.Settings().MagnetPosition + 1000 * experiment.Position(t);
    return static_cast<int>(std::lround(std::clamp<double>(position, MinMagnetPosition, MaxMagnetPosition)));
}

// The poles' labels follow the sign of q(t); at q = 0 the chosen polarity.
bool PolesReversedAt(const InductionExperiment& experiment, double t)
{
    const double q = experiment.PoleStrength(t);
    return q == 0 ? experiment.Settings().Reversed : q < 0;
}

// The picture's poles are those of the normal polarity; the ring's loops
// oppose them (-1) where I q > 0, as switching on does, and support them (+1)
// where I q < 0; with either zero, the still picture's sign of the switching,
// and under alternating current that of its start.
int CurrentSignAt(const InductionExperiment& experiment, double t)
{
    const double product = experiment.RingCurrent(t) * experiment.PoleStrength(t);
    if (product != 0) {
        return product > 0 ? -1 : +1;
    }
    const ExperimentSettings& s = experiment.Settings();
    return s.SwitchOn || s.Drive == CoilDrive::Alternating ? -1 : +1;
}

SceneSettings AddedFieldsSettings(const InductionExperiment& experiment, double t, StartPoints start)
{
    const ExperimentSettings& e = experiment.Settings();
    SceneSettings settings;
    settings.StartSet = start;
    settings.AddFields = true;
    // The still picture of the loops' sign: its rule of the ring's plane
    // follows the direction of the ring's current, under alternating current
    // too, where the main window's switching means nothing.
    settings.SwitchOn = CurrentSignAt(experiment, t) < 0;
    settings.Reversed = PolesReversedAt(experiment, t);
    settings.LargeDbDt = e.LargeDbDt;
    settings.MagnetPosition = PicturePosition(experiment, t);
    return settings;
}

struct Strengths {
    long double ring;
    long double poles;
};

Strengths StrengthsAt(const InductionExperiment& experiment, double t)
{
    const bool slotted = experiment.Settings().Ring == RingMaterial::Slotted;
    if (StartsFromNothing(experiment, t)) {
        const double ratio =
            RingLoopRadius * std::abs(experiment.Coupling().flux) / (LoopsInRing * experiment.Circuit().inductance);
        return {slotted ? LeastRingCurrentFactor : ratio * VanishingPoleStrength, VanishingPoleStrength};
    }
    const long double ring = PictureScale * RingLoopRadius * std::abs(experiment.RingCurrent(t)) / LoopsInRing;
    const long double poles = PictureScale * std::abs(experiment.PoleStrength(t));
    return {std::max(ring, LeastRingCurrentFactor), std::max(poles, LeastPoleStrength)};
}

// The ring's strength as in the still pictures: their ratio K F / Q times
// the ring current's course |I(t)| / |I_peak|, against the poles of the
// instant; the floor for a ring that carries no current.
long double StillPicturesRingFactor(const InductionExperiment& experiment, double t, const FieldParameters& still,
                                    long double poles)
{
    const double peak = std::abs(experiment.RingCurrent(experiment.PeakTime()));
    if (experiment.Settings().Ring == RingMaterial::Slotted || peak == 0) {
        return LeastRingCurrentFactor;
    }
    // In double, which every platform rounds alike: long double is a wider
    // type on some of them, and the lines near a null of the field follow
    // every bit of the ring's strength.
    const double ratio =
        static_cast<double>(still.RingCurrentFactor) * still.DbDtFactor / static_cast<double>(still.PoleStrength);
    const double course = std::abs(experiment.RingCurrent(t)) / peak;
    return std::max<long double>(static_cast<double>(poles) * ratio * course, LeastRingCurrentFactor);
}

} // namespace

double LineIntensityAt(const InductionExperiment& experiment, double t, ColorScheme colouring)
{
    if (colouring == ColorScheme::GreyLevels) {
        return 1;
    }
    const double share = std::min(std::abs(experiment.PoleStrength(t)) / FullPoleStrength, 1.0);
    return LeastLineIntensity + (1 - LeastLineIntensity) * share;
}

FieldParameters FieldParametersAt(const InductionExperiment& experiment, double t, StartPoints start,
                                  RingFieldStrength ringField)
{
    FieldParameters params = DeriveFieldParameters(AddedFieldsSettings(experiment, t, start));
    const Strengths strengths = StrengthsAt(experiment, t);
    params.RingCurrentFactor = ringField == RingFieldStrength::ToScale
                                   ? strengths.ring
                                   : StillPicturesRingFactor(experiment, t, params, strengths.poles);
    params.PoleStrength = strengths.poles;
    params.CurrentSign = CurrentSignAt(experiment, t);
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
    SceneSettings settings = AddedFieldsSettings(experiment, t, look.StartSet);
    settings.ColorMode = look.ColorMode;
    settings.BlackBackground = look.BlackBackground;
    FieldParameters params = FieldParametersAt(experiment, t, look.StartSet, look.RingField);
    params.LineIntensity = LineIntensityAt(experiment, t, look.ColorMode);
    return {{settings, params}, MarkersAt(experiment, t, look.Convention)};
}

namespace {

// The experiment of the last instant drawn. An integrated course takes tens of
// milliseconds; the pictures of one course, while it plays or the slider
// moves, share it instead of integrating it again each.
std::shared_ptr<const InductionExperiment> ExperimentOf(const ExperimentSettings& course)
{
    static std::mutex guard;
    static std::shared_ptr<const InductionExperiment> last;
    const std::lock_guard lock(guard);
    if (!last || !(last->Settings() == course)) {
        last = std::make_shared<const InductionExperiment>(course);
    }
    return last;
}

} // namespace

RunSetup SetupOf(const SceneSettings& settings, const std::optional<Instant>& instant)
{
    if (!instant) {
        return SetupFor(settings);
    }
    const std::shared_ptr<const InductionExperiment> experiment =
        ExperimentOf(ExperimentFrom(settings, instant->ring, instant->drive, instant->frequency, instant->ringFree));
    const PictureLook look{settings.StartSet, settings.ColorMode, settings.BlackBackground,
                           CurrentConvention::ElectronFlow, instant->ringField};
    return PictureAt(*experiment, instant->time, look).setup;
}

} // namespace induktar
