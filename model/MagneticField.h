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

template <ModelReal Real>
struct SineClass {
    Real sine;
    Real count;         // 1 or 2 samples share this sine
    Real radiusSine;    // a sin t
    Real cosineSquared; // (a cos t)^2, of either sample
};

// Sample k pairs with sample 50 - k (mod 100); 25 and 75 pair with themselves.
// Products that do not depend on the point are taken once here: the same
// operations on the same operands, so each is the value the loop would get.
template <ModelReal Real>
const std::array<SineClass<Real>, SineClasses>& SineClassTable()
{
    static const auto table = [] {
        const Real a = Constant<Real>(RingRadiusParts);
        std::array<SineClass<Real>, SineClasses> classes{};
        std::size_t n = 0;
        for (int k = 0; k < LoopSamples; ++k) {
            const int partner = ((LoopSamples / 2 - k) % LoopSamples + LoopSamples) % LoopSamples;
            if (partner < k) {
                continue;
            }
            const LoopSample<Real>& sample = LoopSampleTable<Real>()[static_cast<std::size_t>(k)];
            const Real dz = a * sample.cosine;
            classes[n++] = {sample.sine, Real(partner == k ? 1 : 2), a * sample.sine, dz * dz};
        }
        return classes;
    }();
    return table;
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
    const Real a = Constant<Real>(RingRadiusParts);
    const Real spacing = Constant<Real>(LoopSpacingParts);
    const std::array<Real, 3> loopX{X + spacing, X, X - spacing};
    const std::array<Real, 3> loopXSquared{loopX[0] * loopX[0], loopX[1] * loopX[1], loopX[2] * loopX[2]};
    std::array<Real, 3> sumX{Real(0), Real(0), Real(0)};
    std::array<Real, 3> sumY{Real(0), Real(0), Real(0)};
    for (const SineClass<Real>& c : SineClassTable<Real>()) {
        const Real dy = Y - c.radiusSine;
        const Real commonSquare = dy * dy + c.cosineSquared;
        const Real xTerm = Y * c.sine - a;
        for (std::size_t i = 0; i < loopX.size(); ++i) {
            const Real squared = loopXSquared[i] + commonSquare;
            const Real weight = c.count / (squared * Sqrt(squared));
            sumX[i] = sumX[i] + weight * xTerm;
            sumY[i] = sumY[i] + weight * c.sine;
        }
    }
    const Real scale =
        params.RingCurrentFactor * Real(params.DbDtFactor) * Real(params.CurrentSign) * Constant<Real>(x87::SampleStep);
    BasicFieldVector<Real> sum;
    for (std::size_t i = 0; i < loopX.size(); ++i) {
        sum.x = sum.x + scale * sumX[i];
        sum.y = sum.y + scale * (-loopX[i] * sumY[i]);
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
