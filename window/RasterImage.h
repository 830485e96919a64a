// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/Raster.h"

#include <QImage>

// The core's raster as the drawing area's line layer holds it: every plotted
// pixel opaque in its colour, every other pixel fully transparent.
QImage LinesLayerImage(const induktar::Raster& raster);
