// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

namespace induktar {

// How strong the picture of an instant draws the ring's field against the
// magnet's. To scale, the ring's field bends the lines visibly only in the
// first milliseconds of switching on; as in the still pictures, the ring at
// its peak current bends the lines as the still pictures do, and its part
// follows its current's course from there.
enum class RingFieldStrength { ToScale, AsInStillPictures };

// The lesson is Lenz's rule: the ring's opposing field must be seen at every
// instant, so the picture starts as the still pictures draw it.
inline constexpr RingFieldStrength DefaultRingFieldStrength = RingFieldStrength::AsInStillPictures;

} // namespace induktar
