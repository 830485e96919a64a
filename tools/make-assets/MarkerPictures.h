// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include <QImage>

// The symbols laid over the ring's cross-sections, 29 x 14 each, on the caps' grey:
// a dot means the electrons flow towards the viewer, a cross away from the viewer.
QImage DotMarker();
QImage CrossMarker();
