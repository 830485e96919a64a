// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "model/FieldParameters.h"

namespace induktar {

// Derives the parameters in ExtendedReal, then converts only the three real fields to long double;
// the ints and doubles are copied unchanged.
FieldParameters DeriveFieldParameters(const SceneSettings& settings)
{
    return ConvertedParameters<long double>(DeriveFieldParameters<ExtendedReal>(settings),
                                            [](ExtendedReal value) { return ToLongDouble(value); });
}

// Computes D = 0.032 - p/1000 in ExtendedReal before converting it.
long double MagnetShiftFor(int magnetPosition)
{
    return ToLongDouble(MagnetShiftFor<ExtendedReal>(magnetPosition));
}

} // namespace induktar
