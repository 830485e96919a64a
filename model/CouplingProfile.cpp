// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/CouplingProfile.h"

#include "model/MagnetCoupling.h"

#include <algorithm>
#include <cmath>

namespace induktar {

namespace {

constexpr double NearestDistance = 1e-4; // m
constexpr double FarthestDistance = 2;   // m
constexpr double LogSpacing = 0.01;
// The near poles lie 3 mm behind the pole face, at d = 0.003 + p/1000.
constexpr double PolesBehindFace = 0.003; // m

double NodeDistance(std::size_t k)
{
    return NearestDistance * std::exp(LogSpacing * static_cast<double>(k));
}

std::size_t NodeCount()
{
    return static_cast<std::size_t>(std::ceil(std::log(FarthestDistance / NearestDistance) / LogSpacing)) + 1;
}

} // namespace

// At the distance d the poles stand as they would at the slider position
// 1000 (d - 0.003). Moving the ring away by dx lengthens every pole's distance
// by dx, so dG/dx = dG/dd is minus MagnetCoupling's slope towards the magnet.
CouplingProfile::CouplingProfile(int magnetPosition) : restDistance_(PolesBehindFace + magnetPosition / 1000.0)
{
    const std::size_t count = NodeCount();
    flux_.reserve(count);
    slope_.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const MagnetCoupling coupling = MagnetCouplingAt(1000 * (NodeDistance(k) - PolesBehindFace));
        flux_.push_back(coupling.flux);
        slope_.push_back(-coupling.slope);
    }
}

// On [d_k, d_k+1] with h = d_k+1 - d_k and u = (d - d_k)/h:
//   G = h00 G_k + h h10 G'_k + h01 G_k+1 + h h11 G'_k+1,
//   h00 = 2u^3 - 3u^2 + 1, h10 = u^3 - 2u^2 + u, h01 = -2u^3 + 3u^2, h11 = u^3 - u^2,
// and dG/dd the derivative of that cubic.
DisplacedCoupling CouplingProfile::At(double x) const
{
    const double d = restDistance_ + x;
    if (!(d > NearestDistance)) {
        return {flux_.front(), 0};
    }
    const double position = std::log(d / NearestDistance) / LogSpacing;
    if (position >= static_cast<double>(flux_.size() - 1)) {
        return {flux_.back(), 0};
    }
    const auto k = static_cast<std::size_t>(position);
    const double low = NodeDistance(k);
    const double h = NodeDistance(k + 1) - low;
    const double u = std::clamp((d - low) / h, 0.0, 1.0);
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double flux = (2 * u3 - 3 * u2 + 1) * flux_[k] + h * (u3 - 2 * u2 + u) * slope_[k] +
                        (-2 * u3 + 3 * u2) * flux_[k + 1] + h * (u3 - u2) * slope_[k + 1];
    const double slope = (6 * u2 - 6 * u) / h * flux_[k] + (3 * u2 - 4 * u + 1) * slope_[k] +
                         (-6 * u2 + 6 * u) / h * flux_[k + 1] + (3 * u2 - 2 * u) * slope_[k + 1];
    return {flux, slope};
}

} // namespace induktar
