// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <cmath>
#include <numbers>

namespace induktar::test {

struct CompleteElliptic {
    long double K; // first kind
    long double E; // second kind
};

// The complete elliptic integrals of modulus k by the arithmetic-geometric mean:
//   K = pi / (2 AGM(1, sqrt(1 - k^2))),  E = K (1 - sum 2^(n-1) c_n^2), c_0 = k.
// Written out because not every C++ library has std::comp_ellint_1 and _2
// (the WebAssembly build's does not).
inline CompleteElliptic CompleteEllipticIntegrals(long double k)
{
    long double a = 1.0L;
    long double b = std::sqrt(1.0L - k * k);
    long double weight = 0.5L;
    long double sum = weight * k * k;
    for (int n = 0; n < 64 && a - b > 1e-19L * a; ++n) {
        const long double c = (a - b) / 2;
        const long double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
        weight *= 2;
        sum += weight * c * c;
    }
    const long double bigK = std::numbers::pi_v<long double> / (2 * a);
    return {bigK, bigK * (1.0L - sum)};
}

} // namespace induktar::test
