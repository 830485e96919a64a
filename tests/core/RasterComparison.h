// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "picture/Raster.h"

#include <gtest/gtest.h>

namespace induktar::test {

// Same plotted pixels in the same colours; on a mismatch names the first pixel
// that differs and how many differ.
testing::AssertionResult SameRaster(const Raster& actual, const Raster& expected);

} // namespace induktar::test
