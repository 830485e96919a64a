// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

namespace induktar {

// The solid angle that a disc of radius a subtends at a point at distance
// d > 0 from its plane and s < a from its axis. Seen from the foot of the
// point on the plane, the rim lies at rho(theta) = -s cos theta + sqrt(a^2 - s^2 sin^2 theta), and
//   Omega = integral over 0..2 pi of (1 - d / sqrt(d^2 + rho^2)) dtheta,
// on the axis 2 pi (1 - d / sqrt(d^2 + a^2)).
double DiscSolidAngle(double d, double s, double a);

// How the solid angle changes with the distance from the plane:
//   dOmega/dd = -integral over 0..2 pi of rho^2 / (d^2 + rho^2)^(3/2) dtheta.
double DiscSolidAngleSlope(double d, double s, double a);

} // namespace induktar
