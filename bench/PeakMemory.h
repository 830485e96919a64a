#pragma once

// The process's peak resident memory so far (VmHWM), in megabytes; negative
// where the kernel does not report it.
double PeakResidentMegabytes();
