// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CoilDrive.h"

#include <cmath>
#include <numbers>

namespace induktar {

// Direct and any drive other than Alternating get "dc".
std::string_view CoilDriveName(CoilDrive drive)
{
    return drive == CoilDrive::Alternating ? "ac" : "dc";
}

std::optional<CoilDrive> CoilDriveNamed(std::string_view name)
{
    // Tries each drive's own name, so this lookup and CoilDriveName always agree; an unknown or
    // differently cased word gives nullopt.
    for (const CoilDrive drive : {CoilDrive::Direct, CoilDrive::Alternating}) {
        if (CoilDriveName(drive) == name) {
            return drive;
        }
    }
    return std::nullopt;
}

// omega = 2 pi f.
double CoilCurrentCourse::AngularFrequency() const
{
    return 2 * std::numbers::pi * frequency;
}

double CoilCurrentCourse::At(double t) const
{
    if (drive == CoilDrive::Alternating) {
        return std::sin(AngularFrequency() * t);
    }
    // -expm1(-t/tau) is 1 - e^(-t/tau) without the cancellation near t = 0, where e^(-t/tau) is
    // close to 1.
    return switchOn ? -std::expm1(-t / tau) : std::exp(-t / tau);
}

// di/dt: omega cos(omega t), or +-e^(-t/tau)/tau.
double CoilCurrentCourse::Rate(double t) const
{
    if (drive == CoilDrive::Alternating) {
        return AngularFrequency() * std::cos(AngularFrequency() * t);
    }
    // The sign follows the switching: +1/tau at t = 0 when switching on, -1/tau when switching
    // off.
    return (switchOn ? 1 : -1) * std::exp(-t / tau) / tau;
}

} // namespace induktar
