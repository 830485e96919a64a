// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <array>

namespace induktar {

// One of the electromagnet's ten point poles in the model plane (metres, x
// from the ring towards the magnet): +1 for the five of strength +q next to
// the ring, -1 for the five of -q at the far end.
struct MagnetPole {
    double x;
    double y;
    int sign;
};

// The picture model's poles: +q at x = 0.035 - D, -q at x = 0.125 - D, each at
// y = -0.01, -0.005, 0, 0.005, 0.01, with D = 0.032 - p/1000; p is the
// slider position in mm, or between its steps for a ring that has moved.
std::array<MagnetPole, 10> MagnetPoles(double magnetPosition);

// How the magnet's flux through the ring follows the pole strength q:
// Phi_m = q G, with
//   G = (mu0/4 pi) (sum of Omega over the -q poles - sum of Omega over the +q poles),
// Omega the solid angle of the ring's disc at a pole. G is negative: the +q
// poles next to the ring send their flux through it towards -x.
struct MagnetCoupling {
    double flux;  // G, Wb per A m
    double slope; // dG/dx of the ring moved towards the magnet, Wb per A m per m
};

MagnetCoupling MagnetCouplingAt(double magnetPosition);

} // namespace induktar
