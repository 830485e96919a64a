// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The time course of one setting on standard output, for checks from outside:
//   induktar-time-course [--off] [--small] [--reversed] [--position P] [--ring NAME] [--summary]
// prints the CSV table, or with --summary its figures, one "name=value" a line.
#include "picture/TimeCourseCsv.h"
#include "texts/NumberText.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace induktar;

// Holds the parsed options. The settings start from ExperimentSettings' own defaults, and each
// flag overwrites one field, so a repeated option such as "--position 10 --position 20" keeps the
// last value, 20.
struct Command {
    ExperimentSettings settings;
    bool summary = false;
};

// Accepts only text that is a whole decimal integer from MinMagnetPosition to MaxMagnetPosition.
// For "40mm", from_chars stops before the end, so the end check rejects it. For an empty string,
// from_chars reports an error.
std::optional<int> Position(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < MinMagnetPosition ||
        value > MaxMagnetPosition) {
        return std::nullopt;
    }
    return value;
}

std::optional<Command> Parse(const std::vector<std::string_view>& args)
{
    Command command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Guards the two options that take a value. When "--position" or "--ring" is the last
        // argument, neither branch matches, so the else branch rejects the whole command line.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--off") {
            command.settings.SwitchOn = false;
        } else if (arg == "--small") {
            command.settings.LargeDbDt = false;
        } else if (arg == "--reversed") {
            command.settings.Reversed = true;
        } else if (arg == "--summary") {
            command.summary = true;
        } else if (arg == "--position" && hasValue) {
            // The pre-increment consumes the value, so the loop does not read it again as an
            // option.
            const std::optional<int> position = Position(args[++i]);
            if (!position) {
                return std::nullopt;
            }
            command.settings.MagnetPosition = *position;
        } else if (arg == "--ring" && hasValue) {
            const std::optional<RingMaterial> ring = RingMaterialNamed(args[++i]);
            if (!ring) {
                return std::nullopt;
            }
            command.settings.Ring = *ring;
        } else {
            // Any unknown argument makes the whole parse fail, so nothing is computed from a
            // partly understood command.
            return std::nullopt;
        }
    }
    return command;
}

void PrintSummary(const TimeCourse& course)
{
    const RingCircuit& circuit = course.experiment.Circuit();
    // The figures print in the order of this table, each as name=value.
    const std::pair<const char*, double> figures[] = {
        {"tau_s", course.experiment.Tau()},     {"resistance_ohm", circuit.resistance},
        {"inductance_H", circuit.inductance},   {"peak_time_s", course.peakTime},
        {"peak_current_A", course.peakCurrent}, {"impulse_Ns", course.impulse},
    };
    for (const auto& [name, value] : figures) {
        // Nine significant digits are enough to check the figures from outside without dropping
        // precision.
        std::cout << name << '=' << SignificantText(value, 9) << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The slice skips the program's own name. With no arguments, the vector is empty and Parse
    // returns the default Command.
    const std::optional<Command> command = Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!command) {
        std::cerr << "usage: induktar-time-course [--off] [--small] [--reversed] [--position 0..100]\n"
                     "       [--ring aluminium|copper|cold-aluminium|superconducting|slotted] [--summary]\n";
        // Exit status 2 marks bad usage, as distinct from 0. On this path the usage text goes to
        // standard error and nothing goes to standard output.
        return 2;
    }
    const TimeCourse course = ComputeTimeCourse(command->settings);
    if (command->summary) {
        PrintSummary(course);
    } else {
        std::cout << TimeCourseCsv(course);
    }
    return 0;
}
