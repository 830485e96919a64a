// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QImage>

// The symbols laid over the ring's cross-sections, 29 x 14 each at scale 1, on
// the caps' grey: a dot means the electrons flow towards the viewer, a cross
// away from the viewer.
QImage DotMarker(double scale = 1);
QImage CrossMarker(double scale = 1);
