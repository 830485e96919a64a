// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Writes model/ExtendedConstants.h to stdout: the exact x87 values of the
// core's inexact long double constants and of its loop samples' sines and
// cosines, each as two doubles, so that every platform starts from the
// desktop's numbers. Runs only where long double is the x87 type:
//   induktar-generate-extended-constants > model/ExtendedConstants.h
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "the values are those of the x87 unit");

struct Parts {
    double hi;
    double lo;
};

Parts Split(long double value)
{
    const auto hi = static_cast<double>(value);
    const auto lo = static_cast<double>(value - hi);
    if (static_cast<long double>(hi) + lo != value) {
        std::fprintf(stderr, "%La does not split into two doubles\n", value);
        std::exit(1);
    }
    return {hi, lo};
}

// The angle between two of the ring's 100 samples.
constexpr long double SampleStep = 2.0L * std::numbers::pi_v<long double> / 100;

struct Named {
    const char* name;
    const char* literal;
    long double value;
};

// Every inexact long double literal of model/ and drawing/.
const std::array<Named, 20> Constants{
    {{"Literal0_001", "0.001L", 0.001L}, {"Literal0_003", "0.003L", 0.003L},
     {"Literal0_005", "0.005L", 0.005L}, {"Literal0_009", "0.009L", 0.009L},
     {"Literal0_01", "0.01L", 0.01L},    {"Literal0_013", "0.013L", 0.013L},
     {"Literal0_02", "0.02L", 0.02L},    {"Literal0_03", "0.03L", 0.03L},
     {"Literal0_032", "0.032L", 0.032L}, {"Literal0_035", "0.035L", 0.035L},
     {"Literal0_045", "0.045L", 0.045L}, {"Literal0_05", "0.05L", 0.05L},
     {"Literal0_12", "0.12L", 0.12L},    {"Literal0_6", "0.6L", 0.6L},
     {"Literal0_8", "0.8L", 0.8L},       {"Literal1_8", "1.8L", 1.8L},
     {"Literal5e_5", "5e-5L", 5e-5L},    {"Literal1e_15", "1e-15L", 1e-15L},
     {"Literal5e_17", "5e-17L", 5e-17L}, {"SampleStep", "2.0L * std::numbers::pi_v<long double> / 100", SampleStep}}};

void PrintTable(const char* name, long double (*function)(long double))
{
    std::printf("inline constexpr std::array<ExtendedParts, 100> %s{{\n", name);
    for (int k = 0; k < 100; ++k) {
        const Parts p = Split(function(k * SampleStep));
        std::printf("    {%a, %a},\n", p.hi, p.lo);
    }
    std::puts("}};\n");
}

} // namespace

int main()
{
    std::puts("// SPDX-License-Identifier: GPL-3.0-or-later\n"
              "// SPDX-FileCopyrightText: The Induktar developers\n"
              "// Written by tools/GenerateExtendedConstants.cpp on x86-64; do not edit.\n"
              "#pragma once\n\n"
              "#include \"model/ExtendedParts.h\"\n\n"
              "#include <array>\n\n"
              "namespace induktar::x87 {\n\n"
              "// X(name, hi, lo, what it is on x86-64)");
    // Continuation marks in column 120, where clang-format puts them.
    std::printf("%-119s\\\n", "#define INDUKTAR_EXTENDED_CONSTANTS(X)");
    for (const Named& c : Constants) {
        const Parts p = Split(c.value);
        char line[120];
        std::snprintf(line, sizeof line, "    X(%s, %a, %a, %s)", c.name, p.hi, p.lo, c.literal);
        if (&c == &Constants.back()) {
            std::puts(line);
        } else {
            std::printf("%-119s\\\n", line);
        }
    }
    std::puts("#define INDUKTAR_DEFINE_CONSTANT(name, hi, lo, value) inline constexpr ExtendedParts name{hi, lo};\n"
              "INDUKTAR_EXTENDED_CONSTANTS(INDUKTAR_DEFINE_CONSTANT)\n"
              "#undef INDUKTAR_DEFINE_CONSTANT\n\n"
              "// sin(k SampleStep) and cos(k SampleStep), k = 0..99, by the C library.");
    PrintTable("LoopSines", [](long double t) { return std::sin(t); });
    PrintTable("LoopCosines", [](long double t) { return std::cos(t); });
    std::puts("} // namespace induktar::x87");
}
