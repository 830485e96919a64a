// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/Raster.h"

#include <QImage>

// Every plotted pixel opaque in its colour, every other pixel fully transparent.
QImage LinesOnlyImage(const induktar::Raster& raster);
