// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "web/ShapesJson.h"

#include "web/JsonText.h"

#include "picture/DecimalText.h"

namespace induktar::web {

namespace {

// Writes ,"key":[a,b,...] with each value through AppendHundredths; it opens with its own comma
// because it always follows a value already written, either Kind's colour or a curve's points.
void Numbers(std::string& out, std::string_view key, std::initializer_list<double> values)
{
    out += ',';
    Key(out, key);
    out += '[';
    bool first = true;
    for (const double value : values) {
        out += first ? "" : ",";
        first = false;
        AppendHundredths(out, value);
    }
    out += ']';
}

// Visitor over SceneShape's alternatives: each writes the inside of one object, Kind first and
// then the shape's numbers, and ShapesJson writes the braces. Disc and ring share the key
// "circle"; a ring's array has an outer radius after the inner one.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    void operator()(const FilledBox& s) const
    {
        Kind("box", s.color);
        Numbers(out_, "box", {s.box.left, s.box.top, s.box.width, s.box.height});
    }
    void operator()(const Disc& s) const
    {
        Kind("disc", s.color);
        Numbers(out_, "circle", {s.cx, s.cy, s.radius});
    }
    void operator()(const Ring& s) const
    {
        Kind("ring", s.color);
        Numbers(out_, "circle", {s.cx, s.cy, s.inner, s.outer});
    }
    void operator()(const Bar& s) const
    {
        Kind("bar", s.color);
        Numbers(out_, "line", {s.x1, s.y1, s.x2, s.y2, s.width});
    }
    void operator()(const Curve& s) const
    {
        Kind("curve", s.color);
        // The points go in flat, x then y, so the array holds twice as many numbers as the curve
        // has points; an empty curve gives [].
        out_ += ",\"points\":[";
        bool first = true;
        for (const ShapePoint& point : s.points) {
            out_ += first ? "" : ",";
            first = false;
            AppendHundredths(out_, point.x);
            out_ += ',';
            AppendHundredths(out_, point.y);
        }
        out_ += ']';
        Numbers(out_, "width", {s.width});
    }
    void operator()(const Label& s) const
    {
        Kind("label", s.color);
        Numbers(out_, "box", {s.box.left, s.box.top, s.box.width, s.box.height});
        Field(out_, "text", s.text);
        Field(out_, "pixelSize", s.pixelSize);
        Field(out_, "bold", s.bold);
    }

private:
    // Writes the object's first two members with no comma before them, so every shape must start
    // with it.
    void Kind(std::string_view kind, Color color) const
    {
        Key(out_, "kind");
        Quoted(out_, kind);
        out_ += ',';
        Key(out_, "color");
        Colour(out_, color);
    }

    std::string& out_;
};

} // namespace

std::string ShapesJson(const Shapes& shapes)
{
    std::string out = "[";
    for (const SceneShape& shape : shapes) {
        // The opening bracket alone gives size 1, so every shape after the first gets a comma
        // before it.
        out += out.size() > 1 ? ",{" : "{";
        std::visit(Writer(out), shape);
        out += '}';
    }
    out += ']';
    return out;
}

} // namespace induktar::web
