// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/MagneticField.h"

#include "model/SceneGeometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace induktar {

namespace {

constexpr long double SampleStep = 2.0L * std::numbers::pi_v<long double> / LoopSamples;

struct LoopSample {
    long double sine;
    long double cosine;
};

// The sample angles never change, so their sines and cosines are taken once.
const std::array<LoopSample, LoopSamples>& LoopSampleTable()
{
    static const auto table = [] {
        std::array<LoopSample, LoopSamples> samples{};
        for (int k = 0; k < LoopSamples; ++k) {
            const long double t = k * SampleStep;
            samples[k] = {std::sin(t), std::cos(t)};
        }
        return samples;
    }();
    return table;
}

struct SineClass {
    long double sine;
    long double cosine; // of either sample: only its square is used
    long double count;  // 1 or 2 samples share this sine
};

inline constexpr int SineClasses = 51;

// Sample k pairs with sample 50 - k (mod 100); 25 and 75 pair with themselves.
const std::array<SineClass, SineClasses>& SineClassTable()
{
    static const auto table = [] {
        std::array<SineClass, SineClasses> classes{};
        std::size_t n = 0;
        for (int k = 0; k < LoopSamples; ++k) {
            const int partner = ((LoopSamples / 2 - k) % LoopSamples + LoopSamples) % LoopSamples;
            if (partner < k) {
                continue;
            }
            const LoopSample& sample = LoopSampleTable()[static_cast<std::size_t>(k)];
            classes[n++] = {sample.sine, sample.cosine, partner == k ? 1.0L : 2.0L};
        }
        return classes;
    }();
    return table;
}

constexpr std::array<long double, 5> PoleRows{-0.01L, -0.005L, 0.0L, 0.005L, 0.01L};

// One pole's term strength * d / |r|^3; the cube and each term are rounded to double.
void AddPoleTerms(FieldVector& sum, long double X, long double Y, long double poleX, long double strength)
{
    for (const long double poleY : PoleRows) {
        const long double dx = X - poleX;
        const long double dy = Y - poleY;
        const long double squared = dx * dx + dy * dy;
        const auto cube = static_cast<double>(squared * std::sqrt(squared));
        sum.x += static_cast<double>(strength * dx / cube);
        sum.y += static_cast<double>(strength * dy / cube);
    }
}

} // namespace

FieldVector RingLoopField(long double x, long double y, long double z, long double a, int currentSign)
{
    long double sx = 0;
    long double sy = 0;
    for (const LoopSample& s : LoopSampleTable()) {
        const long double rx = x;
        const long double ry = y - a * s.sine;
        const long double rz = z - a * s.cosine;
        const long double length = std::sqrt(rx * rx + ry * ry + rz * rz);
        const long double cube = length * length * length;
        sx += (z * s.cosine + y * s.sine - a) / cube * SampleStep;
        sy += (-x * s.sine) / cube * SampleStep;
    }
    return {currentSign * sx, currentSign * sy};
}

// In the drawing plane (z = 0) the distance from a point to the sample at angle t is
//   |R|^2 = x^2 + (y - a sin t)^2 + (a cos t)^2,
// so samples t and pi - t, which share sin t and the square of cos t, contribute the
// same 1/|R|^3. (Expanding it to x^2 + y^2 + a^2 - 2 a y sin t would cancel digits
// next to the wire.) The 100
// samples fold into 51 classes of equal sine, and the three loops, which differ only
// in x, share every term but the x^2. One sqrt and one division per class and loop.
FieldVector RingField(long double X, long double Y, const FieldParameters& params)
{
    constexpr long double a = RingRadius;
    const std::array<long double, 3> loopX{X + LoopSpacing, X, X - LoopSpacing};
    std::array<long double, 3> sumX{};
    std::array<long double, 3> sumY{};
    for (const SineClass& c : SineClassTable()) {
        const long double dy = Y - a * c.sine;
        const long double dz = a * c.cosine;
        const long double commonSquare = dy * dy + dz * dz;
        const long double xTerm = Y * c.sine - a;
        for (std::size_t i = 0; i < loopX.size(); ++i) {
            const long double squared = loopX[i] * loopX[i] + commonSquare;
            const long double weight = c.count / (squared * std::sqrt(squared));
            sumX[i] += weight * xTerm;
            sumY[i] += weight * c.sine;
        }
    }
    const long double scale = params.RingCurrentFactor * params.DbDtFactor * params.CurrentSign * SampleStep;
    FieldVector sum;
    for (std::size_t i = 0; i < loopX.size(); ++i) {
        sum.x += scale * sumX[i];
        sum.y += scale * (-loopX[i] * sumY[i]);
    }
    return sum;
}

FieldVector MagnetField(long double X, long double Y, const FieldParameters& params)
{
    FieldVector sum;
    AddPoleTerms(sum, X, Y, 0.035L - params.MagnetShift, params.PoleStrength);
    AddPoleTerms(sum, X, Y, 0.125L - params.MagnetShift, -params.PoleStrength);
    return sum;
}

} // namespace induktar
