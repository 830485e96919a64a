// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/PreviewField.h"

#include "model/MagneticField.h"
#include "model/SceneGeometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace induktar {

namespace {

constexpr double SampleStep = 2.0 * std::numbers::pi / LoopSamples;
constexpr double Radius = static_cast<double>(RingRadius);
constexpr double Spacing = static_cast<double>(LoopSpacing);

// The 100 loop samples folded into classes of equal sine, as in RingField:
// samples k and 50 - k share sin t and the square of cos t. The table is
// padded to a length the compiler can vectorise with classes that count zero
// and lie off the drawing plane, so they add nothing and never divide by zero.
constexpr std::size_t Classes = 52;

struct PreviewSineClasses {
    std::array<double, Classes> sine{};
    std::array<double, Classes> cosineSquared{};
    std::array<double, Classes> count{};
};

const PreviewSineClasses& SineClassTable()
{
    static const PreviewSineClasses table = [] {
        PreviewSineClasses classes;
        classes.cosineSquared.fill(1.0);
        std::size_t n = 0;
        for (int k = 0; k < LoopSamples; ++k) {
            const int partner = ((LoopSamples / 2 - k) % LoopSamples + LoopSamples) % LoopSamples;
            if (partner < k) {
                continue;
            }
            const double t = k * SampleStep;
            const double cosine = Radius * std::cos(t);
            classes.sine[n] = std::sin(t);
            classes.cosineSquared[n] = cosine * cosine;
            classes.count[n] = partner == k ? 1.0 : 2.0;
            ++n;
        }
        return classes;
    }();
    return table;
}

constexpr std::array<double, 5> PoleRows{-0.01, -0.005, 0.0, 0.005, 0.01};

void AddPoleTerms(PreviewVector& sum, double X, double Y, double poleX, double strength)
{
    for (const double poleY : PoleRows) {
        const double dx = X - poleX;
        const double dy = Y - poleY;
        const double squared = dx * dx + dy * dy;
        const double cube = squared * std::sqrt(squared);
        sum.x += strength * dx / cube;
        sum.y += strength * dy / cube;
    }
}

} // namespace

PreviewVector PreviewRingField(double X, double Y, const FieldParameters& params)
{
    const PreviewSineClasses& c = SineClassTable();
    const std::array<double, 3> loopX{X + Spacing, X, X - Spacing};
    // Each lane sums every Lanes-th class, so the lanes run side by side in
    // vector registers; they are added up at the end.
    constexpr std::size_t Lanes = 4;
    std::array<std::array<double, Lanes>, 3> sumX{};
    std::array<std::array<double, Lanes>, 3> sumY{};
    for (std::size_t n = 0; n < Classes; n += Lanes) {
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            const double sine = c.sine[n + lane];
            const double dy = Y - Radius * sine;
            const double common = dy * dy + c.cosineSquared[n + lane];
            const double xTerm = Y * sine - Radius;
            for (std::size_t i = 0; i < loopX.size(); ++i) {
                const double squared = loopX[i] * loopX[i] + common;
                const double weight = c.count[n + lane] / (squared * std::sqrt(squared));
                sumX[i][lane] += weight * xTerm;
                sumY[i][lane] += weight * sine;
            }
        }
    }
    PreviewVector sum;
    for (std::size_t i = 0; i < loopX.size(); ++i) {
        for (std::size_t lane = 0; lane < Lanes; ++lane) {
            sum.x += sumX[i][lane];
            sum.y += -loopX[i] * sumY[i][lane];
        }
    }
    const double scale =
        static_cast<double>(params.RingCurrentFactor) * params.DbDtFactor * params.CurrentSign * SampleStep;
    return {scale * sum.x, scale * sum.y};
}

PreviewVector PreviewMagnetField(double X, double Y, const FieldParameters& params)
{
    const auto shift = static_cast<double>(params.MagnetShift);
    const auto strength = static_cast<double>(params.PoleStrength);
    PreviewVector sum;
    AddPoleTerms(sum, X, Y, 0.035 - shift, strength);
    AddPoleTerms(sum, X, Y, 0.125 - shift, -strength);
    return sum;
}

} // namespace induktar
