// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/ExtendedConstants.h"
#include "model/Rounding.h"
#include "model/SceneSettings.h"

namespace induktar {

// The numbers of one drawing run, derived afresh from the selections at its start.
template <ModelReal Real>
struct BasicFieldParameters {
    Real RingCurrentFactor = Real(0); // K: strength of the induced ring current
    Real PoleStrength = Real(0);      // Q: strength of each of the ten magnet poles
    int CurrentSign = -1;             // direction of the induced current
    double DbDtFactor = 1.0;          // F: how fast the magnet's field changes
    int LastStartIndex = 0;           // N: start points are numbered 0..N
    int RingWeight = 0;               // w: weight of the ring part in the grey shading
    int PassCount = 1;                // 1 (along the field) or 2 (both directions)
    Real MagnetShift = Real(0);       // D = 0.032 - p/1000
    // The share of a plain line colour over the background: 1 in the still
    // pictures; less in a picture of an instant at a weaker coil current.
    double LineIntensity = 1.0;

    bool operator==(const BasicFieldParameters&) const = default;
};

using FieldParameters = BasicFieldParameters<long double>;

// The same parameters with every real converted.
template <ModelReal To, ModelReal From, class Convert>
BasicFieldParameters<To> ConvertedParameters(const BasicFieldParameters<From>& p, Convert convert)
{
    return {convert(p.RingCurrentFactor),
            convert(p.PoleStrength),
            p.CurrentSign,
            p.DbDtFactor,
            p.LastStartIndex,
            p.RingWeight,
            p.PassCount,
            convert(p.MagnetShift),
            p.LineIntensity};
}

// A run's parameters in the arithmetic of a tracer.
template <ModelReal Real>
BasicFieldParameters<Real> ParametersIn(const FieldParameters& params)
{
    return ConvertedParameters<Real>(params, FromLongDouble<Real>);
}

template <ModelReal Real>
Real MagnetShiftFor(int magnetPosition)
{
    return Constant<Real>(x87::Literal0_032) - Real(magnetPosition) / Real(1000);
}

// The value that stands for a source that is switched off is tiny, never zero,
// because the grey shading divides by K F.
template <ModelReal Real>
BasicFieldParameters<Real> DeriveFieldParameters(const SceneSettings& settings)
{
    const int p = settings.MagnetPosition;
    // With the fields added, the induced current falls linearly from 0.03 at
    // p = 0 to 0.006 at p = 100 as the magnet moves away from the ring.
    const Real addedRingCurrent = Constant<Real>(x87::Literal0_03) * (Real(1) - Real(p) / Real(125));
    BasicFieldParameters<Real> params;
    params.CurrentSign = settings.SwitchOn ? -1 : +1;
    params.DbDtFactor = settings.LargeDbDt ? 1.0 : 0.5;
    params.MagnetShift = MagnetShiftFor<Real>(p);

    if (settings.StartSet == StartPoints::Electromagnet) {
        params.LastStartIndex = 31;
        params.PassCount = 1;
        params.RingWeight = settings.AddFields ? 1 : 0;
        params.RingCurrentFactor = settings.AddFields ? addedRingCurrent : Constant<Real>(x87::Literal1e_15);
        params.PoleStrength = Constant<Real>(settings.AddFields ? x87::Literal0_05 : x87::Literal0_032);
    } else {
        params.LastStartIndex =
            static_cast<int>(RoundHalfEven<Real>(Real(20) - Constant<Real>(x87::Literal0_12) * Real(p)));
        params.PassCount = 2;
        params.RingWeight = 1;
        params.RingCurrentFactor = settings.AddFields ? addedRingCurrent : Constant<Real>(x87::Literal0_009);
        params.PoleStrength = Constant<Real>(settings.AddFields ? x87::Literal0_05 : x87::Literal5e_17);
    }
    return params;
}

FieldParameters DeriveFieldParameters(const SceneSettings& settings);

long double MagnetShiftFor(int magnetPosition);

} // namespace induktar
