#include "model/MagneticField.h"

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

FieldVector RingField(long double X, long double Y, const FieldParameters& params)
{
    const long double scale = params.RingCurrentFactor * params.DbDtFactor;
    FieldVector sum;
    for (const long double offset : {LoopSpacing, 0.0L, -LoopSpacing}) {
        const FieldVector loop = RingLoopField(X + offset, Y, 0.0L, RingRadius, params.CurrentSign);
        sum.x += scale * loop.x;
        sum.y += scale * loop.y;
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
