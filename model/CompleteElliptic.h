// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

namespace induktar {

struct CompleteEllipticIntegrals {
    double K; // first kind
    double E; // second kind
};

// K(m) and E(m) of the parameter m = k^2, 0 <= m < 1, by the arithmetic-geometric mean:
//   a_0 = 1, b_0 = sqrt(1 - m), c_0^2 = m; a_n+1 = (a_n + b_n)/2, b_n+1 = sqrt(a_n b_n), c_n+1 = (a_n - b_n)/2,
//   K = pi / (2 a_inf),  E = K (1 - sum 2^(n-1) c_n^2).
// Written out because the WebAssembly build's C++ library has no std::comp_ellint_1 or _2.
CompleteEllipticIntegrals CompleteEllipticOf(double m);

} // namespace induktar
