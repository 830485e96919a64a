// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/LayoutJson.h"

#include "web/JsonText.h"

#include "layout/WindowLayout.h"
#include "model/SceneGeometry.h"
#include "model/SceneSettings.h"
#include "picture/SceneShapes.h"
#include "texts/Translation.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace induktar::web {

namespace {

// A kind not listed here gives an empty name.
std::string_view KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Picture:
        return "picture";
    case ControlKind::Shape:
        return "shape";
    case ControlKind::Label:
        return "label";
    case ControlKind::PaintBox:
        return "paintbox";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::Button:
        return "button";
    case ControlKind::RadioButton:
        return "radio";
    case ControlKind::CheckBox:
        return "checkbox";
    case ControlKind::Slider:
        return "slider";
    case ControlKind::Graphs:
        return "graphs";
    }
    return "";
}

std::string_view FaceName(CaptionFace face)
{
    switch (face) {
    case CaptionFace::Bold:
        return "bold";
    case CaptionFace::Regular:
        return "regular";
    case CaptionFace::Pole:
        return "pole";
    }
    return "";
}

void Names(std::string& out, std::span<const std::string_view> names)
{
    // A JSON array of quoted names, with a comma before every name but the first.
    out += '[';
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += i > 0 ? "," : "";
        Quoted(out, names[i]);
    }
    out += ']';
}

// A group is named by the first label of the panel its first button lies in.
std::string_view GroupLabel(const WindowTable& window, std::span<const std::string_view> group)
{
    // The group must have at least one member, and FindControl must find it, because its result is
    // dereferenced. The label is the first one in the window's control order whose parent is that
    // panel. Where there is none, the empty view gives "labelledBy":"".
    const std::string_view panel = FindControl(group.front())->parent;
    for (const ControlLayout& c : window.controls) {
        if (c.parent == panel && c.kind == ControlKind::Label) {
            return c.name;
        }
    }
    return {};
}

void Control(std::string& out, const ControlLayout& c, std::string_view context, std::string_view language)
{
    out += '{';
    Key(out, "name");
    Quoted(out, c.name);
    out += ',';
    Key(out, "kind");
    Quoted(out, KindName(c.kind));
    out += ',';
    Key(out, "parent");
    Quoted(out, c.parent);
    // Bounds go out as [left,top,width,height].
    out += ",\"bounds\":[" + std::to_string(c.bounds.left) + "," + std::to_string(c.bounds.top) + "," +
           std::to_string(c.bounds.width) + "," + std::to_string(c.bounds.height) + "],";
    Key(out, "caption");
    // The caption is translated in the window's context, which the caller passes in.
    Quoted(out, Translated(context, c.caption, language));
    out += ',';
    Key(out, "face");
    Quoted(out, FaceName(c.face));
    out += ',';
    Key(out, "picture");
    Quoted(out, c.picture);
    // "background" and "outline" are written only when the control has them; otherwise the key is
    // left out.
    if (c.background) {
        out += ',';
        Key(out, "background");
        Colour(out, *c.background);
    }
    if (c.outline) {
        out += ',';
        Key(out, "outline");
        Colour(out, *c.outline);
    }
    out += std::string(",\"hatched\":") + (c.hatched ? "true" : "false");
    out += std::string(",\"wordWrap\":") + (c.wordWrap ? "true" : "false");
    out += std::string(",\"visible\":") + (c.visible ? "true" : "false");
    out += std::string(",\"checked\":") + (c.checked ? "true" : "false");
    out += std::string(",\"followsMagnet\":") + (c.followsMagnet ? "true" : "false");
    // Field writes its own leading comma, which is right here because "followsMagnet" comes before
    // it.
    Field(out, "labelledBy", c.labelledBy);
    Field(out, "role", static_cast<int>(c.role));
    Field(out, "fontPixels", c.fontPixels);
    // Only sliders carry "range", as [minimum,maximum,value].
    if (c.kind == ControlKind::Slider) {
        out += ",\"range\":[" + std::to_string(c.range.minimum) + "," + std::to_string(c.range.maximum) + "," +
               std::to_string(c.range.value) + "]";
    }
    out += '}';
}

// The drawing area's size and the one-pixel frame "Zwischenablage" draws round its edge.
void DrawingAreaFacts(std::string& out)
{
    Key(out, "drawingArea");
    out += "{\"width\":" + std::to_string(AreaWidth) + ",\"height\":" + std::to_string(AreaHeight) + ",";
    Key(out, "frameColor");
    Colour(out, FrameColor);
    out += ",\"frame\":[";
    for (std::size_t i = 0; i < FrameEdges.size(); ++i) {
        const Box& edge = FrameEdges[i];
        // The frame edges go out as [left,top,width,height], each value cast to int, which drops
        // any fractional part. The comma before every edge after the first is folded into its
        // opening bracket.
        out += (i > 0 ? ",[" : "[") + std::to_string(static_cast<int>(edge.left)) + "," +
               std::to_string(static_cast<int>(edge.top)) + "," + std::to_string(static_cast<int>(edge.width)) + "," +
               std::to_string(static_cast<int>(edge.height)) + "]";
    }
    out += "]}";
}

} // namespace

std::string LayoutJson(const WindowTable& window, std::string_view language)
{
    // Keys are written in a fixed order: the window's name and translated caption, its size, its
    // colours and fonts, the title bar's height, the drawing area, then the controls, the radio
    // groups and the tab order.
    std::string out = "{";
    Key(out, "name");
    Quoted(out, window.name);
    out += ',';
    Key(out, "caption");
    Quoted(out, Translated(window.context, window.caption, language));
    out += ",\"width\":" + std::to_string(window.width) + ",\"height\":" + std::to_string(window.height) + ",";
    Key(out, "formColor");
    Colour(out, FormColor);
    out += ',';
    Key(out, "captionColor");
    Colour(out, CaptionColor);
    out += ',';
    Key(out, "bevelLight");
    Colour(out, BevelLight);
    out += ',';
    Key(out, "bevelShadow");
    Colour(out, BevelShadow);
    out += ',';
    Key(out, "fontFamily");
    Quoted(out, FontFamily);
    out += ",\"fontPixels\":" + std::to_string(FormFontPixels) + ",\"polePixels\":" + std::to_string(PoleFontPixels);
    out += ',';
    Key(out, "buttonFace");
    Colour(out, ButtonFace);
    out += ",\"titleBar\":" + std::to_string(PageTitleBarHeight) + ",";
    DrawingAreaFacts(out);
    out += ",\"controls\":[";
    // The first flag puts a comma before every element but the first. It is reset before the radio
    // groups so that list starts without one.
    bool first = true;
    for (const ControlLayout& c : window.controls) {
        out += first ? "" : ",";
        first = false;
        Control(out, c, window.context, language);
    }
    out += "],\"radioGroups\":[";
    first = true;
    for (const auto& group : window.radioGroups) {
        out += first ? "" : ",";
        first = false;
        out += "{\"members\":";
        Names(out, group);
        // Each group object is {"members":[...],"labelledBy":"..."}; "labelledBy" uses Field's
        // leading comma after the members array.
        Field(out, "labelledBy", GroupLabel(window, group));
        out += '}';
    }
    out += "],\"tabOrder\":";
    Names(out, window.tabOrder);
    out += '}';
    return out;
}

} // namespace induktar::web
