// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/Command.h"

#include "layout/WindowLayout.h"

#include <array>
#include <cmath>
#include <utility>

namespace induktar {

namespace {

namespace c = command;

// Plain decimal, with a leading minus for negatives, as std::to_string writes it.
std::string Number(int value)
{
    return std::to_string(value);
}

// " at 12.5 ms of copper", in whole tenths of a millisecond of the settings'
// experiment, with " ac 50 Hz", " free" and " to scale" where the drive, the
// suspension and the ring's field say so.
std::string At(const SceneSettings& settings, const std::optional<InstantStep>& instant)
{
    // Without an instant the run or picture is the still one, and its text gets no suffix.
    if (!instant) {
        return {};
    }
    // InstantOf's time in seconds times 1e4 is in tenths of a millisecond: 0.01253 s gives 125.3,
    // rounded to 125, written as 125/10 = 12, a dot, and 125%10 = 5, so "12.5".
    const long tenths = std::lround(InstantOf(settings, *instant).time * 1e4);
    std::string text = " at " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ms of " +
                       std::string(RingMaterialName(instant->ring));
    // Only the alternating drive adds its frequency; with a direct drive the frequency the instant
    // carries is left out.
    if (instant->drive == CoilDrive::Alternating) {
        text += " ac " + std::to_string(instant->frequency) + " Hz";
    }
    if (instant->ringFree) {
        text += " free";
    }
    if (instant->ringField == RingFieldStrength::ToScale) {
        text += " to scale";
    }
    return text;
}

std::string Of(Timer timer)
{
    return std::string(TimerName(timer));
}

// std::visit picks the overload for the command's alternative, so an alternative without an
// overload stops ToText from compiling.
struct Texts {
    std::string operator()(const c::ClearArea&) const { return "clear"; }
    std::string operator()(const c::StartRun& e) const
    {
        return "start run " + Number(e.run) + At(e.settings, e.instant);
    }
    std::string operator()(const c::CancelRun& e) const { return "cancel run " + Number(e.run); }
    std::string operator()(const c::AbandonRun& e) const { return "abandon run " + Number(e.run); }
    std::string operator()(const c::DrawPicture& e) const
    {
        // Without an instant this reads, for example, "draw preview picture 3"; with one, At's
        // suffix follows the serial.
        return std::string("draw ") + (e.exact ? "exact" : "preview") + " picture " + Number(e.serial) +
               At(e.settings, e.instant);
    }
    std::string operator()(const c::GiveUpPicture& e) const { return "give up picture " + Number(e.serial); }
    std::string operator()(const c::ShowPicture& e) const { return "show picture " + Number(e.serial); }
    std::string operator()(const c::StartTimer& e) const
    {
        return "start timer " + Of(e.timer) + " " + Number(e.milliseconds) + " ms";
    }
    std::string operator()(const c::StopTimer& e) const { return "stop timer " + Of(e.timer); }
    std::string operator()(const c::TakeSnapshot&) const { return "snapshot"; }
    std::string operator()(const c::DrawFrame&) const { return "frame"; }
    std::string operator()(const c::CopyToClipboard&) const { return "copy"; }
    std::string operator()(const c::CloseWindow&) const { return "close"; }
    std::string operator()(const c::ShowCompanion&) const { return "show companion"; }
    std::string operator()(const c::CloseCompanion&) const { return "close companion"; }
    std::string operator()(const c::ShowShapes& e) const
    {
        // The shapes themselves are left out; only the control's name from NameOf and the layer
        // number are written.
        return "shapes " + std::string(NameOf(e.control)) + " " + Number(e.layer);
    }
    std::string operator()(const c::ConventionChosen& e) const
    {
        // Any convention other than ElectronFlow reads as conventional current.
        return e.convention == CurrentConvention::ElectronFlow ? "convention electron flow"
                                                               : "convention conventional current";
    }
};

// The page's names of the kinds; one for each, or this does not compile.
struct Kinds {
    std::string_view operator()(const c::ClearArea&) const { return "clearArea"; }
    std::string_view operator()(const c::StartRun&) const { return "startRun"; }
    std::string_view operator()(const c::CancelRun&) const { return "cancelRun"; }
    std::string_view operator()(const c::AbandonRun&) const { return "abandonRun"; }
    std::string_view operator()(const c::DrawPicture&) const { return "drawPicture"; }
    std::string_view operator()(const c::GiveUpPicture&) const { return "giveUpPicture"; }
    std::string_view operator()(const c::ShowPicture&) const { return "showPicture"; }
    std::string_view operator()(const c::StartTimer&) const { return "startTimer"; }
    std::string_view operator()(const c::StopTimer&) const { return "stopTimer"; }
    std::string_view operator()(const c::TakeSnapshot&) const { return "takeSnapshot"; }
    std::string_view operator()(const c::DrawFrame&) const { return "drawFrame"; }
    std::string_view operator()(const c::CopyToClipboard&) const { return "copyToClipboard"; }
    std::string_view operator()(const c::CloseWindow&) const { return "closeWindow"; }
    std::string_view operator()(const c::ShowCompanion&) const { return "showCompanion"; }
    std::string_view operator()(const c::CloseCompanion&) const { return "closeCompanion"; }
    std::string_view operator()(const c::ShowShapes&) const { return "showShapes"; }
    std::string_view operator()(const c::ConventionChosen&) const { return "conventionChosen"; }
};

// Calls Kinds once per alternative index, 0 to N-1, so the array's order is Command's order.
template <std::size_t... Index>
std::array<std::string_view, sizeof...(Index)> KindsOf(std::index_sequence<Index...>)
{
    // Each alternative is default-constructed only to pick Kinds' overload, which needs every
    // alternative to be default-constructible.
    return {Kinds{}(std::variant_alternative_t<Index, Command>{})...};
}

} // namespace

std::string_view TimerName(Timer timer)
{
    switch (timer) {
    case Timer::Settle:
        return "settle";
    case Timer::Play:
        return "play";
    }
    // Reached only for a value outside both enumerators, which gets an empty name.
    return {};
}

std::string ToText(const Command& command)
{
    return std::visit(Texts{}, command);
}

std::span<const std::string_view> CommandKinds()
{
    // The array is built once, on the first call, and lives in static storage, so the returned
    // span stays valid for the rest of the program.
    static const auto kinds = KindsOf(std::make_index_sequence<std::variant_size_v<Command>>{});
    return kinds;
}

std::string_view KindOf(const Command& command)
{
    // Uses the same Kinds table as CommandKinds, so KindOf(c) equals CommandKinds()[c.index()].
    return std::visit(Kinds{}, command);
}

} // namespace induktar
