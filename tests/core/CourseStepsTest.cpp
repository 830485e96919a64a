// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The slider's steps and their times: a time given in milliseconds (a link,
// the window's --time) lands on the step whose time is nearest.
#include "model/CourseSteps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace induktar {
namespace {

InductionExperiment ExperimentOf(bool largeDbDt, RingMaterial ring)
{
    SceneSettings scene;
    scene.LargeDbDt = largeDbDt;
    return InductionExperiment(ExperimentFrom(scene, ring));
}

TEST(CourseSteps, EveryStepsTimeLandsOnItself)
{
    for (const bool large : {true, false}) {
        const InductionExperiment experiment = ExperimentOf(large, RingMaterial::Copper);
        for (int step = 0; step <= TimeSteps; ++step) {
            ASSERT_EQ(NearestStep(experiment, TimeOfStep(experiment, step)), step) << "large " << large;
        }
    }
}

TEST(CourseSteps, ATimeBetweenTwoStepsLandsOnTheNearer)
{
    const InductionExperiment experiment = ExperimentOf(true, RingMaterial::Aluminium);
    const double step = TimeOfStep(experiment, 1); // 10 tau / 1000
    EXPECT_DOUBLE_EQ(TimeOfStep(experiment, TimeSteps), experiment.Duration());
    EXPECT_EQ(NearestStep(experiment, 18.4 * step), 18);
    EXPECT_EQ(NearestStep(experiment, 18.6 * step), 19);
    EXPECT_EQ(NearestStep(experiment, 0.0), 0);
}

} // namespace
} // namespace induktar
