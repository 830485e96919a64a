// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "reference/PlainField.h"

#include <cmath>
#include <numbers>

namespace plain {

PlainVector PlainLoopField(long double x, long double y, long double z, long double a, int currentSign)
{
    // The loop is cut into 100 equal arcs. Each sample adds its term over the cube of the
    // distance, times the arc angle dt, giving a plain sum over the full turn.
    const long double dt = 2 * std::numbers::pi_v<long double> / 100;
    PlainVector sum;
    for (int k = 0; k < 100; ++k) {
        const long double t = k * dt;
        const long double sinT = std::sin(t);
        const long double cosT = std::cos(t);
        const long double rx = x;
        const long double ry = y - a * sinT;
        const long double rz = z - a * cosT;
        const long double length = std::sqrt(rx * rx + ry * ry + rz * rz);
        const long double r3 = length * length * length;
        // Only the x and y components are summed, since the picture lies in the plane z = 0, where
        // PlainRingField evaluates it.
        sum.x += (z * cosT + y * sinT - a) / r3 * dt;
        sum.y += (-x * sinT) / r3 * dt;
    }
    // The current sign flips the whole field, so switching reverses the direction of every traced
    // line.
    return {currentSign * sum.x, currentSign * sum.y};
}

PlainVector PlainRingField(long double X, long double Y, const PlainParameters& params)
{
    const long double a = 0.05L;
    const long double kf = params.K * params.F;
    // Three loops 3 mm apart along x give the ring its width; each is evaluated at the same y and
    // at z = 0.
    const long double loopOffsets[3] = {0.003L, 0.0L, -0.003L};
    PlainVector ring;
    for (const long double offset : loopOffsets) {
        const PlainVector loop = PlainLoopField(X + offset, Y, 0, a, params.currentSign);
        ring.x += kf * loop.x;
        ring.y += kf * loop.y;
    }
    return ring;
}

PlainVector PlainMagnetField(long double X, long double Y, const PlainParameters& params)
{
    // Each of the two pole sets has five rows 5 mm apart across y, and both sets move with D. The
    // second set has the opposite strength, so its terms pull where the first set's push.
    const long double rows[5] = {-0.01L, -0.005L, 0.0L, 0.005L, 0.01L};
    struct PoleSet {
        long double x;
        long double strength;
    };
    const PoleSet sets[2] = {{0.035L - params.D, params.Q}, {0.125L - params.D, -params.Q}};

    PlainVector magnet;
    for (const PoleSet& set : sets) {
        for (const long double row : rows) {
            const long double dx = X - set.x;
            const long double dy = Y - row;
            // Each pole term is an inverse-square contribution along (dx, dy), and it passes
            // through double, so the sum matches a double-precision evaluation and not a long
            // double one.
            const auto r3 = static_cast<double>(std::pow(dx * dx + dy * dy, 1.5L));
            magnet.x += static_cast<double>(set.strength * dx / r3);
            magnet.y += static_cast<double>(set.strength * dy / r3);
        }
    }
    return magnet;
}

} // namespace plain
