// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/MagneticField.h"

namespace induktar {

// The ring's field as RingField<double> gives it, for the picture that follows
// the hand: each loop's integral in closed form by complete elliptic
// integrals instead of the sum over 100 samples, about five times cheaper.
// The sum is the trapezoidal rule of a periodic integrand, which agrees with
// the integral to about exp(-100 d/a) where d is the distance to the wire:
// to the last digits of a double beyond d = 0.4 a. Nearer the wire the sum
// is taken, so the two agree to about 1e-13 everywhere.
//
// In the drawing plane, with A = x^2 + y^2 + a^2, B = 2 a |y|, m = 2B/(A+B):
//   I0 = int dt / |R|^3        = 4 E(m) / ((A - B) sqrt(A + B)),
//   I1 = int sin t dt / |R|^3  = sign(y) 4 T(m) / (A + B)^(3/2),
//   T(m) = ((2 - m) E - 2 (1 - m) K) / (m (1 - m)), for small m by its series
//   T(m) = sum_j>=1 (3/2)_j / j! m^j (pi/2) C(2j, j) / 4^j j / (j + 1),
//   Sx = y I1 - a I0,  Sy = -x I1.
BasicFieldVector<double> RingFieldClosedForm(double X, double Y, const BasicFieldParameters<double>& params);

} // namespace induktar
