// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/MagneticField.h"

namespace induktar {

namespace {

using Real = ExtendedReal;

// Carries a long double argument into ExtendedReal, the arithmetic all three wrappers evaluate in.
Real In(long double value)
{
    return FromLongDouble<Real>(value);
}

FieldVector Out(BasicFieldVector<Real> v)
{
    return {ToLongDouble(v.x), ToLongDouble(v.y)};
}

} // namespace

// currentSign passes through unconverted; Out converts both field components back to long double.
FieldVector RingLoopField(long double x, long double y, long double z, long double a, int currentSign)
{
    return Out(RingLoopField<Real>(In(x), In(y), In(z), In(a), currentSign));
}

// ParametersIn converts the run's parameters as a whole before the field is evaluated.
FieldVector RingField(long double X, long double Y, const FieldParameters& params)
{
    return Out(RingField<Real>(In(X), In(Y), ParametersIn<Real>(params)));
}

FieldVector MagnetField(long double X, long double Y, const FieldParameters& params)
{
    return Out(MagnetField<Real>(In(X), In(Y), ParametersIn<Real>(params)));
}

} // namespace induktar
