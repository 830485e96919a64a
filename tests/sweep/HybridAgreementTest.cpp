// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The hybrid line against the x87 unit: pictures drawn the way WebAssembly and
// arm64 draw them must be the desktop's, pixel for pixel, in every colouring.
// The grey levels are decisions of their own (a rounding each), so each
// colouring is drawn apart. By default every INDUKTAR_AGREEMENT_STRIDE-th
// magnet position (10) is drawn, offset per geometry so that together the
// geometries cover every position; scripts/check-agreement.sh draws them all.
#include "SweepGeometry.h"

#include "drawing/ParallelRun.h"
#include "picture/Raster.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using namespace induktar;
using namespace induktar::test;

namespace {

std::atomic<long> retracedLines{0};

// The hybrid line, counting the lines it traced again in X87Float after a close call.
class CountingHybridLine {
public:
    CountingHybridLine(const RunSetup& setup, int pass, int startIndex)
        : line_(setup, pass, startIndex), onTheAxis_(line_.TracedInX87())
    {
    }
    CountingHybridLine(const CountingHybridLine&) = delete;
    CountingHybridLine& operator=(const CountingHybridLine&) = delete;
    ~CountingHybridLine()
    {
        if (line_.TracedInX87() && !onTheAxis_) {
            ++retracedLines;
        }
    }

    bool Step(bool cancelRequested, DrawingSurface& surface) { return line_.Step(cancelRequested, surface); }
    LineEnd End() const { return line_.End(); }
    int StepCount() const { return line_.StepCount(); }

private:
    HybridFieldLine line_;
    bool onTheAxis_;
};

struct Colouring {
    const char* name;
    ColorScheme scheme;
    bool black;
};

constexpr Colouring Colourings[] = {
    {"grey-on-white", ColorScheme::GreyLevels, false},
    {"grey-on-black", ColorScheme::GreyLevels, true},
    {"plain", ColorScheme::TwoColors, false},
};

int Stride()
{
    const char* text = std::getenv("INDUKTAR_AGREEMENT_STRIDE");
    const int stride = text != nullptr ? std::atoi(text) : 10;
    return stride >= 1 ? stride : 1;
}

class HybridAgreement : public testing::TestWithParam<Geometry> {};

TEST_P(HybridAgreement, DrawsTheX87UnitsPictures)
{
    const Geometry g = GetParam();
    const int stride = Stride();
    int pictures = 0;
    long steps = 0;
    const long retracedBefore = retracedLines;
    for (int p = MinMagnetPosition + g.index % stride; p <= MaxMagnetPosition; p += stride) {
        for (const Colouring& c : Colourings) {
            SceneSettings settings = g.At(p);
            settings.ColorMode = c.scheme;
            settings.BlackBackground = c.black;

            Raster reference(c.black ? Black : White);
            steps += DrawRunWith<BasicFieldLine<long double>>(settings, reference, 1).steps;
            Raster hybrid(c.black ? Black : White);
            DrawRunWith<CountingHybridLine>(settings, hybrid, 1);
            EXPECT_TRUE(hybrid == reference) << "position " << p << ", " << c.name;
            ++pictures;
        }
    }
    std::printf("%s: %d pictures compared, %ld steps, %ld lines traced again in X87Float\n", g.Name().c_str(), pictures,
                steps, retracedLines - retracedBefore);
}

INSTANTIATE_TEST_SUITE_P(AllDrawableGeometries, HybridAgreement, testing::ValuesIn(AllGeometries()), GeometryName);

} // namespace
