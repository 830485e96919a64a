// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The table of a time course, its CSV text and the numbers in it.
#include "CaseName.h"

#include "picture/TimeCourseCsv.h"
#include "texts/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace induktar {
namespace {

// One experiment to sample, with the tau that sets its span: the samples run from 0 to 10 * tau.
struct CourseCase {
    const char* name;
    ExperimentSettings settings;
    double tau;
};

class Course : public testing::TestWithParam<CourseCase> {};

// 1001 samples 10 tau / 1000 apart, both ends included, each the experiment's
// value at its instant, and the peak the largest current of them all.
TEST_P(Course, SamplesTheWholeCourseEvenly)
{
    const CourseCase& c = GetParam();
    const TimeCourse course = ComputeTimeCourse(c.settings);
    // 1001 samples make 1000 equal steps, one per hundredth of tau.
    ASSERT_EQ(course.samples.size(), 1001U);
    EXPECT_EQ(course.samples.front().time, 0);
    EXPECT_EQ(course.samples.back().time, 10 * c.tau);
    double largest = 0;
    for (std::size_t k = 0; k < course.samples.size(); ++k) {
        const TimeSample& s = course.samples[k];
        // Sample k lies at tau * k / 100; with tau 0.010 and k 250 that is 0.025. The 1e-15 margin
        // allows for rounding, however the time is computed.
        ASSERT_NEAR(s.time, c.tau * static_cast<double>(k) / 100, 1e-15);
        const TimeSample exact = course.experiment.At(s.time);
        // Exact equality: each stored sample must be the very value that At gives for its own
        // time, not one close to it.
        EXPECT_EQ(s.ringCurrent, exact.ringCurrent);
        EXPECT_EQ(s.force, exact.force);
        // The comparison uses magnitudes, so a negative current peak counts as well.
        largest = std::max(largest, std::abs(s.ringCurrent));
    }
    // The peak may fall between two samples, so it may exceed every sampled current, but by less
    // than 0.1%.
    EXPECT_GE(std::abs(course.peakCurrent), largest);
    EXPECT_LT(std::abs(course.peakCurrent), 1.001 * largest);
}

// test::CaseName names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    TimeCourse, Course,
    testing::Values(CourseCase{"Large", {true, true, false, 40, RingMaterial::Aluminium}, 0.010},
                    CourseCase{"Small", {false, false, true, 70, RingMaterial::Copper}, 0.020},
                    CourseCase{"Superconducting", {true, false, false, 0, RingMaterial::Superconducting}, 0.020}),
    test::CaseName{});

// std::getline drops a trailing empty piece, so "a\nb\n" gives {"a", "b"}, but it keeps empty
// pieces in the middle.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// Header, one row per sample, six numbers a row with '.' as their point that
// read back as the samples' values.
TEST(TimeCourseCsv, HasTheHeaderAndOneRowPerSample)
{
    const TimeCourse course = ComputeTimeCourse({false, false, false, 25, RingMaterial::Copper});
    const std::string csv = TimeCourseCsv(course);
    // Split hides a trailing newline, so that newline is checked here on the raw text.
    ASSERT_EQ(csv.back(), '\n');
    const std::vector<std::string> lines = Split(csv, '\n');
    // 1002 lines are the header plus 1001 rows, one per sample.
    ASSERT_EQ(lines.size(), 1002U);
    EXPECT_EQ(lines.front(), "t_s,coil_current,magnet_flux_Wb,ring_flux_Wb,ring_current_A,force_N");
    EXPECT_EQ(Split(lines[1], ',').front(), "0");
    EXPECT_EQ(Split(lines.back(), ',').front(), "0.2");
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string> fields = Split(lines[row], ',');
        ASSERT_EQ(fields.size(), 6U) << lines[row];
        const TimeSample& s = course.samples[row - 1];
        const double values[] = {s.time, s.coilCurrent, s.magnetFlux, s.ringFlux, s.ringCurrent, s.force};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            char* end = nullptr;
            const double read = std::strtod(fields[i].c_str(), &end);
            // strtod must use up the whole field. Any text left after the number fails here.
            ASSERT_EQ(*end, '\0') << fields[i];
            // Nine significant digits leave a relative error of at most 5e-9, well inside 1e-8.
            // For a value of zero the margin is zero, so the field must read back as exactly 0.
            EXPECT_NEAR(read, values[i], 1e-8 * std::abs(values[i])) << fields[i];
        }
    }
}

struct SignificantCase {
    const char* name;
    double value;
    std::string text;
};

class Significant : public testing::TestWithParam<SignificantCase> {};

TEST_P(Significant, WritesNineDigitsAsPrintfDoes)
{
    // The function is asked for 9 significant digits, and the result must match the expected text
    // character for character.
    EXPECT_EQ(SignificantText(GetParam().value, 9), GetParam().text);
}

// 9.9999999996 rounds to 10.0000000 at nine digits, and dropping its trailing zeros leaves "10".
// 2/3 rounds its ninth digit up, giving 0.666666667.
INSTANTIATE_TEST_SUITE_P(NumberText, Significant,
                         testing::Values(SignificantCase{"Zero", 0.0, "0"}, SignificantCase{"Whole", 0.2, "0.2"},
                                         SignificantCase{"TrailingZerosDropped", 23.111911, "23.111911"},
                                         SignificantCase{"RoundsTheTenthDigit", 2.0 / 3, "0.666666667"},
                                         SignificantCase{"SmallestFixed", -8.83e-4, "-0.000883"},
                                         SignificantCase{"Scientific", 9.86460307e-05, "9.86460307e-05"},
                                         SignificantCase{"CarriesIntoANewDigit", 9.9999999996, "10"},
                                         SignificantCase{"Large", 1.5e12, "1.5e+12"},
                                         SignificantCase{"NegativeTiny", -3.29e-300, "-3.29e-300"}),
                         test::CaseName{});

struct DecimalCase {
    const char* name;
    double value;
    int decimals;
    char separator;
    std::string text;
};

class Decimal : public testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, WritesTheGivenPlacesWithTheGivenSeparator)
{
    const DecimalCase& c = GetParam();
    // DecimalText writes exactly the given number of places, using the given character as the
    // decimal point.
    EXPECT_EQ(DecimalText(c.value, c.decimals, c.separator), c.text);
}

// With 0 places, 99.6 rounds to "100". With 2 places, -0.0004 rounds to zero and is written
// without its minus sign.
INSTANTIATE_TEST_SUITE_P(NumberText, Decimal,
                         testing::Values(DecimalCase{"GermanComma", 23.14, 1, ',', "23,1"},
                                         DecimalCase{"EnglishPoint", -0.0883, 3, '.', "-0.088"},
                                         DecimalCase{"LeadingZero", 0.05, 2, ',', "0,05"},
                                         DecimalCase{"WholeNumber", 99.6, 0, ',', "100"},
                                         DecimalCase{"NoSignOnZero", -0.0004, 2, '.', "0.00"}),
                         test::CaseName{});

} // namespace
} // namespace induktar
