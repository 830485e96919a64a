// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The integrated course: alternating current against its steady state in
// closed form, the energy balance of every ring, drive and suspension, the
// free ring's swing, and the coupling of the displaced ring.
#include "CaseName.h"

#include "model/CouplingProfile.h"
#include "model/TimeCourse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace induktar {
namespace {

constexpr auto Aluminium = RingMaterial::Aluminium;
constexpr auto Copper = RingMaterial::Copper;
constexpr auto Cold = RingMaterial::ColdAluminium;
constexpr auto Super = RingMaterial::Superconducting;
constexpr auto Slotted = RingMaterial::Slotted;
constexpr double Degree = std::numbers::pi / 180;

ExperimentSettings Alternating(RingMaterial ring, int frequency, int position = 40, bool reversed = false)
{
    ExperimentSettings settings;
    settings.Ring = ring;
    settings.Drive = CoilDrive::Alternating;
    settings.Frequency = frequency;
    settings.MagnetPosition = position;
    settings.Reversed = reversed;
    return settings;
}

ExperimentSettings Free(ExperimentSettings settings)
{
    settings.RingFree = true;
    return settings;
}

ExperimentSettings Direct(RingMaterial ring, bool on, int position = 40)
{
    ExperimentSettings settings;
    settings.Ring = ring;
    settings.SwitchOn = on;
    settings.MagnetPosition = position;
    return settings;
}

// The held ring's steady state under alternating current:
//   I = -(G q_inf w / Z) cos(wt - phi), Z = sqrt(R^2 + w^2 L^2), tan phi = w L / R,
//   F = F_sc sin phi (sin phi + sin(2wt - phi)), F_sc = q_inf^2 G G' / (2 L).
struct SteadyState {
    double amplitude;
    double phase; // rad
    double meanForce;
    double leastForce;
    double largestForce;
    double joulePower;
};

SteadyState SteadyStateOf(const InductionExperiment& e)
{
    const double w = 2 * std::numbers::pi * e.Settings().Frequency;
    const double r = e.Circuit().resistance;
    const double l = e.Circuit().inductance;
    const double g = e.Coupling().flux;
    const double amplitude = std::abs(g) * FullPoleStrength * w / std::hypot(r, w * l);
    const double phase = std::atan2(w * l, r);
    const double full = FullPoleStrength * FullPoleStrength * g * e.Coupling().slope / (2 * l);
    const double sine = std::sin(phase);
    return {amplitude,
            phase,
            full * sine * sine,
            full * sine * (sine - 1),
            full * sine * (sine + 1),
            amplitude * amplitude * r / 2};
}

struct SteadyCase {
    const char* name;
    ExperimentSettings settings;
};

class SteadyAlternating : public testing::TestWithParam<SteadyCase> {};

// After ten periods the start transient (decaying with L/R) is gone: the
// integrated course's last period gives the closed form's figures to 1 %.
TEST_P(SteadyAlternating, MatchesTheClosedForm)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    ASSERT_TRUE(course.alternating);
    const AlternatingFigures& got = *course.alternating;
    const SteadyState want = SteadyStateOf(course.experiment);
    EXPECT_NEAR(got.amplitude, want.amplitude, 0.01 * want.amplitude);
    EXPECT_NEAR(got.lag * Degree, std::numbers::pi / 2 + want.phase, 0.01 * (std::numbers::pi / 2 + want.phase));
    EXPECT_NEAR(got.phase * Degree, want.phase, 0.01 * std::numbers::pi / 2);
    EXPECT_NEAR(got.meanForce, want.meanForce, 0.01 * want.meanForce);
    const double range = want.largestForce - want.leastForce;
    EXPECT_NEAR(got.leastForce, want.leastForce, 0.01 * range);
    EXPECT_NEAR(got.largestForce, want.largestForce, 0.01 * range);
    EXPECT_NEAR(got.joulePower, want.joulePower, 0.01 * want.joulePower + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(RingMotion, SteadyAlternating,
                         testing::Values(SteadyCase{"Aluminium50Hz", Alternating(Aluminium, 50)},
                                         SteadyCase{"Copper50HzReversed", Alternating(Copper, 50, 40, true)},
                                         SteadyCase{"Cold50HzNear", Alternating(Cold, 50, 0)},
                                         SteadyCase{"Superconducting50Hz", Alternating(Super, 50)},
                                         SteadyCase{"Aluminium10HzFar", Alternating(Aluminium, 10, 100)},
                                         SteadyCase{"Copper1000Hz", Alternating(Copper, 1000, 25)},
                                         SteadyCase{"Cold1000HzReversed", Alternating(Cold, 1000, 70, true)}),
                         test::CaseName{});

struct TableRow {
    const char* name;
    RingMaterial ring;
    double omegaLOverR; // infinite for the superconducting ring
    double phase;       // deg
    double lag;         // deg
    double amplitude;   // A
    double meanForce;   // mN
    double leastForce;  // mN
    double largestForce;
    double joulePower; // W
};

class FigureTable : public testing::TestWithParam<TableRow> {};

// The table of docs/physics.md at position 40, 50 Hz, the ring held, to the
// digits it gives (half a unit of the last digit, or 0.5 % where that is wider).
TEST_P(FigureTable, GivesThePrintedFigures)
{
    const TableRow& row = GetParam();
    const TimeCourse course = ComputeTimeCourse(Alternating(row.ring, 50));
    ASSERT_TRUE(course.alternating);
    const AlternatingFigures& f = *course.alternating;
    const double w = 2 * std::numbers::pi * 50;
    const RingCircuit& c = course.experiment.Circuit();
    if (std::isfinite(row.omegaLOverR)) {
        EXPECT_NEAR(w * c.inductance / c.resistance, row.omegaLOverR, 0.0051);
    } else {
        EXPECT_EQ(c.resistance, 0);
    }
    EXPECT_NEAR(f.phase, row.phase, 0.3);
    EXPECT_NEAR(f.lag, row.lag, 0.6);
    auto near = [](double got, double printed, double unit) {
        return std::abs(got - printed) <= std::max(unit / 2, 0.005 * std::abs(printed));
    };
    EXPECT_PRED3(near, f.amplitude, row.amplitude, row.amplitude < 100 ? 0.1 : 1);
    EXPECT_PRED3(near, 1e3 * f.meanForce, row.meanForce, 0.1);
    EXPECT_PRED3(near, 1e3 * f.leastForce, row.leastForce, 0.1);
    EXPECT_PRED3(near, 1e3 * f.largestForce, row.largestForce, 1);
    EXPECT_PRED3(near, f.joulePower, row.joulePower, 0.01);
}

INSTANTIATE_TEST_SUITE_P(RingMotion, FigureTable,
                         testing::Values(TableRow{"Aluminium", Aluminium, 0.198, 11.2, 101, 85.8, 20.3, -84.3, 125,
                                                  1.17},
                                         TableRow{"Copper", Copper, 0.312, 17.3, 107, 132, 47.9, -113, 208, 1.74},
                                         TableRow{"Cold", Cold, 2.38, 67.2, 157, 407, 458, -38.7, 955, 2.19},
                                         TableRow{"Superconducting", Super, INFINITY, 90, 180, 442, 539, 0, 1078, 0}),
                         test::CaseName{});

struct BalanceCase {
    const char* name;
    ExperimentSettings settings;
};

class EnergyBalance : public testing::TestWithParam<BalanceCase> {};

// What the magnet supplies, the integral of -I G q' dt, is at every instant
// the heat plus L I^2/2 plus the free ring's kinetic and potential energy,
// within 1e-3 of the largest of these terms in the course.
TEST_P(EnergyBalance, HoldsAtEveryInstant)
{
    const TimeCourse course = ComputeTimeCourse(GetParam().settings);
    double largest = 0;
    for (const TimeSample& s : course.samples) {
        const EnergyFigures e = EnergyAt(course.experiment, s);
        largest = std::max({largest, std::abs(e.supplied), e.heat, e.magnetic, e.kinetic, e.potential});
    }
    double worst = 0;
    for (const TimeSample& s : course.samples) {
        const EnergyFigures e = EnergyAt(course.experiment, s);
        worst = std::max(worst, std::abs(e.supplied - (e.heat + e.magnetic + e.kinetic + e.potential)));
    }
    if (GetParam().settings.Ring == Slotted) {
        EXPECT_EQ(largest, 0);
        return;
    }
    EXPECT_GT(largest, 0);
    EXPECT_LE(worst, 1e-3 * largest);
}

std::vector<BalanceCase> BalanceCases()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const RingMaterial ring : AllRingMaterials) {
            for (const char* drive : {"On", "Off", "Alternating"}) {
                for (const char* suspension : {"Held", "Free"}) {
                    all.push_back(std::string(RingMaterialName(ring)) + drive + suspension);
                }
            }
        }
        for (std::string& name : all) {
            std::erase(name, '-');
        }
        return all;
    }();
    std::vector<BalanceCase> cases;
    std::size_t n = 0;
    for (const RingMaterial ring : AllRingMaterials) {
        for (const ExperimentSettings drive : {Direct(ring, true), Direct(ring, false), Alternating(ring, 50, 20)}) {
            for (const bool free : {false, true}) {
                ExperimentSettings settings = drive;
                settings.RingFree = free;
                cases.push_back({names[n++].c_str(), settings});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RingMotion, EnergyBalance, testing::ValuesIn(BalanceCases()), test::CaseName{});

// The energy of the held ring switched on, over its ten time constants:
// the Joule heat of each ring, and what the superconducting ring keeps.
TEST(RingEnergy, GivesTheDocumentsHeat)
{
    const struct {
        RingMaterial ring;
        double heat; // mJ
    } rows[] = {{Aluminium, 1.156}, {Copper, 1.763}, {Cold, 8.413}};
    for (const auto& row : rows) {
        const TimeCourse course = ComputeTimeCourse(Direct(row.ring, true));
        EXPECT_NEAR(1e3 * course.energy.heat, row.heat, 0.0005) << RingMaterialName(row.ring);
    }
    const TimeCourse super = ComputeTimeCourse(Direct(Super, true));
    EXPECT_EQ(super.energy.heat, 0);
    EXPECT_NEAR(1e3 * super.energy.magnetic, 19.5, 0.05);
}

struct SwingCase {
    const char* name;
    ExperimentSettings settings;
    double farthest;      // m
    double farthestShare; // how closely it must agree
    double when;          // s, or NaN where the figure leaves it open
    double whenWithin;    // s
    double topSpeed;      // m/s, or NaN
};

class FreeSwing : public testing::TestWithParam<SwingCase> {};

// The free ring on its 1 m thread, braked while it moves through the
// magnet's field: the figures of docs/physics.md.
TEST_P(FreeSwing, SwingsOutAsFar)
{
    const SwingCase& c = GetParam();
    const TimeCourse course = ComputeTimeCourse(c.settings);
    ASSERT_TRUE(course.swing);
    const SwingFigures& s = *course.swing;
    EXPECT_NEAR(s.farthest, c.farthest, c.farthestShare * c.farthest);
    if (!std::isnan(c.when)) {
        EXPECT_NEAR(s.farthestTime, c.when, c.whenWithin);
    }
    if (!std::isnan(c.topSpeed)) {
        EXPECT_NEAR(s.topSpeed, c.topSpeed, 0.01 * c.topSpeed);
    }
    EXPECT_NEAR(s.topKinetic, *course.experiment.Mass() * s.topSpeed * s.topSpeed / 2, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    RingMotion, FreeSwing,
    testing::Values(SwingCase{"ColdOn", Free(Direct(Cold, true)), 0.0389, 0.01, 0.43, 0.005, 0.205},
                    SwingCase{"AluminiumOn", Free(Direct(Aluminium, true)), 0.0043, 0.02, NAN, 0, 0.0154},
                    SwingCase{"CopperOn", Free(Direct(Copper, true)), 0.0023, 0.025, NAN, 0, NAN},
                    SwingCase{"AluminiumAlternating", Free(Alternating(Aluminium, 50)), 0.055, 0.02, 0.65, 0.01, NAN}),
    test::CaseName{});

// Switching off pulls the free ring in: it swings towards the magnet, and
// the free course is 2 s long with at least 2001 samples and 100 a period.
TEST(FreeSwing, SwitchingOffPullsTheRingIn)
{
    const TimeCourse off = ComputeTimeCourse(Free(Direct(Aluminium, false)));
    ASSERT_TRUE(off.swing);
    EXPECT_LT(off.swing->farthest, -0.001);
    EXPECT_EQ(off.samples.back().time, 2);
    EXPECT_EQ(off.samples.size(), 2001U);
    EXPECT_EQ(ComputeTimeCourse(Free(Alternating(Copper, 60))).samples.size(), 12001U);
}

// The superconducting ring, whose mass the model leaves open, stays held.
TEST(FreeSwing, TheSuperconductingRingStaysHeld)
{
    const TimeCourse course = ComputeTimeCourse(Free(Alternating(Super, 50)));
    EXPECT_FALSE(course.experiment.RingMoves());
    EXPECT_FALSE(course.swing);
    EXPECT_DOUBLE_EQ(course.experiment.Duration(), 0.2);
}

struct PolarityCase {
    const char* name;
    ExperimentSettings settings;
};

class Polarity : public testing::TestWithParam<PolarityCase> {};

// Reversing the poles reverses q and I together: the force, and so the
// free ring's motion, stay the same; the current changes its sign.
TEST_P(Polarity, ChangesNoForce)
{
    ExperimentSettings reversed = GetParam().settings;
    reversed.Reversed = true;
    const TimeCourse normal = ComputeTimeCourse(GetParam().settings);
    const TimeCourse other = ComputeTimeCourse(reversed);
    ASSERT_EQ(normal.samples.size(), other.samples.size());
    double largest = 0;
    for (const TimeSample& s : normal.samples) {
        largest = std::max(largest, std::abs(s.force));
    }
    ASSERT_GT(largest, 0);
    for (std::size_t k = 0; k < normal.samples.size(); ++k) {
        const TimeSample& a = normal.samples[k];
        const TimeSample& b = other.samples[k];
        ASSERT_NEAR(a.force, b.force, 1e-12 * largest) << a.time;
        ASSERT_NEAR(a.position, b.position, 1e-12) << a.time;
        ASSERT_NEAR(a.ringCurrent, -b.ringCurrent, 1e-9 * std::abs(normal.peakCurrent)) << a.time;
    }
}

INSTANTIATE_TEST_SUITE_P(RingMotion, Polarity,
                         testing::Values(PolarityCase{"AlternatingHeld", Alternating(Copper, 50)},
                                         PolarityCase{"AlternatingFree", Free(Alternating(Cold, 200, 10))},
                                         PolarityCase{"DirectFree", Free(Direct(Aluminium, false, 60))}),
                         test::CaseName{});

// Between its nodes the displaced ring's coupling is G of the poles moved by
// x, and its slope dG/dx the change of that G with x.
TEST(CouplingProfile, FollowsTheCouplingOfTheMovedPoles)
{
    const CouplingProfile profile(40);
    for (const double x : {-0.0371, -0.02, -0.00123, 0.0, 0.0047, 0.031, 0.29}) {
        const MagnetCoupling exact = MagnetCouplingAt(40 + 1000 * x);
        const DisplacedCoupling got = profile.At(x);
        EXPECT_NEAR(got.flux, exact.flux, 1e-8 * std::abs(exact.flux)) << x;
        EXPECT_NEAR(got.slopeAway, -exact.slope, 1e-6 * std::abs(exact.slope)) << x;
    }
}

struct NoteCase {
    const char* name;
    ExperimentSettings settings;
    CourseNote note;
};

class Notes : public testing::TestWithParam<NoteCase> {};

// What the figures add in words: under alternating current that the
// switching only chooses the still pictures; for the superconducting ring
// set free that it stays held, which outweighs the drive.
TEST_P(Notes, SayWhatTheCourseLeavesOut)
{
    EXPECT_EQ(ComputeTimeCourse(GetParam().settings).note, GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    RingMotion, Notes,
    testing::Values(NoteCase{"Alternating", Alternating(Copper, 50), CourseNote::AlternatingFromTheStart},
                    NoteCase{"AlternatingFree", Free(Alternating(Aluminium, 50)), CourseNote::AlternatingFromTheStart},
                    NoteCase{"SuperconductingAlternating", Alternating(Super, 50), CourseNote::AlternatingFromTheStart},
                    NoteCase{"SuperconductingFree", Free(Direct(Super, true)), CourseNote::StaysHeld},
                    NoteCase{"SuperconductingFreeAlternating", Free(Alternating(Super, 50)), CourseNote::StaysHeld},
                    NoteCase{"DirectFree", Free(Direct(Cold, false)), CourseNote::None}),
    test::CaseName{});

} // namespace
} // namespace induktar
