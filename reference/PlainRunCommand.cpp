// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The plain reference run from the command line, for tests written in other
// languages (the page's, the experiment in time's). Writes the 780 x 640
// picture as little-endian 32-bit words, row by row: 0 where nothing was
// plotted, else 0x01000000 | 0x00BBGGRR.
//
//   induktar-plain-run start=magnet|ring add=0|1 switch=on|off dbdt=large|small
//                      colour=single|grey|two black=0|1 reverse=0|1 position=0..100
//                      [ring_factor=K pole_strength=Q sign=-1|1] output=FILE
//
// The three strengths together replace the table's K, Q and current sign, with
// F = 1: the picture of an instant of the experiment, from strengths its caller
// worked out.
#include "reference/PlainRun.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Reports the message on stderr and ends the process with exit code 2, so any bad argument stops
// the run before a picture is written.
[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "induktar-plain-run: %s\n", message.c_str());
    std::exit(2);
}

// Removes the key once it is read, so whatever is left in the map after all reads is unknown. A
// missing key is fatal.
std::string Take(std::map<std::string, std::string>& options, const std::string& key)
{
    const auto found = options.find(key);
    if (found == options.end()) {
        Fail("missing " + key + "=");
    }
    std::string value = found->second;
    options.erase(found);
    return value;
}

// Accepts exactly the two given spellings; for example, switch=on gives true, switch=off gives
// false, and switch=1 fails.
bool Flag(std::map<std::string, std::string>& options, const std::string& key, const char* on, const char* off)
{
    const std::string value = Take(options, key);
    if (value != on && value != off) {
        Fail(key + " is " + on + " or " + off);
    }
    return value == on;
}

induktar::SceneSettings SettingsFrom(std::map<std::string, std::string>& options)
{
    induktar::SceneSettings s;
    // The order of the reads here decides which missing key is reported first, because Take stops
    // at the first one missing.
    s.StartSet =
        Flag(options, "start", "ring", "magnet") ? induktar::StartPoints::Ring : induktar::StartPoints::Electromagnet;
    s.AddFields = Flag(options, "add", "1", "0");
    s.SwitchOn = Flag(options, "switch", "on", "off");
    s.LargeDbDt = Flag(options, "dbdt", "large", "small");
    const std::string colour = Take(options, "colour");
    const std::map<std::string, induktar::ColorScheme> colours{{"single", induktar::ColorScheme::Single},
                                                               {"grey", induktar::ColorScheme::GreyLevels},
                                                               {"two", induktar::ColorScheme::TwoColors}};
    if (!colours.contains(colour)) {
        Fail("colour is single, grey or two");
    }
    s.ColorMode = colours.at(colour);
    s.BlackBackground = Flag(options, "black", "1", "0");
    s.Reversed = Flag(options, "reverse", "1", "0");
    // atoi reads text that is not a number as 0 and ignores trailing characters, so the range
    // check only sees that number.
    s.MagnetPosition = std::atoi(Take(options, "position").c_str());
    if (s.MagnetPosition < induktar::MinMagnetPosition || s.MagnetPosition > induktar::MaxMagnetPosition) {
        Fail("position is 0..100");
    }
    return s;
}

// A strength written as a C number, positive and finite.
long double Strength(std::map<std::string, std::string>& options, const std::string& key)
{
    const std::string text = Take(options, key);
    char* end = nullptr;
    // strtold must consume the whole text. The test !(value > 0) also rejects NaN, and isfinite
    // rejects inf and overflow; for example, 0.03 passes, while 0.03x, 0 and -1 fail.
    const long double value = std::strtold(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value > 0) || !std::isfinite(value)) {
        Fail(key + " is a positive number");
    }
    return value;
}

plain::PlainParameters ParametersFrom(std::map<std::string, std::string>& options,
                                      const induktar::SceneSettings& settings)
{
    plain::PlainParameters params = plain::DerivePlainParameters(settings);
    // The table's derivation stands only when none of the three keys is given. Giving any one
    // makes all three required, since Take fails on each one missing.
    if (!options.contains("ring_factor") && !options.contains("pole_strength") && !options.contains("sign")) {
        return params;
    }
    params.K = Strength(options, "ring_factor");
    params.Q = Strength(options, "pole_strength");
    const std::string sign = Take(options, "sign");
    if (sign != "-1" && sign != "1") {
        Fail("sign is -1 or 1");
    }
    params.currentSign = sign == "1" ? +1 : -1;
    // F is set to 1 so that K alone carries the ring strength, because PlainRingField multiplies
    // by K F.
    params.F = 1.0;
    return params;
}

} // namespace

int main(int argc, char* argv[])
{
    std::map<std::string, std::string> options;
    // Each argument splits at its first '=', so a value may itself contain '='. A repeated key
    // keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            Fail("arguments are key=value: " + argument);
        }
        options[argument.substr(0, equals)] = argument.substr(equals + 1);
    }
    const induktar::SceneSettings settings = SettingsFrom(options);
    const plain::PlainParameters params = ParametersFrom(options, settings);
    const std::string output = Take(options, "output");
    // Keys left after every read are unknown; the first in key order is the one reported.
    if (!options.empty()) {
        Fail("unknown argument " + options.begin()->first);
    }

    const plain::PlainPicture picture = plain::PlainDrawRun(settings, params);
    std::vector<unsigned char> bytes;
    // Four bytes per pixel, 780 * 640 * 4 in all.
    bytes.reserve(4U * plain::PlainPicture::Width * plain::PlainPicture::Height);
    for (int py = 0; py < plain::PlainPicture::Height; ++py) {
        for (int px = 0; px < plain::PlainPicture::Width; ++px) {
            // The 0x01000000 flag tells a plotted pixel of colour 0 apart from an unplotted one.
            const std::uint32_t word = picture.Plotted(px, py) ? 0x01000000U | picture.ColourAt(px, py) : 0U;
            // Writing the lowest byte first gives little-endian words whatever the host's byte
            // order.
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<unsigned char>(word >> shift));
            }
        }
    }
    std::ofstream file(output, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Testing the stream after the write catches both a failed open and a failed write.
    if (!file) {
        Fail("cannot write " + output);
    }
    return 0;
}
