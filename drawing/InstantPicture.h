// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/RunSetup.h"
#include "model/CurrentMarkers.h"
#include "model/InductionExperiment.h"
#include "model/RingFieldStrength.h"

#include <optional>

namespace induktar {

// The field lines of the experiment at an instant t: the "Felder addieren"
// picture of a start set, with the strengths of ring and magnet taken from
// the experiment to scale.

// What the window chooses for the picture beyond the experiment itself.
struct PictureLook {
    StartPoints StartSet = StartPoints::Electromagnet;
    ColorScheme ColorMode = ColorScheme::GreyLevels;
    bool BlackBackground = false;
    CurrentConvention Convention = CurrentConvention::ElectronFlow;
    RingFieldStrength RingField = DefaultRingFieldStrength;
};

struct InstantPicture {
    RunSetup setup;     // for DrawRun or FieldLineTracer::Start
    MarkerPair markers; // for the scene beneath the lines
};

InstantPicture PictureAt(const InductionExperiment& experiment, double t, const PictureLook& look);

// An instant of the experiment the window's selections describe: its ring and
// the time since the switching, in seconds.
struct Instant {
    RingMaterial ring = DefaultRingMaterial;
    double time = 0;
    CoilDrive drive = CoilDrive::Direct;
    int frequency = DefaultDriveFrequency; // Hz
    bool ringFree = false;
    RingFieldStrength ringField = DefaultRingFieldStrength;
    bool operator==(const Instant&) const = default;
};

// The run of a picture: the still picture of the settings, or, with an
// instant, the experiment of the settings at that instant, its lines started
// and coloured as the settings say.
RunSetup SetupOf(const SceneSettings& settings, const std::optional<Instant>& instant);

// The fields-added row of the start set (N, w, passes, D) for the magnet at
// the ring's distance from it then (drawn in the ring's frame, to the
// millimetre, within the slider's range), the loops' sign -sign(I q) (-1 where
// the ring opposes the magnet, as switching on), F = 1 and, in the poles'
// units scaled so that full current gives the still pictures' Q = 0.05:
//   Q = 0.05 |q(t)| / q_inf, never below 5e-17,
//   K = 0.05 a |I(t)| / (3 q_inf), never below 1e-15:
// each loop carries I/3, and the picture's loop field is 1/a times the
// Biot-Savart integral while its pole field has no such factor.
// Switching on, and under alternating current, at t = 0 both vanish; the
// picture is their limit for t -> 0+, K/Q = a |G| / (3 L). The poles' labels
// follow the sign of q(t).
// As in the still pictures, the ring's strength follows the still
// picture's ratio of ring to magnet at the picture's position instead, times
// the ring current's course:
//   K = Q (K_still F_still / Q_still) |I(t)| / |I_peak|, never below 1e-15,
// so that at the ring current's peak the picture bends its lines as the
// still picture does, and its ring fades with its current; the slotted ring
// keeps its floor.
// The plain colours' intensity is that of the field at the instant (see
// LineIntensityAt).
FieldParameters FieldParametersAt(const InductionExperiment& experiment, double t, StartPoints start,
                                  RingFieldStrength ringField);

// How strongly a plain line colour (one colour, two colours) shows over the
// background at t: s = s0 + (1 - s0) |q(t)| / q_inf with s0 = 0.2, as the
// magnet's part of the grey levels follows |q(t)|; 1 at full current, and
// never so faint that the lines' course is lost. Grey levels shade by the
// field themselves and keep s = 1.
double LineIntensityAt(const InductionExperiment& experiment, double t, ColorScheme colouring);

// The markers of the current at t by the still pictures' rule, in which a
// positive I is the current of switching on with the normal polarity; none
// while |I| is below 1 % of its peak.
MarkerPair MarkersAt(const InductionExperiment& experiment, double t, CurrentConvention convention);

} // namespace induktar
