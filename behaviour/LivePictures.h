// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/Command.h"

#include <optional>
#include <vector>

namespace induktar {

// "Linien mitführen": complete pictures, drawn one at a time away from the
// view. Requests never queue up: while a picture is drawn only the newest
// request waits. A preview in hand is finished, so that a slider that keeps
// moving still gets pictures; an exact picture in hand is given up for a
// newer request. A picture older than one already shown, or asked for before
// Stop(), is dropped.
class LivePictures {
public:
    struct Job {
        int serial = 0;
        SceneSettings settings;
        std::optional<InstantStep> instant;
        bool exact = false;
    };

    void Request(const SceneSettings& settings, const std::optional<InstantStep>& instant, bool exact,
                 std::vector<Command>& commands);
    // Gives up whatever is asked for or in hand.
    void Stop(std::vector<Command>& commands);
    // The view is done with the picture of `serial` (drawn, or given up when
    // `drawn` is false). Returns the job when its picture is to be shown.
    std::optional<Job> Done(int serial, bool drawn);
    // Hands the view the request that waits, once none is in hand.
    void Next(std::vector<Command>& commands);

    // Nothing is drawn or waits to be.
    bool Idle() const { return !inHand_ && !waiting_; }

private:
    int serial_ = 0; // of the latest request; Stop() counts too
    int shown_ = 0;  // of the newest picture shown, or of Stop()
    std::optional<Job> inHand_;
    std::optional<Job> waiting_;
    bool givenUp_ = false; // the one in hand
};

} // namespace induktar
