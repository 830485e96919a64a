// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/UpdateJson.h"

#include "web/JsonText.h"
#include "web/SettingsCode.h"
#include "web/ShapesJson.h"

#include "layout/WindowLayout.h"

#include "behaviour/FormController.h"

#include <initializer_list>

namespace induktar::web {

namespace {

namespace e = command;

// Visitor that writes a command's fields after its "kind", each through Field, which here always
// follows a value already written; commands with empty bodies cross as their kind alone.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void operator()(const e::ClearArea&) const {}
    void operator()(const e::StartRun& x) const
    {
        Field(out_, "run", x.run);
        Field(out_, "settings", SettingsCode(x.settings));
        // A run or picture of the still scene has no instant and so writes no ring, step or
        // course.
        At(x.instant);
        Field(out_, "stepsPerSecond", x.stepsPerSecond);
    }
    void operator()(const e::CancelRun& x) const { Field(out_, "run", x.run); }
    void operator()(const e::AbandonRun& x) const { Field(out_, "run", x.run); }
    void operator()(const e::DrawPicture& x) const
    {
        Field(out_, "serial", x.serial);
        Field(out_, "settings", SettingsCode(x.settings));
        At(x.instant);
        Field(out_, "exact", x.exact);
    }
    void operator()(const e::GiveUpPicture& x) const { Field(out_, "serial", x.serial); }
    void operator()(const e::ShowPicture& x) const { Field(out_, "serial", x.serial); }
    void operator()(const e::StartTimer& x) const
    {
        // The timer, like the convention in ConventionChosen, crosses as its enum's integer.
        Field(out_, "timer", static_cast<int>(x.timer));
        Field(out_, "milliseconds", x.milliseconds);
    }
    void operator()(const e::StopTimer& x) const { Field(out_, "timer", static_cast<int>(x.timer)); }
    void operator()(const e::TakeSnapshot&) const {}
    void operator()(const e::DrawFrame&) const {}
    void operator()(const e::CopyToClipboard&) const {}
    void operator()(const e::CloseWindow&) const {}
    void operator()(const e::ShowCompanion&) const {}
    void operator()(const e::CloseCompanion&) const {}
    void operator()(const e::ShowShapes& x) const
    {
        Field(out_, "control", NameOf(x.control));
        Field(out_, "layer", x.layer);
        // The shapes go in as the JSON array ShapesJson returns, not as a quoted string.
        out_ += ",\"shapes\":" + ShapesJson(x.shapes);
    }
    void operator()(const e::ConventionChosen& x) const { Field(out_, "convention", static_cast<int>(x.convention)); }

private:
    // An instant of the experiment: its ring by number, the slider's step, and
    // its course as CourseCode says.
    void At(const std::optional<InstantStep>& instant) const
    {
        if (instant) {
            Field(out_, "ring", static_cast<int>(instant->ring));
            Field(out_, "step", instant->step);
            Field(out_, "course", CourseCode(*instant));
        }
    }

    std::string& out_;
};

// One changed control as a whole object: every state field is written each time, and "text" only
// when the state holds words.
void ControlJson(std::string& out, ControlId id, const ControlState& state)
{
    out += '{';
    Key(out, "control");
    Quoted(out, NameOf(id));
    Field(out, "visible", state.visible);
    Field(out, "checked", state.checked);
    Field(out, "value", state.value);
    Field(out, "left", state.left);
    Field(out, "description", state.description);
    if (state.text) {
        Field(out, "text", *state.text);
    }
    out += '}';
}

// Writes "key":[...] with each value's name quoted; a value is the first exactly when the output
// still ends in the bracket just opened, since every name ends in a quote.
template <class Value, class Name>
void NameList(std::string& out, std::string_view key, std::initializer_list<Value> values, Name name)
{
    Key(out, key);
    out += '[';
    for (const Value value : values) {
        if (out.back() != '[') {
            out += ',';
        }
        Quoted(out, name(value));
    }
    out += ']';
}

std::string_view ConventionName(CurrentConvention convention)
{
    switch (convention) {
    case CurrentConvention::ElectronFlow:
        return "electronFlow";
    case CurrentConvention::Conventional:
        return "conventional";
    }
    // Reached only by a value that no case names; it then crosses as the empty string.
    return {};
}

std::string_view RunStateName(RunState state)
{
    switch (state) {
    case RunState::Idle:
        return "idle";
    case RunState::Running:
        return "running";
    case RunState::Done:
        return "done";
    }
    return {};
}

std::string_view LiveStateName(LiveState state)
{
    switch (state) {
    case LiveState::Off:
        return "off";
    case LiveState::Following:
        return "following";
    case LiveState::Rested:
        return "rested";
    }
    return {};
}

} // namespace

std::string UpdateJson(const std::vector<Command>& commands, const ControlStates& controls,
                       const std::vector<ControlId>& changed)
{
    // Commands keep their order; each object gets a comma before it unless the output still ends
    // in the array's opening bracket.
    std::string out = "{\"commands\":[";
    for (const Command& command : commands) {
        out += out.back() == '[' ? "{" : ",{";
        Key(out, "kind");
        Quoted(out, KindOf(command));
        // Key and Quoted write the kind with no comma before it, so every field the Writer adds
        // comes after it.
        std::visit(Writer(out), command);
        out += '}';
    }
    out += "],\"controls\":[";
    // Only the controls listed in changed are written, in that order; an id listed twice is
    // written twice, and an empty list gives "controls":[].
    for (const ControlId id : changed) {
        if (out.back() != '[') {
            out += ',';
        }
        ControlJson(out, id, controls[id]);
    }
    out += "]}";
    return out;
}

// Each list holds its values in the order written here, so a value added to one of these enums
// appears only once it is added to its list.
std::string NamesJson()
{
    std::string out = "{";
    Key(out, "commandKinds");
    out += '[';
    // Command kinds come from CommandKinds() as they are, with no naming function.
    for (const std::string_view kind : CommandKinds()) {
        if (out.back() != '[') {
            out += ',';
        }
        Quoted(out, kind);
    }
    out += ']';
    out += ',';
    NameList(out, "conventions", {CurrentConvention::ElectronFlow, CurrentConvention::Conventional}, ConventionName);
    out += ',';
    NameList(out, "runStates", {RunState::Idle, RunState::Running, RunState::Done}, RunStateName);
    out += ',';
    NameList(out, "liveStates", {LiveState::Off, LiveState::Following, LiveState::Rested}, LiveStateName);
    out += '}';
    return out;
}

} // namespace induktar::web
