// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "picture/SvgPicture.h"

#include "model/SceneGeometry.h"
#include "picture/DecimalText.h"

#include <array>
#include <cmath>

namespace induktar {

namespace {

// Liberation Sans rises 0.905 of its size above the baseline; text is placed
// from the top of its box, as the window's labels place it.
constexpr double FontAscent = 0.905;

// The result has at most two decimals and drops trailing zeros: 12.5 gives "12.5", 3.0 gives "3",
// and a non-finite value gives "0".
std::string Number(double value)
{
    std::string out;
    AppendHundredths(out, value);
    return out;
}

// This builds lowercase "#rrggbb" text, two digits per channel; a channel of 200 gives 200 / 16 =
// 12 ('c') and 200 % 16 = 8, so "c8". Each channel must lie in 0..255 for the digit lookup to stay
// in range.
std::string Hex(Color color)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string out = "#";
    for (const int channel : {RedOf(color), GreenOf(color), BlueOf(color)}) {
        out += Digits[static_cast<std::size_t>(channel / 16)];
        out += Digits[static_cast<std::size_t>(channel % 16)];
    }
    return out;
}

// Only the four characters replaced here change, so the text can sit in element content or a
// double-quoted attribute; every other byte, UTF-8 included, is copied unchanged.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// "x,y x,y ..." of any points with members x and y.
template <class Points>
void AppendPoints(std::string& out, const Points& points)
{
    // A space goes before every point but the first, so there is no trailing separator, and no
    // points gives empty text.
    bool first = true;
    for (const auto& p : points) {
        if (!first) {
            out += ' ';
        }
        first = false;
        AppendHundredths(out, p.x);
        out += ',';
        AppendHundredths(out, p.y);
    }
}

// std::visit needs one overload for each SceneShape alternative. Each overload appends exactly one
// SVG element and a newline to the string it refers to.
struct ShapeWriter {
    std::string& out;

    void operator()(const FilledBox& s) const
    {
        out += "<rect x=\"" + Number(s.box.left) + "\" y=\"" + Number(s.box.top) + "\" width=\"" + Number(s.box.width) +
               "\" height=\"" + Number(s.box.height) + "\" fill=\"" + Hex(s.color) + "\"/>\n";
    }
    void operator()(const Disc& s) const
    {
        out += "<circle cx=\"" + Number(s.cx) + "\" cy=\"" + Number(s.cy) + "\" r=\"" + Number(s.radius) +
               "\" fill=\"" + Hex(s.color) + "\"/>\n";
    }
    void operator()(const Ring& s) const
    {
        // An SVG stroke is centred on the circle's radius, so the radius is the mean of the two
        // radii and the stroke width is their difference; 5.05 and 5.85 give r 5.45 and width 0.8.
        out += "<circle cx=\"" + Number(s.cx) + "\" cy=\"" + Number(s.cy) + "\" r=\"" +
               Number((s.inner + s.outer) / 2) + "\" fill=\"none\" stroke=\"" + Hex(s.color) + "\" stroke-width=\"" +
               Number(s.outer - s.inner) + "\"/>\n";
    }
    void operator()(const Bar& s) const
    {
        // SVG's default butt line cap gives the flat ends a Bar has.
        out += "<line x1=\"" + Number(s.x1) + "\" y1=\"" + Number(s.y1) + "\" x2=\"" + Number(s.x2) + "\" y2=\"" +
               Number(s.y2) + "\" stroke=\"" + Hex(s.color) + "\" stroke-width=\"" + Number(s.width) + "\"/>\n";
    }
    void operator()(const Curve& s) const
    {
        out += "<polyline fill=\"none\" stroke=\"" + Hex(s.color) + "\" stroke-width=\"" + Number(s.width) +
               "\" stroke-linejoin=\"round\" points=\"";
        AppendPoints(out, s.points);
        out += "\"/>\n";
    }
    void operator()(const Label& s) const
    {
        // SVG places text by its baseline while a Label gives its top, so the ascent is added,
        // rounded to whole units: size 14 gives 13 and size 32 gives 29.
        const double baseline = s.box.top + std::round(FontAscent * s.pixelSize);
        out += "<text x=\"" + Number(s.box.left) + "\" y=\"" + Number(baseline) + "\" font-family=\"" +
               SceneFontFamily + "\" font-size=\"" + Number(s.pixelSize) + "\" font-weight=\"" +
               (s.bold ? "bold" : "normal") + "\" fill=\"" + Hex(s.color) + "\">" + Escaped(s.text) + "</text>\n";
    }
};

void AppendPolyline(std::string& out, const Polyline& line)
{
    // Fill, stroke width, caps and joins come from the enclosing "lines" group; each polyline sets
    // only its colour.
    out += "<polyline stroke=\"" + Hex(line.color) + "\" points=\"";
    AppendPoints(out, line.points);
    out += "\"/>\n";
}

// The width and height appear both as attributes and as the viewBox, so one SVG unit is one
// picture unit at natural size.
std::string SvgStart(int width, int height)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    // The xlink namespace is declared for the <use> element that mirrors the lines.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "version=\"1.1\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
}

void AppendShapes(std::string& out, const Shapes& shapes)
{
    for (const SceneShape& shape : shapes) {
        // The writer holds a reference to out, so every shape appends to the same string in list
        // order, and later shapes paint over earlier ones.
        std::visit(ShapeWriter{out}, shape);
    }
}

} // namespace

std::string SvgPicture(const Shapes& scene, const std::vector<Polyline>& lines, const Shapes& over)
{
    // The picture is always the size of the drawing area, whatever the shapes cover.
    std::string out = SvgStart(AreaWidth, AreaHeight);
    AppendShapes(out, scene);
    // With no lines, neither the group nor the <use> referring to its id is written.
    if (!lines.empty()) {
        // Picture units put the point that rounds to pixel k at k, and pixel k
        // spans [k, k + 1] here: half a unit across and down. The mirror image
        // turns row v into 640 - v, that is k + 0.5 into 641 - (k + 0.5).
        out += "<g id=\"lines\" transform=\"translate(0.5 0.5)\" fill=\"none\" stroke-width=\"1\" "
               "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
        for (const Polyline& line : lines) {
            AppendPolyline(out, line);
        }
        // The <use> element repeats the whole group, translate included, reflected through the
        // matrix, so each line's points are written only once but drawn twice.
        out += "</g>\n<use xlink:href=\"#lines\" transform=\"matrix(1 0 0 -1 0 " + std::to_string(AreaHeight + 1) +
               ")\"/>\n";
    }
    // These shapes come last, so they paint over the lines and their mirror image.
    AppendShapes(out, over);
    out += "</svg>\n";
    return out;
}

// The caller chooses the size, and no field lines or mirror are written, only the shapes in order.
std::string SvgShapes(const Shapes& shapes, int width, int height)
{
    std::string out = SvgStart(width, height);
    AppendShapes(out, shapes);
    out += "</svg>\n";
    return out;
}

} // namespace induktar
