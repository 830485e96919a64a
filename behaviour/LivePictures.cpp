// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/LivePictures.h"

namespace induktar {

void LivePictures::Request(const SceneSettings& settings, const std::optional<InstantStep>& instant, bool exact,
                           std::vector<Command>& commands)
{
    // Replaces whatever waited, so at most one request waits; serial_ only grows, so a newer
    // request always has the larger serial.
    waiting_ = Job{++serial_, settings, instant, exact};
    // Only an exact picture in hand is given up; a preview runs on. givenUp_ keeps the command
    // from going out twice for one job.
    if (inHand_ && inHand_->exact && !givenUp_) {
        givenUp_ = true;
        commands.emplace_back(command::GiveUpPicture{inHand_->serial});
    }
    Next(commands);
}

void LivePictures::Stop(std::vector<Command>& commands)
{
    waiting_.reset();
    shown_ = ++serial_;
    if (inHand_ && !givenUp_) {
        givenUp_ = true;
        commands.emplace_back(command::GiveUpPicture{inHand_->serial});
    }
}

std::optional<LivePictures::Job> LivePictures::Done(int serial, bool drawn)
{
    if (!inHand_ || inHand_->serial != serial) {
        return std::nullopt;
    }
    const Job job = *inHand_;
    // Example: after Stop() sets shown_ to 7, a picture of serial 6 that still arrives drawn fails
    // serial > shown_ and is dropped.
    const bool wanted = drawn && !givenUp_ && serial > shown_;
    inHand_.reset();
    givenUp_ = false;
    if (wanted) {
        shown_ = serial;
    }
    return wanted ? std::optional<Job>(job) : std::nullopt;
}

void LivePictures::Next(std::vector<Command>& commands)
{
    if (inHand_ || !waiting_) {
        return;
    }
    inHand_ = waiting_;
    waiting_.reset();
    commands.emplace_back(command::DrawPicture{inHand_->serial, inHand_->settings, inHand_->instant, inHand_->exact});
}

} // namespace induktar
