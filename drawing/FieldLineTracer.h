// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "drawing/FieldLine.h"

#include <optional>

namespace induktar {

// A whole drawing run (every pass, every start point), advanced in slices so
// that a window can drive it from its event loop without ever blocking.
// The run keeps the settings it was started with.
class FieldLineTracer {
public:
    FieldLineTracer() = default;
    FieldLineTracer(const FieldLineTracer&) = delete;
    FieldLineTracer& operator=(const FieldLineTracer&) = delete;

    // Derives the parameters, clears the cancel flag and places the first line.
    void Start(const SceneSettings& settings);
    // The same with parameters of the caller's, such as those of an instant.
    void Start(const RunSetup& setup);

    // Takes at most maxSteps steps. Returns true while the run has more to do.
    bool Advance(long maxSteps, DrawingSurface& surface);

    // After a cancel request every remaining line takes exactly one more step.
    void RequestCancel() { cancelRequested_ = true; }

    bool Running() const { return line_.has_value(); }
    bool CancelRequested() const { return cancelRequested_; }
    const RunSetup& Setup() const { return setup_; }
    long StepsTaken() const { return stepsTaken_; }

private:
    void NextLine();

    RunSetup setup_;
    bool cancelRequested_ = false;
    int pass_ = 1;
    int startIndex_ = 0;
    long stepsTaken_ = 0;
    std::optional<FieldLine> line_;
};

} // namespace induktar
