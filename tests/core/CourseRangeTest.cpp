// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The part of the course the graphs show first, and the beginning, for each
// ring, drive and suspension.
#include "CaseName.h"

#include "model/CourseRange.h"

#include <gtest/gtest.h>

#include <cmath>

namespace induktar {
namespace {

struct RangeChoiceCase {
    const char* name;
    RingMaterial ring;
    CoilDrive drive;
    bool free;
    int frequency;      // Hz
    double beginningMs; // the length of "Anfang"
    CourseRange first;  // what a teacher sees first
};

class RangeChoice : public testing::TestWithParam<RangeChoiceCase> {};

TEST_P(RangeChoice, TheBeginningMeansSomethingForEveryCourse)
{
    const RangeChoiceCase& c = GetParam();
    ExperimentSettings settings;
    settings.Ring = c.ring;
    settings.Drive = c.drive;
    settings.RingFree = c.free;
    settings.Frequency = c.frequency;
    const TimeCourse course = ComputeTimeCourse(settings);
    const double beginning = ShownDuration(course, CourseRange::Beginning);
    EXPECT_NEAR(1e3 * beginning, c.beginningMs, 1e-9);
    // The same whether a course was sampled or not: the slider's steps and the graphs agree.
    EXPECT_EQ(ShownDuration(course.experiment, CourseRange::Beginning), beginning);
    EXPECT_EQ(ShownDuration(course, CourseRange::Whole), course.experiment.Duration());
    EXPECT_EQ(DefaultRange(settings), c.first);
    if (c.drive == CoilDrive::Alternating) {
        // Whole periods, and never more than the whole course.
        const double periods = beginning * c.frequency;
        EXPECT_NEAR(periods, std::round(periods), 1e-9);
        EXPECT_LE(beginning, course.experiment.Duration());
    }
}

// Position 40, "groß". Aluminium's L/R is 0.630 ms, the cooled ring's 7.56 ms:
// three of those are 22.7 ms, within three periods at 50 Hz, four and a half
// at 200 Hz (so five), and more than the ten periods at 1000 Hz.
INSTANTIATE_TEST_SUITE_P(
    RingsDrivesSuspensions, RangeChoice,
    testing::Values(RangeChoiceCase{"AluminiumHeldDirect", RingMaterial::Aluminium, CoilDrive::Direct, false, 50, 30,
                                    CourseRange::Beginning},
                    RangeChoiceCase{"AluminiumHeldAlternating", RingMaterial::Aluminium, CoilDrive::Alternating, false,
                                    50, 60, CourseRange::Beginning},
                    RangeChoiceCase{"CooledAt200Hz", RingMaterial::ColdAluminium, CoilDrive::Alternating, false, 200,
                                    25, CourseRange::Beginning},
                    RangeChoiceCase{"CooledAt1000HzTheWholeCourse", RingMaterial::ColdAluminium, CoilDrive::Alternating,
                                    false, 1000, 10, CourseRange::Beginning},
                    RangeChoiceCase{"SuperconductingHasNoTransient", RingMaterial::Superconducting,
                                    CoilDrive::Alternating, false, 50, 60, CourseRange::Beginning},
                    RangeChoiceCase{"SlottedAlternating", RingMaterial::Slotted, CoilDrive::Alternating, false, 50, 60,
                                    CourseRange::Beginning},
                    // The free ring's current flows as the held ring's; its swing is the lesson.
                    RangeChoiceCase{"AluminiumFreeDirect", RingMaterial::Aluminium, CoilDrive::Direct, true, 50, 30,
                                    CourseRange::Whole},
                    RangeChoiceCase{"CooledFreeDirect", RingMaterial::ColdAluminium, CoilDrive::Direct, true, 50, 50,
                                    CourseRange::Whole},
                    RangeChoiceCase{"CopperFreeAlternating", RingMaterial::Copper, CoilDrive::Alternating, true, 50, 60,
                                    CourseRange::Whole},
                    // The superconducting ring stays held, and so keeps the held ring's range.
                    RangeChoiceCase{"SuperconductingFreeStaysHeld", RingMaterial::Superconducting, CoilDrive::Direct,
                                    true, 50, 25, CourseRange::Beginning}),
    test::CaseName{});

} // namespace
} // namespace induktar
