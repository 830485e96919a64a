// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <optional>
#include <string_view>

namespace induktar {

// How the coil is fed: "Gleichstrom", switched on or off, or "Wechselstrom",
// the mains sine from t = 0 (the coil's own switch-on transient left out).
enum class CoilDrive { Direct, Alternating };

inline constexpr int MinDriveFrequency = 10;   // Hz
inline constexpr int MaxDriveFrequency = 1000; // Hz
inline constexpr int DefaultDriveFrequency = 50;

// The word for a drive on the command line: dc, ac.
std::string_view CoilDriveName(CoilDrive drive);
std::optional<CoilDrive> CoilDriveNamed(std::string_view name);

// The coil current as a fraction of its full value, and its rate, for t >= 0:
//   switching on  i = 1 - e^(-t/tau),   switching off  i = e^(-t/tau),
//   alternating   i = sin(2 pi f t).
struct CoilCurrentCourse {
    CoilDrive drive;
    bool switchOn; // direct current only
    double tau;    // s, direct current only
    int frequency; // Hz, alternating current only

    double At(double t) const;
    double Rate(double t) const; // di/dt, 1/s
    double AngularFrequency() const;
};

} // namespace induktar
