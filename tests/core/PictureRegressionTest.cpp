// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The pictures must not move when the tracer or the field is made faster: each
// fixed setting's raster (colours and plotted mask) is pinned by a checksum.
// A deliberate change of the picture updates the checksums in the same commit.
// The checksums are the x86 desktop's, and every platform must draw them: with
// its own run, and with each arithmetic that a platform may trace in.
#include "drawing/FieldLine.h"
#include "drawing/ParallelRun.h"
#include "picture/Raster.h"
#include "tests/SettingsFor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace induktar::test {
namespace {

// FNV-1a over every pixel's colour and whether it was plotted.
std::uint64_t Checksum(const Raster& raster)
{
    std::uint64_t hash = 14695981039346656037ULL;
    auto mix = [&hash](std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            hash = (hash ^ ((value >> (8 * byte)) & 0xFFU)) * 1099511628211ULL;
        }
    };
    for (int py = 0; py < AreaHeight; ++py) {
        for (int px = 0; px < AreaWidth; ++px) {
            mix(raster.At(px, py));
            mix(raster.Plotted(px, py) ? 1U : 0U);
        }
    }
    return hash;
}

struct PinnedPicture {
    std::string name;
    SceneSettings settings;
    std::uint64_t checksum;
};

SceneSettings Settings(StartPoints start, bool add, bool on, int position, ColorScheme colour = ColorScheme::GreyLevels,
                       bool black = false, bool large = true)
{
    return SettingsFor(start, add, on, position, colour, black, large);
}

void PrintTo(const PinnedPicture& pinned, std::ostream* os)
{
    *os << pinned.name;
}

// How a run is drawn: the program's run on this platform, or a run with every
// line in one arithmetic.
struct Arithmetic {
    std::string name;
    std::function<void(const SceneSettings&, DrawingSurface&)> draw;
};

const std::vector<Arithmetic>& Arithmetics()
{
    static const std::vector<Arithmetic> all{
        {"ThisPlatformsRun", [](const SceneSettings& s, DrawingSurface& out) { DrawRun(s, out, 2); }},
        {"X87Float",
         [](const SceneSettings& s, DrawingSurface& out) { DrawRunWith<BasicFieldLine<X87Float>>(s, out, 2); }},
        // Where the platform's run is not already the hybrid one.
        {"Hybrid", [](const SceneSettings& s, DrawingSurface& out) { DrawRunWith<HybridFieldLine>(s, out, 2); }},
    };
    return all;
}

void PrintTo(const Arithmetic& arithmetic, std::ostream* os)
{
    *os << arithmetic.name;
}

class PinnedPictures : public testing::TestWithParam<std::tuple<PinnedPicture, Arithmetic>> {};

TEST_P(PinnedPictures, AreUnchanged)
{
    const auto& [pinned, arithmetic] = GetParam();
    if (arithmetic.name == "Hybrid" && std::is_same_v<FieldLine, HybridFieldLine>) {
        GTEST_SKIP() << "this platform's run is the hybrid one";
    }
    Raster raster(pinned.settings.BlackBackground ? Black : White);
    arithmetic.draw(pinned.settings, raster);
    EXPECT_EQ(Checksum(raster), pinned.checksum) << std::hex << "got 0x" << Checksum(raster);
}

const std::vector<PinnedPicture> Pinned{
    PinnedPicture{"DefaultPicture", SceneSettings{}, 0xe07ad807177c42c8ULL},
    PinnedPicture{"RingAddedOffAt0", Settings(StartPoints::Ring, true, false, 0), 0x7e3987be0d2d563dULL},
    PinnedPicture{"RingAddedOffAt100", Settings(StartPoints::Ring, true, false, 100), 0xbc753eee34cdd87eULL},
    PinnedPicture{"MagnetAddedOffAt0", Settings(StartPoints::Electromagnet, true, false, 0), 0x7f8b7e3d2f38cc7bULL},
    PinnedPicture{"MagnetAddedOffAt100", Settings(StartPoints::Electromagnet, true, false, 100), 0xce8e90ade00c154eULL},
    PinnedPicture{"RingAloneTwoColoursAt57", Settings(StartPoints::Ring, false, true, 57, ColorScheme::TwoColors),
                  0x4a5017391e499a1aULL},
    PinnedPicture{"MagnetAddedBlackSmallAt13",
                  Settings(StartPoints::Electromagnet, true, true, 13, ColorScheme::GreyLevels, true, false),
                  0xf3c388ca4eb6ff23ULL},
    PinnedPicture{"RingAddedSingleOnAt77", Settings(StartPoints::Ring, true, true, 77, ColorScheme::Single),
                  0xac71bcd0f75058a5ULL}};

INSTANTIATE_TEST_SUITE_P(Tracer, PinnedPictures,
                         testing::Combine(testing::ValuesIn(Pinned), testing::ValuesIn(Arithmetics())),
                         [](const auto& tested) {
                             return std::get<0>(tested.param).name + "_" + std::get<1>(tested.param).name;
                         });

} // namespace
} // namespace induktar::test
