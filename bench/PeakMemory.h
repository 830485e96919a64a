// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

// The process's peak resident memory so far (VmHWM), in megabytes; negative
// where the kernel does not report it.
double PeakResidentMegabytes();
