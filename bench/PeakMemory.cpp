// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "bench/PeakMemory.h"

#include <fstream>
#include <sstream>
#include <string>

double PeakResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Prefix test: the line reads like "VmHWM:   12345 kB", the stream skips the spaces and
        // stops at "kB", and 12345 / 1024 gives about 12.06.
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            double kilobytes = 0.0;
            fields >> kilobytes;
            return kilobytes / 1024.0;
        }
    }
    // -1 when the file cannot be read or has no such line.
    return -1.0;
}
