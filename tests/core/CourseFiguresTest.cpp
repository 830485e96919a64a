// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The figures beside the graphs say what each course is about: the impulse of
// the held ring at direct current, the mean force, amplitude and lag under
// alternating current, and the swing of the free ring.
#include "CaseName.h"

#include "model/TimeCourse.h"
#include "texts/CourseFigures.h"
#include "texts/TimeCourseTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace induktar {
namespace {

struct FiguresCase {
    const char* name;
    RingMaterial ring;
    CoilDrive drive;
    bool free;
    const char* language;
    std::vector<std::string> impulse;     // parts the impulse's label holds
    std::vector<std::string> absent;      // and parts it must not hold
    std::vector<std::string> circuit;     // parts the circuit's label holds
    std::vector<std::string> energy = {}; // the energy balance's text, whole
};

void PrintTo(const FiguresCase& c, std::ostream* out)
{
    *out << c.name;
}

class CourseFigures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(CourseFigures, SayWhatTheCourseIsAbout)
{
    const FiguresCase& c = GetParam();
    ExperimentSettings settings;
    settings.Ring = c.ring;
    settings.Drive = c.drive;
    settings.RingFree = c.free;
    const TimeCourse course = ComputeTimeCourse(settings);
    const Translation translation = TranslationInto(c.language, TimeCourseContext);
    const std::string impulse = ImpulseFigure(course, translation);
    const std::string circuit = CircuitFigures(course, translation);
    for (const std::string& part : c.impulse) {
        EXPECT_NE(impulse.find(part), std::string::npos) << part << " in " << impulse;
    }
    for (const std::string& part : c.absent) {
        EXPECT_EQ(impulse.find(part), std::string::npos) << part << " in " << impulse;
    }
    for (const std::string& part : c.circuit) {
        EXPECT_NE(circuit.find(part), std::string::npos) << part << " in " << circuit;
    }
    if (!c.energy.empty()) {
        EXPECT_EQ(EnergyFigure(course, translation), c.energy.front());
    }
}

// Position 40 at 50 Hz, as the figures of the physics document.
const FiguresCase Cases[] = {
    {"HeldAtDirectCurrent",
     RingMaterial::Aluminium,
     CoilDrive::Direct,
     false,
     "de",
     {"Kraftstoß J = ", "abgestoßen"},
     {"⟨F⟩"},
     {"mΩ\nL = ", "\nL/R = "},
     // All the magnet gave has become heat; the current has died away.
     {"Energie vom Magneten 1,16 mJ:\nWärme 1,16 mJ, ½LI² 0 mJ"}},
    {"SuperconductingKeepsItInItsField",
     RingMaterial::Superconducting,
     CoilDrive::Direct,
     false,
     "en",
     {},
     {},
     {},
     {"Energy from the magnet 19.5 mJ:\nheat 0 mJ, ½LI² 19.5 mJ"}},
    {"AluminiumUnderAlternatingCurrent",
     RingMaterial::Aluminium,
     CoilDrive::Alternating,
     false,
     "de",
     {"⟨F⟩ = 20,3 mN: im Mittel abgestoßen", "Î = 85,8 A, 101° hinter i"},
     {"Kraftstoß", "letzten Periode"},
     {"L/R = 0,630 ms, φ = 11,2°\nJoulesche Leistung 1,17 W"}},
    {"CopperInEnglish",
     RingMaterial::Copper,
     CoilDrive::Alternating,
     false,
     "en",
     {"⟨F⟩ = 47.9 mN: pushed away on average", "Î = 132 A, 107° behind i"},
     {"Kraftstoß"},
     {"φ = 17.3°\nJoule power 1.74 W"}},
    {"TheSuperconductingRingHeatsNothing",
     RingMaterial::Superconducting,
     CoilDrive::Alternating,
     false,
     "de",
     {"⟨F⟩ = 539 mN", "180°"},
     {},
     {"Joulesche Leistung 0 W"}},
    {"TheCooledRingSwings",
     RingMaterial::ColdAluminium,
     CoilDrive::Direct,
     true,
     "de",
     {"Kraftstoß J = "},
     {"Ausschlag"},
     {"Ausschlag 3,89 cm (0,433 s)\nhöchstens 20,5 cm/s"},
     // The largest kinetic energy is a twentieth of the heat.
     {"Energie vom Magneten 8,15 mJ:\nWärme 8,15 mJ, ½LI² 0 mJ\n½mv² höchstens 0,468 mJ"}},
    // The swinging ring's distance changes: its mean force is the last period's.
    {"AluminiumSwingsUnderAlternatingCurrent",
     RingMaterial::Aluminium,
     CoilDrive::Alternating,
     true,
     "de",
     {"⟨F⟩ = ", " mN in der letzten Periode: im Mittel ", "° hinter i"},
     {"Kraftstoß"},
     {"Ausschlag "}},
    {"AluminiumSwingsLittle", RingMaterial::Aluminium, CoilDrive::Direct, true, "de", {}, {}, {"Ausschlag 4,32 mm"}},
};

INSTANTIATE_TEST_SUITE_P(Rings, CourseFigures, ::testing::ValuesIn(Cases), test::CaseName{});

} // namespace
} // namespace induktar
