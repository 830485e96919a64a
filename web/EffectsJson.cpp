// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/EffectsJson.h"

#include "web/JsonText.h"
#include "web/SettingsCode.h"
#include "web/ShapesJson.h"

#include <cmath>

namespace induktar::web {

namespace {

namespace e = effect;

// Visitor for std::visit with one overload per effect alternative; each overload writes only the
// inside of one JSON object into the shared string, while EffectsJson adds the braces and the
// commas between objects.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void operator()(const e::Show& x) const
    {
        Kind("show", x.control);
        Field(out_, "visible", x.visible);
    }
    void operator()(const e::SetText& x) const
    {
        Kind("setText", x.control);
        Field(out_, "text", x.text);
    }
    void operator()(const e::SetValue& x) const
    {
        Kind("setValue", x.control);
        Field(out_, "value", x.value);
    }
    void operator()(const e::MoveTo& x) const
    {
        Kind("moveTo", x.control);
        Field(out_, "left", x.left);
    }
    void operator()(const e::ClearArea&) const { Kind("clearArea"); }
    void operator()(const e::StartRun& x) const
    {
        Kind("startRun");
        Field(out_, "run", x.run);
        // Settings cross as the single number SettingsCode makes of them, not as separate fields.
        Field(out_, "settings", SettingsCode(x.settings));
        // Adds "ring" and "step" only when the run has an instant, so a still picture's object has
        // neither field.
        At(x.instant);
        Field(out_, "stepsPerSecond", x.stepsPerSecond);
    }
    void operator()(const e::CancelRun& x) const
    {
        Kind("cancelRun");
        Field(out_, "run", x.run);
    }
    void operator()(const e::AbandonRun& x) const
    {
        Kind("abandonRun");
        Field(out_, "run", x.run);
    }
    void operator()(const e::DrawPicture& x) const
    {
        Kind("drawPicture");
        Field(out_, "serial", x.serial);
        Field(out_, "settings", SettingsCode(x.settings));
        At(x.instant);
        Field(out_, "exact", x.exact);
    }
    void operator()(const e::GiveUpPicture& x) const
    {
        Kind("giveUpPicture");
        Field(out_, "serial", x.serial);
    }
    void operator()(const e::ShowPicture& x) const
    {
        Kind("showPicture");
        Field(out_, "serial", x.serial);
    }
    void operator()(const e::StartTimer& x) const
    {
        Kind("startTimer");
        // The timer crosses as its enum's number.
        Field(out_, "timer", static_cast<int>(x.timer));
        Field(out_, "milliseconds", x.milliseconds);
    }
    void operator()(const e::StopTimer& x) const
    {
        Kind("stopTimer");
        Field(out_, "timer", static_cast<int>(x.timer));
    }
    void operator()(const e::TakeSnapshot&) const { Kind("takeSnapshot"); }
    void operator()(const e::DrawFrame&) const { Kind("drawFrame"); }
    void operator()(const e::CopyToClipboard&) const { Kind("copyToClipboard"); }
    void operator()(const e::CloseWindow&) const { Kind("closeWindow"); }
    void operator()(const e::ShowShapes& x) const
    {
        Kind("showShapes", x.control);
        Field(out_, "layer", x.layer);
        // The shapes are appended as the raw JSON ShapesJson returns, so they arrive as a nested
        // value rather than a quoted string.
        out_ += ",\"shapes\":" + ShapesJson(x.shapes);
    }
    void operator()(const e::Describe& x) const
    {
        Kind("describe", x.control);
        Field(out_, "text", x.text);
    }
    void operator()(const e::ConventionChosen& x) const
    {
        Kind("conventionChosen");
        Field(out_, "convention", static_cast<int>(x.convention));
    }

private:
    // An instant of the experiment: its ring by number and the slider's step.
    void At(const std::optional<InstantStep>& instant) const
    {
        if (instant) {
            Field(out_, "ring", static_cast<int>(instant->ring));
            Field(out_, "step", instant->step);
        }
    }

    // Every overload calls this first, so "kind" always leads its object.
    void Kind(std::string_view kind, std::string_view control = {}) const
    {
        Key(out_, "kind");
        Quoted(out_, kind);
        // An empty control name writes no "control" field, which is what the effects without a
        // control rely on through the default argument.
        if (!control.empty()) {
            Field(out_, "control", control);
        }
    }

    // A reference only: the string belongs to EffectsJson and must outlive the Writer.
    std::string& out_;
};

} // namespace

std::string EffectsJson(const std::vector<Effect>& effects)
{
    std::string out = "[";
    for (const Effect& effect : effects) {
        // The size is only 1 while just "[" has been written, so the first object opens with "{"
        // and each later one with ",{"; for two effects this gives "[{…},{…}]".
        out += out.size() > 1 ? ",{" : "{";
        std::visit(Writer(out), effect);
        out += '}';
    }
    // With no effects the result is "[]".
    out += ']';
    return out;
}

} // namespace induktar::web
