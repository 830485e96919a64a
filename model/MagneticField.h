// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/ExtendedConstants.h"
#include "model/FieldParameters.h"
#include "model/SceneGeometry.h"

#include <array>
#include <cstddef>

namespace induktar {

// Field value in model units: directions and relative strengths only, the
// physical constants (mu0, the current itself) are left out.
template <ModelReal Real>
struct BasicFieldVector {
    Real x = Real(0);
    Real y = Real(0);
};

using FieldVector = BasicFieldVector<long double>;

template <ModelReal Real>
BasicFieldVector<Real> operator+(BasicFieldVector<Real> a, BasicFieldVector<Real> b)
{
    return {a.x + b.x, a.y + b.y};
}

inline constexpr int LoopSamples = 100;

template <ModelReal Real>
struct LoopSample {
    Real sine;
    Real cosine;
};

// The sines and cosines of the sample angles, as the desktop's C library gives them.
template <ModelReal Real>
const std::array<LoopSample<Real>, LoopSamples>& LoopSampleTable()
{
    static const auto table = [] {
        std::array<LoopSample<Real>, LoopSamples> samples{};
        for (std::size_t k = 0; k < samples.size(); ++k) {
            samples[k] = {Constant<Real>(x87::LoopSines[k]), Constant<Real>(x87::LoopCosines[k])};
        }
        return samples;
    }();
    return table;
}

// Field of one circular loop of radius a centred on the origin in the plane x = 0,
// at (x, y, z), by Biot-Savart with 100 samples of L(t) = (0, a sin t, a cos t):
//   S = (1/a) * sum dL x R / |R|^3,  R = (x, y - a sin t, z - a cos t),
//   Sx += (z cos t + y sin t - a) / |R|^3 dt,   Sy += (-x sin t) / |R|^3 dt,
// times currentSign (+1: current in the direction of increasing t).
template <ModelReal Real>
BasicFieldVector<Real> RingLoopField(Real x, Real y, Real z, Real a, int currentSign)
{
    const Real sampleStep = Constant<Real>(x87::SampleStep);
    Real sx(0);
    Real sy(0);
    for (const LoopSample<Real>& s : LoopSampleTable<Real>()) {
        const Real rx = x;
        const Real ry = y - a * s.sine;
        const Real rz = z - a * s.cosine;
        const Real length = Sqrt(rx * rx + ry * ry + rz * rz);
        const Real cube = length * length * length;
        sx = sx + (z * s.cosine + y * s.sine - a) / cube * sampleStep;
        sy = sy + (-x * s.sine) / cube * sampleStep;
    }
    return {Real(currentSign) * sx, Real(currentSign) * sy};
}

inline constexpr int SineClasses = 51;

// How many partial sums the ring's sum over the classes keeps side by side:
// sample class n goes into sum n mod RingSumLanes. One in the arithmetics of
// the pictures, which add the classes in their order. Two in double, the
// arithmetic of the picture that follows the slider: the square roots and
// divisions of neighbouring classes are independent, so they run together in
// the vector registers of x86-64 and arm64, which hold two doubles.
template <ModelReal Real>
inline constexpr std::size_t RingSumLanes = 1;
template <>
inline constexpr std::size_t RingSumLanes<double> = 2;

// The table's length: the classes, padded with empty ones to whole rows of lanes.
template <ModelReal Real>
constexpr std::size_t SineClassSlots()
{
    constexpr std::size_t lanes = RingSumLanes<Real>;
    return (SineClasses + lanes - 1) / lanes * lanes;
}

// One column per quantity, so that neighbouring classes lie side by side.
template <ModelReal Real>
struct SineClassColumns {
    std::array<Real, SineClassSlots<Real>()> sine;
    std::array<Real, SineClassSlots<Real>()> count;         // 1 or 2 samples share this sine
    std::array<Real, SineClassSlots<Real>()> radiusSine;    // a sin t
    std::array<Real, SineClassSlots<Real>()> cosineSquared; // (a cos t)^2, of either sample
};

// Sample k pairs with sample 50 - k (mod 100); 25 and 75 pair with themselves.
// Products that do not depend on the point are taken once here: the same
// operations on the same operands, so each is the value the loop would get.
// A padding class counts no sample and lies off the drawing plane, so it adds
// zero and never divides by zero.
template <ModelReal Real>
const SineClassColumns<Real>& SineClassTable()
{
    static const auto table = [] {
        const Real a = Constant<Real>(RingRadiusParts);
        SineClassColumns<Real> classes;
        classes.sine.fill(Real(0));
        classes.count.fill(Real(0));
        classes.radiusSine.fill(Real(0));
        classes.cosineSquared.fill(Real(1));
        std::size_t n = 0;
        for (int k = 0; k < LoopSamples; ++k) {
            const int partner = ((LoopSamples / 2 - k) % LoopSamples + LoopSamples) % LoopSamples;
            if (partner < k) {
                continue;
            }
            const LoopSample<Real>& sample = LoopSampleTable<Real>()[static_cast<std::size_t>(k)];
            const Real dz = a * sample.cosine;
            classes.sine[n] = sample.sine;
            classes.count[n] = Real(partner == k ? 1 : 2);
            classes.radiusSine[n] = a * sample.sine;
            classes.cosineSquared[n] = dz * dz;
            ++n;
        }
        return classes;
    }();
    return table;
}

// The partial sums of one loop added up, from the first; one lane is its own sum.
template <ModelReal Real, std::size_t Lanes>
Real AddedLanes(const std::array<Real, Lanes>& lanes)
{
    Real sum = lanes[0];
    for (std::size_t lane = 1; lane < Lanes; ++lane) {
        sum = sum + lanes[lane];
    }
    return sum;
}

// The ring: three coaxial loops in the planes x = -0.003, 0, +0.003, each scaled by K F.
// In the drawing plane (z = 0) the distance from a point to the sample at angle t is
//   |R|^2 = x^2 + (y - a sin t)^2 + (a cos t)^2,
// so samples t and pi - t, which share sin t and the square of cos t, contribute the
// same 1/|R|^3. (Expanding it to x^2 + y^2 + a^2 - 2 a y sin t would cancel digits
// next to the wire.) The 100 samples fold into 51 classes of equal sine, and the
// three loops, which differ only in x, share every term but the x^2. One sqrt and
// one division per class and loop.
template <ModelReal Real>
BasicFieldVector<Real> RingField(Real X, Real Y, const BasicFieldParameters<Real>& params)
{
    constexpr std::size_t Lanes = RingSumLanes<Real>;
    using LaneSums = std::array<std::array<Real, Lanes>, 3>;
    const SineClassColumns<Real>& c = SineClassTable<Real>();
    const Real a = Constant<Real>(RingRadiusParts);
    const Real spacing = Constant<Real>(LoopSpacingParts);
    const std::array<Real, 3> loopX{X + spacing, X, X - spacing};
    const std::array<Real, 3> loopXSquared{loopX[0] * loopX[0], loopX[1] * loopX[1], loopX[2] * loopX[2]};
    LaneSums sumX;
    LaneSums sumY;
    for (std::size_t i = 0; i < loopX.size(); ++i) {
        sumX[i].fill(Real(0));
        sumY[i].fill(Real(0));
    }
    for (std::size_t row = 0; row < SineClassSlots<Real>(); row += Lanes) {
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            const std::size_t n = row + lane;
            const Real dy = Y - c.radiusSine[n];
            const Real commonSquare = dy * dy + c.cosineSquared[n];
            const Real xTerm = Y * c.sine[n] - a;
            for (std::size_t i = 0; i < loopX.size(); ++i) {
                const Real squared = loopXSquared[i] + commonSquare;
                const Real weight = c.count[n] / (squared * Sqrt(squared));
                sumX[i][lane] = sumX[i][lane] + weight * xTerm;
                sumY[i][lane] = sumY[i][lane] + weight * c.sine[n];
            }
        }
    }
    const Real scale =
        params.RingCurrentFactor * Real(params.DbDtFactor) * Real(params.CurrentSign) * Constant<Real>(x87::SampleStep);
    BasicFieldVector<Real> sum;
    for (std::size_t i = 0; i < loopX.size(); ++i) {
        sum.x = sum.x + scale * AddedLanes(sumX[i]);
        sum.y = sum.y + scale * (-loopX[i] * AddedLanes(sumY[i]));
    }
    return sum;
}

// One pole's term strength * d / |r|^3; the cube and each term are rounded to double.
template <ModelReal Real>
void AddPoleTerms(BasicFieldVector<Real>& sum, Real X, Real Y, Real poleX, Real strength)
{
    static const std::array<Real, 5> poleRows{-Constant<Real>(x87::Literal0_01), -Constant<Real>(x87::Literal0_005),
                                              Real(0), Constant<Real>(x87::Literal0_005),
                                              Constant<Real>(x87::Literal0_01)};
    const Real dx = X - poleX;
    const Real dxSquared = dx * dx;
    for (const Real& poleY : poleRows) {
        const Real dy = Y - poleY;
        const Real squared = dxSquared + dy * dy;
        const Real cube(ToDouble(squared * Sqrt(squared)));
        sum.x = sum.x + Real(ToDouble(strength * dx / cube));
        sum.y = sum.y + Real(ToDouble(strength * dy / cube));
    }
}

// The electromagnet: five poles +Q at x = 0.035 - D and five -Q at x = 0.125 - D,
// at y = -0.01 .. +0.01 in steps of 0.005, each contributing +-Q r / |r|^3.
template <ModelReal Real>
BasicFieldVector<Real> MagnetField(Real X, Real Y, const BasicFieldParameters<Real>& params)
{
    BasicFieldVector<Real> sum;
    AddPoleTerms(sum, X, Y, Constant<Real>(x87::Literal0_035) - params.MagnetShift, params.PoleStrength);
    AddPoleTerms(sum, X, Y, Real(0.125) - params.MagnetShift, -params.PoleStrength);
    return sum;
}

FieldVector RingLoopField(long double x, long double y, long double z, long double a, int currentSign);
FieldVector RingField(long double X, long double Y, const FieldParameters& params);
FieldVector MagnetField(long double X, long double Y, const FieldParameters& params);

} // namespace induktar
