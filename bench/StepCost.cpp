// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The step benchmark for where Google Benchmark is not built: WebAssembly
// under node (build-web) and arm64 under qemu-user (build-arm64). CPU time per
// step of whole pictures drawn on one thread, the least of `repeats` draws.
//   induktar_step_cost [repeats]
#include "StepPictures.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

using namespace induktar;

// CPU seconds of this process, so that other work on the machine does not count.
double CpuSeconds()
{
#ifdef __EMSCRIPTEN__
    return EM_ASM_DOUBLE({
        const u = process.cpuUsage();
        return (u.user + u.system) / 1e6;
    });
#else
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#endif
}

template <class Line>
void Measure(const char* arithmetic, int repeats)
{
    for (const bench::StepPicture& picture : bench::StepPictures) {
        double best = std::numeric_limits<double>::infinity();
        std::int64_t steps = 0;
        for (int r = 0; r < repeats; ++r) {
            const double start = CpuSeconds();
            steps = bench::DrawOnOneThread<Line>(picture.settings);
            best = std::min(best, CpuSeconds() - start);
        }
        std::printf("%-12s %-28s %7lld steps %8.3f us/step\n", arithmetic, picture.name, static_cast<long long>(steps),
                    best * 1e6 / static_cast<double>(steps));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        Measure<BasicFieldLine<long double>>("long-double", repeats);
    }
    Measure<BasicFieldLine<X87Float>>("X87Float", repeats);
    Measure<HybridFieldLine>("hybrid", repeats);
    return 0;
}
