// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The slider's steps and their times: a time given in milliseconds (a link,
// the window's --time) lands on the step whose time is nearest, and a step's
// time is the same whether the part shown comes from a sampled course or from
// the experiment alone.
#include "model/CourseSteps.h"
#include "model/TimeCourse.h"

#include <gtest/gtest.h>

#include <cmath>

namespace induktar {
namespace {

InductionExperiment ExperimentOf(bool largeDbDt, RingMaterial ring, CoilDrive drive = CoilDrive::Direct,
                                 bool ringFree = false)
{
    SceneSettings scene;
    scene.LargeDbDt = largeDbDt;
    return InductionExperiment(ExperimentFrom(scene, ring, drive, DefaultDriveFrequency, ringFree));
}

TEST(CourseSteps, EveryStepsTimeLandsOnItself)
{
    for (const CourseRange range : {CourseRange::Beginning, CourseRange::Whole}) {
        for (const bool large : {true, false}) {
            const InductionExperiment experiment = ExperimentOf(large, RingMaterial::Copper);
            for (int step = 0; step <= TimeSteps; ++step) {
                ASSERT_EQ(NearestStep(experiment, range, TimeOfStep(experiment, range, step)), step)
                    << "large " << large << " range " << static_cast<int>(range);
            }
        }
    }
}

TEST(CourseSteps, ATimeBetweenTwoStepsLandsOnTheNearer)
{
    const InductionExperiment experiment = ExperimentOf(true, RingMaterial::Aluminium);
    const double step = TimeOfStep(experiment, CourseRange::Beginning, 1); // 30 ms / 1000
    EXPECT_DOUBLE_EQ(step, 0.03e-3);
    EXPECT_EQ(NearestStep(experiment, CourseRange::Beginning, 18.4 * step), 18);
    EXPECT_EQ(NearestStep(experiment, CourseRange::Beginning, 18.6 * step), 19);
    EXPECT_EQ(NearestStep(experiment, CourseRange::Beginning, 0.0), 0);
}

// The last step stands at the end of the part shown: the graphs' (from the
// sampled course) wherever a picture is drawn from the experiment alone.
TEST(CourseSteps, TheLastStepEndsThePartShown)
{
    struct Case {
        const char* name;
        InductionExperiment experiment;
        CourseRange range;
        bool whole; // the part shown is the whole course
    };
    const std::vector<Case> cases{
        {"aluminium's beginning", ExperimentOf(true, RingMaterial::Aluminium), CourseRange::Beginning, false},
        {"slotted's beginning", ExperimentOf(true, RingMaterial::Slotted), CourseRange::Beginning, false},
        {"superconducting's beginning", ExperimentOf(false, RingMaterial::Superconducting), CourseRange::Beginning,
         false},
        {"copper's whole course", ExperimentOf(true, RingMaterial::Copper), CourseRange::Whole, true},
        {"alternating current's beginning", ExperimentOf(true, RingMaterial::Copper, CoilDrive::Alternating),
         CourseRange::Beginning, false},
        {"the free ring's beginning", ExperimentOf(true, RingMaterial::Aluminium, CoilDrive::Direct, true),
         CourseRange::Beginning, false},
        {"the free ring's swing", ExperimentOf(true, RingMaterial::Aluminium, CoilDrive::Alternating, true),
         CourseRange::Whole, true},
    };
    for (const Case& c : cases) {
        const double sampled = ShownDuration(ComputeTimeCourse(c.experiment.Settings()), c.range);
        EXPECT_EQ(TimeOfStep(c.experiment, c.range, TimeSteps), sampled) << c.name;
        EXPECT_EQ(sampled == c.experiment.Duration(), c.whole) << c.name;
    }
}

} // namespace
} // namespace induktar
