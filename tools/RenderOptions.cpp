// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

using induktar::ColorScheme;
using induktar::StartPoints;

namespace {

struct ParserSetup {
    QCommandLineOption start{"start", "Where the field lines start: magnet or ring (default magnet).", "magnet|ring"};
    QCommandLineOption add{"add", "Add the ring's and the electromagnet's fields."};
    QCommandLineOption switching{"switch", "Switching the magnet on or off (default on).", "on|off"};
    QCommandLineOption dbdt{"dbdt", "Rate of change of the magnet's field: large or small (default large).",
                            "large|small"};
    QCommandLineOption colour{"colour", "Line colouring: single, grey or two (default grey).", "single|grey|two"};
    QCommandLineOption black{"black", "Draw on the black background."};
    QCommandLineOption reverse{"reverse", "Reverse the electromagnet's polarity."};
    QCommandLineOption position{"position", "Position of the electromagnet, 0 to 100 (default 40).", "0..100"};
    QCommandLineOption linesOnly{"lines-only", "Only the lines: everything else transparent, no scene."};
    QCommandLineOption scale{"scale", "A PNG at N times the size, 1 to 8 (default 1).", "1..8"};
    QCommandLineOption output{"output", "The picture to write, .png, .svg or .pdf (required).", "FILE"};
    QCommandLineOption help{QStringList{"h", "help"}, "Show this help."};
    QCommandLineOption version{QStringList{"v", "version"}, "Show the version."};

    QCommandLineParser parser;

    ParserSetup()
    {
        parser.setApplicationDescription(
            "Draws the field lines of the induction-ring experiment into a PNG, SVG or PDF file.");
        parser.addOptions(
            {start, add, switching, dbdt, colour, black, reverse, position, linesOnly, scale, output, help, version});
    }
};

RenderRequest Failure(const QString& message)
{
    return {RenderRequest::Kind::UsageError, {}, message};
}

// Returns the one value of an option, or an error text when it is given more than once.
std::variant<QString, QString> SingleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1) {
        return std::variant<QString, QString>(std::in_place_index<1>,
                                              QString("--%1 given more than once").arg(option.names().constLast()));
    }
    return std::variant<QString, QString>(std::in_place_index<0>, values.value(0));
}

QString Accepts(const QCommandLineOption& option)
{
    return QString("--%1 accepts %2").arg(option.names().constLast(), option.valueName());
}

// The parser names the option it stumbled on; add what that option accepts.
QString ExplainParseError(const ParserSetup& setup)
{
    const QString error = setup.parser.errorText();
    for (const QCommandLineOption* option :
         {&setup.start, &setup.switching, &setup.dbdt, &setup.colour, &setup.position, &setup.scale, &setup.output}) {
        if (error.contains(QString("'--%1'").arg(option->names().constLast()))) {
            return QString("%1 %2").arg(error, Accepts(*option));
        }
    }
    return error + " (see --help)";
}

// A whole number from `low` to `high`, written plainly.
bool Whole(const QString& word, int low, int high, int& target)
{
    static const QRegularExpression digits("^[0-9]{1,3}$");
    if (!digits.match(word).hasMatch() || word.toInt() < low || word.toInt() > high) {
        return false;
    }
    target = word.toInt();
    return true;
}

template <typename T>
bool Choose(const QString& word, std::initializer_list<std::pair<const char*, T>> choices, T& target)
{
    for (const auto& [name, value] : choices) {
        if (word == QLatin1String(name)) {
            target = value;
            return true;
        }
    }
    return false;
}

bool FormatOf(const QString& path, PictureFormat& format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return Choose(suffix, {{"png", PictureFormat::Png}, {"svg", PictureFormat::Svg}, {"pdf", PictureFormat::Pdf}},
                  format);
}

} // namespace

RenderRequest ParseRenderArguments(const QStringList& arguments)
{
    // Every option here has a long name; a word like -platform or -reverse is
    // an option of Qt's or another program's, not a bundle of one-letter options.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.size() > 2 && argument.startsWith(u'-') && !argument.startsWith(QStringLiteral("--"))) {
            return Failure(QString("Unknown option '%1' (see --help)").arg(argument));
        }
    }
    ParserSetup setup;
    QCommandLineParser& parser = setup.parser;
    if (!parser.parse(arguments)) {
        return Failure(ExplainParseError(setup));
    }
    if (parser.isSet(setup.help)) {
        return {RenderRequest::Kind::Help, {}, parser.helpText()};
    }
    if (parser.isSet(setup.version)) {
        return {RenderRequest::Kind::Version, {}, QString("induktar-render %1").arg(INDUKTAR_VERSION)};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Failure(QString("unexpected word '%1': every setting is an option (see --help)")
                           .arg(parser.positionalArguments().constFirst()));
    }
    for (const QCommandLineOption* flag : {&setup.add, &setup.black, &setup.reverse, &setup.linesOnly}) {
        if (parser.optionNames().count(flag->names().constLast()) > 1) {
            return Failure(QString("--%1 given more than once").arg(flag->names().constLast()));
        }
    }

    RenderRequest request;
    induktar::SceneSettings& s = request.options.settings;
    struct Valued {
        const QCommandLineOption& option;
        std::function<bool(const QString&)> apply;
        QString accepts = {};
    };
    const Valued valued[] = {
        {setup.start,
         [&](const QString& w) {
             return Choose(w, {{"magnet", StartPoints::Electromagnet}, {"ring", StartPoints::Ring}}, s.StartSet);
         }},
        {setup.switching,
         [&](const QString& w) {
             return Choose(w, {{"on", true}, {"off", false}}, s.SwitchOn);
         }},
        {setup.dbdt,
         [&](const QString& w) {
             return Choose(w, {{"large", true}, {"small", false}}, s.LargeDbDt);
         }},
        {setup.colour,
         [&](const QString& w) {
             return Choose(
                 w,
                 {{"single", ColorScheme::Single}, {"grey", ColorScheme::GreyLevels}, {"two", ColorScheme::TwoColors}},
                 s.ColorMode);
         }},
        {setup.position,
         [&](const QString& w) {
             return Whole(w, induktar::MinMagnetPosition, induktar::MaxMagnetPosition, s.MagnetPosition);
         }},
        {setup.scale, [&](const QString& w) { return Whole(w, 1, MaxScale, request.options.scale); }},
        {setup.output,
         [&](const QString& w) {
             request.options.output = w;
             return FormatOf(w, request.options.format);
         },
         "--output accepts a file ending in .png, .svg or .pdf"},
    };
    for (const Valued& v : valued) {
        const auto value = SingleValue(parser, v.option);
        if (value.index() == 1) {
            return Failure(std::get<1>(value));
        }
        const QString& word = std::get<0>(value);
        if (parser.isSet(v.option) && !v.apply(word)) {
            return Failure(
                QString("bad value '%1': %2").arg(word, v.accepts.isEmpty() ? Accepts(v.option) : v.accepts));
        }
    }
    if (!parser.isSet(setup.output)) {
        return Failure("--output FILE is required (see --help)");
    }
    if (request.options.scale != 1 && request.options.format != PictureFormat::Png) {
        return Failure("--scale is for PNG pictures: SVG and PDF are sharp at any size");
    }
    s.AddFields = parser.isSet(setup.add);
    s.BlackBackground = parser.isSet(setup.black);
    s.Reversed = parser.isSet(setup.reverse);
    request.options.linesOnly = parser.isSet(setup.linesOnly);
    return request;
}
