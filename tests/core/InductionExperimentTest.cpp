// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The experiment in time: the closed form of the ring current against the
// circuit's equation solved step by step, the force against the loop integral
// of dl x B, who is pushed and who is pulled, and the figures of the example.
#include "CaseName.h"

#include "model/InductionExperiment.h"
#include "model/TimeCourse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace induktar {
namespace {

ExperimentSettings Setting(bool on, bool large, bool reversed, int position, RingMaterial ring)
{
    return {on, large, reversed, position, ring};
}

constexpr auto Aluminium = RingMaterial::Aluminium;
constexpr auto Copper = RingMaterial::Copper;
constexpr auto Cold = RingMaterial::ColdAluminium;
constexpr auto Super = RingMaterial::Superconducting;
constexpr auto Slotted = RingMaterial::Slotted;

struct CircuitCase {
    const char* name;
    ExperimentSettings settings;
};

class RingCurrent : public testing::TestWithParam<CircuitCase> {};

// L dI/dt + R I = -dPhi_m/dt from I(0) = 0 by fourth-order Runge-Kutta, with
// dPhi_m/dt taken numerically from the magnet's flux: the closed form must
// follow it over the whole course to a millionth of its peak.
TEST_P(RingCurrent, SolvesTheCircuitsEquation)
{
    const InductionExperiment experiment(GetParam().settings);
    const double r = experiment.Circuit().resistance;
    const double l = experiment.Circuit().inductance;
    const double tau = experiment.Tau();
    auto slope = [&](double t, double current) {
        const double delta = 1e-4 * tau;
        const double fluxRate = (experiment.MagnetFlux(t + delta) - experiment.MagnetFlux(t - delta)) / (2 * delta);
        return (-fluxRate - r * current) / l;
    };
    constexpr int Steps = 40000;
    const double h = experiment.Duration() / Steps;
    const double peak = std::abs(experiment.RingCurrent(experiment.PeakTime()));
    double current = 0;
    double worst = 0;
    for (int k = 0; k < Steps; ++k) {
        const double t = h * k;
        const double k1 = slope(t, current);
        const double k2 = slope(t + h / 2, current + h / 2 * k1);
        const double k3 = slope(t + h / 2, current + h / 2 * k2);
        const double k4 = slope(t + h, current + h * k3);
        current += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        worst = std::max(worst, std::abs(experiment.RingCurrent(t + h) - current));
    }
    EXPECT_LT(worst, 1e-6 * peak);
    EXPECT_GT(peak, 1.0);
}

INSTANTIATE_TEST_SUITE_P(InductionExperiment, RingCurrent,
                         testing::Values(CircuitCase{"AluminiumOn", Setting(true, true, false, 40, Aluminium)},
                                         CircuitCase{"CopperOffSlowReversed", Setting(false, false, true, 0, Copper)},
                                         CircuitCase{"ColdAluminiumOnSlowFar", Setting(true, false, false, 100, Cold)},
                                         CircuitCase{"SuperconductingOn", Setting(true, true, false, 20, Super)},
                                         CircuitCase{"SuperconductingOffReversed",
                                                     Setting(false, true, true, 60, Super)}),
                         test::CaseName{});

// The field of one pole of unit strength at (x, y, z): (mu0/4 pi) r/|r|^3.
void AddPoleField(const MagnetPole& pole, double x, double y, double z, double& by, double& bz)
{
    const double rx = x - pole.x;
    const double ry = y - pole.y;
    const double squared = rx * rx + ry * ry + z * z;
    const double factor = pole.sign * 1e-7 / (squared * std::sqrt(squared));
    by += factor * ry;
    bz += factor * z;
}

// F_x per unit current and pole strength: the x-component of the integral of
// dl x B round the loop x = 0, y = a cos phi, z = a sin phi, dl running the way
// of a positive current (its field inside the ring points towards +x).
double LoopIntegralOfTheForce(int position)
{
    constexpr int Points = 2000;
    const double a = RingLoopRadius;
    const double step = 2 * std::numbers::pi / Points;
    double sum = 0;
    for (int k = 0; k < Points; ++k) {
        const double phi = step * k;
        const double y = a * std::cos(phi);
        const double z = a * std::sin(phi);
        double by = 0;
        double bz = 0;
        for (const MagnetPole& pole : MagnetPoles(position)) {
            AddPoleField(pole, 0, y, z, by, bz);
        }
        sum += (-z * bz - y * by) * step;
    }
    return sum;
}

struct ForceCase {
    const char* name;
    ExperimentSettings settings;
    double tInTau;
};

class Force : public testing::TestWithParam<ForceCase> {};

TEST_P(Force, IsTheLoopIntegralOfDlCrossB)
{
    const ForceCase& c = GetParam();
    const InductionExperiment experiment(c.settings);
    const double t = c.tInTau * experiment.Tau();
    const double pushing =
        -experiment.RingCurrent(t) * experiment.PoleStrength(t) * LoopIntegralOfTheForce(c.settings.MagnetPosition);
    EXPECT_NEAR(experiment.Force(t), pushing, 1e-3 * std::abs(pushing));
    EXPECT_NE(pushing, 0);
}

INSTANTIATE_TEST_SUITE_P(InductionExperiment, Force,
                         testing::Values(ForceCase{"AtTheRing", Setting(true, true, false, 0, Aluminium), 0.2},
                                         ForceCase{"Start", Setting(false, true, false, 40, Copper), 1.0},
                                         ForceCase{"Far", Setting(true, false, true, 100, Cold), 3.0}),
                         test::CaseName{});

struct ResponseCase {
    const char* name;
    bool on;
    RingMaterial ring;
    RingResponse response;
};

class Response : public testing::TestWithParam<ResponseCase> {};

// Lenz's rule: switching on pushes every closed ring away, switching off
// pulls it in, whatever the polarity; the cut ring stays where it is.
TEST_P(Response, FollowsLenzsRuleWithEitherPolarity)
{
    const ResponseCase& c = GetParam();
    for (const int position : {0, 40, 100}) {
        const TimeCourse normal = ComputeTimeCourse(Setting(c.on, true, false, position, c.ring));
        const TimeCourse reversed = ComputeTimeCourse(Setting(c.on, true, true, position, c.ring));
        SCOPED_TRACE(position);
        EXPECT_EQ(normal.response, c.response);
        EXPECT_EQ(reversed.response, c.response);
        for (std::size_t k = 0; k < normal.samples.size(); k += 50) {
            EXPECT_DOUBLE_EQ(reversed.samples[k].force, normal.samples[k].force);
            EXPECT_DOUBLE_EQ(reversed.samples[k].ringCurrent, -normal.samples[k].ringCurrent);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InductionExperiment, Response,
                         testing::Values(ResponseCase{"AluminiumOn", true, Aluminium, RingResponse::PushedAway},
                                         ResponseCase{"AluminiumOff", false, Aluminium, RingResponse::PulledIn},
                                         ResponseCase{"CopperOn", true, Copper, RingResponse::PushedAway},
                                         ResponseCase{"CopperOff", false, Copper, RingResponse::PulledIn},
                                         ResponseCase{"ColdAluminiumOn", true, Cold, RingResponse::PushedAway},
                                         ResponseCase{"ColdAluminiumOff", false, Cold, RingResponse::PulledIn},
                                         ResponseCase{"SuperconductingOn", true, Super, RingResponse::PushedAway},
                                         ResponseCase{"SuperconductingOff", false, Super, RingResponse::PulledIn},
                                         ResponseCase{"SlottedOn", true, Slotted, RingResponse::Unmoved},
                                         ResponseCase{"SlottedOff", false, Slotted, RingResponse::Unmoved}),
                         test::CaseName{});

TEST(InductionExperiment, SlottedRingCarriesNoCurrentAndFeelsNoForce)
{
    for (const bool on : {true, false}) {
        const TimeCourse course = ComputeTimeCourse(Setting(on, true, false, 40, Slotted));
        for (const TimeSample& s : course.samples) {
            EXPECT_EQ(s.ringCurrent, 0);
            EXPECT_EQ(s.force, 0);
            EXPECT_EQ(s.ringFlux, s.magnetFlux);
        }
        EXPECT_EQ(course.impulse, 0);
        EXPECT_EQ(course.note, CourseNote::None);
    }
}

// Without resistance the ring keeps the flux it had when the magnet switched.
TEST(InductionExperiment, SuperconductingRingKeepsItsFlux)
{
    for (const bool on : {true, false}) {
        for (const int position : {0, 40, 100}) {
            const TimeCourse course = ComputeTimeCourse(Setting(on, false, false, position, Super));
            const double full = std::abs(FullPoleStrength * course.experiment.Coupling().flux);
            for (const TimeSample& s : course.samples) {
                ASSERT_NEAR(s.ringFlux, course.samples.front().ringFlux, 1e-9 * full) << s.time;
            }
            EXPECT_GT(std::abs(course.samples.back().ringCurrent), 50.0);
            EXPECT_EQ(course.note, on ? CourseNote::ForcePersists : CourseNote::FluxTrapped);
            EXPECT_EQ(course.peakTime, course.experiment.Duration());
        }
    }
}

// The figures of position 40, "groß", aluminium, to the digits they are given with.
TEST(InductionExperiment, GivesTheFiguresOfTheExample)
{
    const TimeCourse on = ComputeTimeCourse(Setting(true, true, false, 40, Aluminium));
    const TimeCourse off = ComputeTimeCourse(Setting(false, true, false, 40, Aluminium));
    const RingCircuit& circuit = on.experiment.Circuit();
    EXPECT_NEAR(circuit.resistance, 3.172e-4, 0.0005e-4);
    EXPECT_NEAR(circuit.inductance, 1.998e-7, 0.0005e-7);
    EXPECT_NEAR(circuit.TimeConstant(), 0.630e-3, 0.0005e-3);
    EXPECT_NEAR(on.experiment.MagnetFlux(1e9), -8.83e-5, 0.005e-5);
    EXPECT_NEAR(on.peakCurrent, 23.1, 0.05);
    EXPECT_NEAR(on.peakTime, 1.86e-3, 0.005e-3);
    EXPECT_NEAR(on.impulse, 3.60e-4, 0.005e-4);
    EXPECT_EQ(on.response, RingResponse::PushedAway);
    EXPECT_NEAR(off.peakCurrent, -23.1, 0.05);
    EXPECT_NEAR(off.peakTime, 1.86e-3, 0.005e-3);
    EXPECT_NEAR(off.impulse, -3.19e-4, 0.005e-4);
    EXPECT_EQ(off.response, RingResponse::PulledIn);
}

struct ImpulseCase {
    const char* name;
    ExperimentSettings settings;
};

class Impulse : public testing::TestWithParam<ImpulseCase> {};

// Integrated by hand, F = -I q G' gives for a course without end
//   J = q_inf^2 G G' / (2R) (tau + 2T) / (tau + T) switching on,
//   J = -q_inf^2 G G' / (2R) tau / (tau + T)        switching off,
// with T = L/R; ten time constants of the coil leave out less than 1e-4 of it.
TEST_P(Impulse, IsTheIntegralOfTheForce)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    const InductionExperiment& e = course.experiment;
    const double tau = e.Tau();
    const double t = e.Circuit().TimeConstant();
    const double scale =
        FullPoleStrength * FullPoleStrength * e.Coupling().flux * e.Coupling().slope / (2 * e.Circuit().resistance);
    const double expected = e.Settings().SwitchOn ? scale * (tau + 2 * t) / (tau + t) : -scale * tau / (tau + t);
    EXPECT_NEAR(course.impulse, expected, 1e-4 * std::abs(expected));
}

INSTANTIATE_TEST_SUITE_P(InductionExperiment, Impulse,
                         testing::Values(ImpulseCase{"AluminiumOn", Setting(true, true, false, 40, Aluminium)},
                                         ImpulseCase{"AluminiumOffSlow", Setting(false, false, false, 40, Aluminium)},
                                         ImpulseCase{"CopperOnAtTheRing", Setting(true, true, true, 0, Copper)},
                                         ImpulseCase{"ColdAluminiumOffFar", Setting(false, true, false, 100, Cold)}),
                         test::CaseName{});

// What the teachers' notes say the model shows: the impulse barely depends
// on tau although the peak current halves; copper takes the larger impulse
// and the smaller speed; the pull at switching off peaks higher than the
// push at switching on, yet gives the smaller impulse.
TEST(InductionExperiment, ShowsWhatTheNotesClaim)
{
    const TimeCourse fast = ComputeTimeCourse(Setting(true, true, false, 40, Aluminium));
    const TimeCourse slow = ComputeTimeCourse(Setting(true, false, false, 40, Aluminium));
    EXPECT_NEAR(slow.impulse / fast.impulse, 1.0, 0.05);
    EXPECT_NEAR(slow.peakCurrent / fast.peakCurrent, 0.5, 0.05);

    const TimeCourse copper = ComputeTimeCourse(Setting(true, true, false, 40, Copper));
    EXPECT_GT(copper.impulse, 1.4 * fast.impulse);
    EXPECT_LT(copper.impulse / *RingMass(Copper), 0.5 * fast.impulse / *RingMass(Aluminium));

    const TimeCourse off = ComputeTimeCourse(Setting(false, true, false, 40, Aluminium));
    auto strongest = [](const TimeCourse& course) {
        double most = 0;
        for (const TimeSample& s : course.samples) {
            most = std::max(most, std::abs(s.force));
        }
        return most;
    };
    EXPECT_GT(strongest(off), 2 * strongest(fast));
    EXPECT_LT(std::abs(off.impulse), fast.impulse);
}

} // namespace
} // namespace induktar
