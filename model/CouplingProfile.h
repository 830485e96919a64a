// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <vector>

namespace induktar {

// The magnet's coupling G to a ring moved by x along the axis, positive away
// from the magnet: G(p + 1000 x) of MagnetCoupling, and dG/dx.
struct DisplacedCoupling {
    double flux;      // G, Wb per A m
    double slopeAway; // dG/dx, Wb per A m per m; positive: the flux grows as the ring moves away
};

// G tabulated once over the distance d of the near poles from the ring's
// plane, on nodes a hundredth apart in ln d from 0.1 mm to 2 m, and between
// them the cubic Hermite interpolant of G and dG/dd, whose derivative serves
// as the slope: both are good to about 1e-9 of G, and the ring's equations
// see one smooth G(x). Beyond the nodes G stays at its last value (slope 0):
// the ring has then passed the poles or left far beyond the picture.
class CouplingProfile {
public:
    explicit CouplingProfile(int magnetPosition);

    DisplacedCoupling At(double x) const;

private:
    double restDistance_; // d at x = 0, m
    std::vector<double> flux_;
    std::vector<double> slope_; // dG/dd
};

} // namespace induktar
