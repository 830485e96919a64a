// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/Effect.h"

#include <cmath>

namespace induktar {

namespace {

// The control's name exactly as the effect carries it, copied into a string.
std::string Name(std::string_view control)
{
    return std::string(control);
}

std::string Number(int value)
{
    return std::to_string(value);
}

// " at 12.5 ms of copper", in whole tenths of a millisecond of the settings' experiment.
std::string At(const SceneSettings& settings, const std::optional<InstantStep>& instant)
{
    // Without an instant the text adds nothing, so a run or picture reads as its number alone.
    if (!instant) {
        return {};
    }
    // InstantOf gives the time in seconds scaled by 1e4 into whole tenths of a millisecond, then
    // split into whole and tenth: 0.01254 s gives 125.4, rounded to 125, written as "12.5" ms.
    const long tenths = std::lround(InstantOf(settings, *instant).time * 1e4);
    return " at " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ms of " +
           std::string(RingMaterialName(instant->ring));
}

// One overload for each kind of effect. std::visit needs a call for every alternative of the
// variant, so a new kind of effect fails to compile here until it is given its words.
struct Texts {
    std::string operator()(const effect::Show& e) const { return (e.visible ? "show " : "hide ") + Name(e.control); }
    std::string operator()(const effect::SetText& e) const { return "text " + Name(e.control) + " " + e.text; }
    std::string operator()(const effect::SetValue& e) const
    {
        return "value " + Name(e.control) + " " + Number(e.value);
    }
    std::string operator()(const effect::MoveTo& e) const { return "move " + Name(e.control) + " " + Number(e.left); }
    std::string operator()(const effect::ClearArea&) const { return "clear"; }
    std::string operator()(const effect::StartRun& e) const
    {
        return "start run " + Number(e.run) + At(e.settings, e.instant);
    }
    std::string operator()(const effect::CancelRun& e) const { return "cancel run " + Number(e.run); }
    std::string operator()(const effect::AbandonRun& e) const { return "abandon run " + Number(e.run); }
    std::string operator()(const effect::DrawPicture& e) const
    {
        // The words for a picture name its kind and serial, with the instant if there is one, for
        // example "draw preview picture 7 at 12.5 ms of copper".
        return std::string("draw ") + (e.exact ? "exact" : "preview") + " picture " + Number(e.serial) +
               At(e.settings, e.instant);
    }
    std::string operator()(const effect::GiveUpPicture& e) const { return "give up picture " + Number(e.serial); }
    std::string operator()(const effect::ShowPicture& e) const { return "show picture " + Number(e.serial); }
    std::string operator()(const effect::StartTimer& e) const
    {
        // The timer is written as its enumerator's number, not its name, followed by its delay.
        return "start timer " + Number(static_cast<int>(e.timer)) + " " + Number(e.milliseconds) + " ms";
    }
    std::string operator()(const effect::StopTimer& e) const
    {
        return "stop timer " + Number(static_cast<int>(e.timer));
    }
    std::string operator()(const effect::TakeSnapshot&) const { return "snapshot"; }
    std::string operator()(const effect::DrawFrame&) const { return "frame"; }
    std::string operator()(const effect::CopyToClipboard&) const { return "copy"; }
    std::string operator()(const effect::CloseWindow&) const { return "close"; }
    std::string operator()(const effect::Describe& e) const { return "describe " + Name(e.control) + " " + e.text; }
    std::string operator()(const effect::ShowShapes& e) const
    {
        return "shapes " + Name(e.control) + " " + Number(e.layer);
    }
    std::string operator()(const effect::ConventionChosen& e) const
    {
        // Every convention that is not electron flow reads as conventional current.
        return e.convention == CurrentConvention::ElectronFlow ? "convention electron flow"
                                                               : "convention conventional current";
    }
};

} // namespace

// The effect as one line of fixed English words, the same whatever the view's language.
std::string ToText(const Effect& effect)
{
    return std::visit(Texts{}, effect);
}

} // namespace induktar
