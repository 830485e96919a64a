// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOptions.h"

#include "model/CourseSteps.h"
#include "model/InductionExperiment.h"
#include "translations/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

using induktar::ColorScheme;
using induktar::CurrentConvention;
using induktar::StartPoints;

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("RenderOptions", text);
}

// Option names and their words are the same in every language; only the
// explanations are translated.
struct ParserSetup {
    QCommandLineOption start{
        "start",
        Tr(QT_TRANSLATE_NOOP("RenderOptions", "Wo die Feldlinien beginnen: magnet oder ring (Vorgabe magnet).")),
        "magnet|ring"};
    QCommandLineOption add{"add",
                           Tr(QT_TRANSLATE_NOOP("RenderOptions", "Die Felder von Ring und Elektromagnet addieren."))};
    QCommandLineOption switching{
        "switch",
        Tr(QT_TRANSLATE_NOOP("RenderOptions", "Den Magneten ein- oder ausschalten: on oder off (Vorgabe on).")),
        "on|off"};
    QCommandLineOption dbdt{
        "dbdt",
        Tr(QT_TRANSLATE_NOOP("RenderOptions",
                             "Wie schnell sich das Feld des Magneten ändert: large oder small (Vorgabe large).")),
        "large|small"};
    QCommandLineOption colour{
        "colour", Tr(QT_TRANSLATE_NOOP("RenderOptions", "Färbung der Linien: single, grey oder two (Vorgabe grey).")),
        "single|grey|two"};
    QCommandLineOption black{"black", Tr(QT_TRANSLATE_NOOP("RenderOptions", "Auf schwarzem Hintergrund zeichnen."))};
    QCommandLineOption reverse{"reverse", Tr(QT_TRANSLATE_NOOP("RenderOptions", "Den Elektromagneten umpolen."))};
    QCommandLineOption position{
        "position", Tr(QT_TRANSLATE_NOOP("RenderOptions", "Stellung des Elektromagneten, 0 bis 100 (Vorgabe 40).")),
        "0..100"};
    QCommandLineOption current{
        "current",
        Tr(QT_TRANSLATE_NOOP("RenderOptions",
                             "Was die Zeichen am Ring zeigen: electrons, die Elektronenflussrichtung, oder "
                             "conventional, die technische Stromrichtung (Vorgabe electrons).")),
        "electrons|conventional"};
    QCommandLineOption language{
        "language",
        Tr(QT_TRANSLATE_NOOP("RenderOptions", "Sprache der Beschriftung, der Hilfe und der Meldungen (Vorgabe: die "
                                              "Sprache des Systems).")),
        SpokenLanguages().join(u'|')};
    QCommandLineOption linesOnly{
        "lines-only",
        Tr(QT_TRANSLATE_NOOP("RenderOptions", "Nur die gezeichneten Punkte schreiben, alles andere durchsichtig."))};
    QCommandLineOption scale{
        "scale", Tr(QT_TRANSLATE_NOOP("RenderOptions", "Ein PNG in N-facher Größe, 1 bis 8 (Vorgabe 1).")), "1..8"};
    QCommandLineOption ring{
        "ring",
        Tr(QT_TRANSLATE_NOOP("RenderOptions",
                             "Der Ring im zeitlichen Verlauf: aluminium, copper, cold-aluminium (in flüssigem "
                             "Stickstoff), superconducting oder slotted (geschlitzt) (Vorgabe aluminium).")),
        Tr(QT_TRANSLATE_NOOP("RenderOptions", "RING"))};
    QCommandLineOption time{
        "time",
        Tr(QT_TRANSLATE_NOOP("RenderOptions",
                             "Das Bild zu diesem Zeitpunkt nach dem Schalten, in Millisekunden von 0 bis 10 τ "
                             "(τ = 10 ms bei large, 20 ms bei small): Ring und Magnet maßstabsgerecht.")),
        "MS"};
    QCommandLineOption step{
        "step",
        Tr(QT_TRANSLATE_NOOP("RenderOptions",
                             "Das Bild zu dieser Stellung des Schiebereglers im Fenster „Zeitverlauf“ (1000: 10 τ): "
                             "dasselbe Bild wie dort.")),
        "0..1000"};
    QCommandLineOption output{
        "output",
        Tr(QT_TRANSLATE_NOOP("RenderOptions",
                             "Was entsteht: ein Bild (.png, .svg oder .pdf) oder der zeitliche Verlauf als Tabelle "
                             "(.csv) (Pflicht).")),
        Tr(QT_TRANSLATE_NOOP("RenderOptions", "DATEI"))};
    QCommandLineOption help{QStringList{"h", "help"}, Tr(QT_TRANSLATE_NOOP("RenderOptions", "Diese Hilfe zeigen."))};
    QCommandLineOption version{QStringList{"v", "version"},
                               Tr(QT_TRANSLATE_NOOP("RenderOptions", "Die Version zeigen."))};

    QCommandLineParser parser;

    ParserSetup()
    {
        parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP(
            "RenderOptions",
            "Zeichnet die Feldlinien des Ringversuchs in eine PNG-, SVG- oder PDF-Datei oder schreibt seinen "
            "zeitlichen Verlauf in eine CSV-Datei.")));
        parser.addOptions({start, add, switching, dbdt, colour, black, reverse, position, current, language, linesOnly,
                           scale, ring, time, step, output, help, version});
    }
};

QString GivenTwice(const QCommandLineOption& option)
{
    return Tr(QT_TRANSLATE_NOOP("RenderOptions", "--%1 ist mehrfach angegeben")).arg(option.names().constLast());
}

RenderRequest Failure(const QString& message)
{
    return {RenderRequest::Kind::UsageError, {}, message};
}

// Returns the one value of an option, or an error text when it is given more than once.
std::variant<QString, QString> SingleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1) {
        return std::variant<QString, QString>(std::in_place_index<1>, GivenTwice(option));
    }
    return std::variant<QString, QString>(std::in_place_index<0>, values.value(0));
}

QString Accepts(const QCommandLineOption& option)
{
    return Tr(QT_TRANSLATE_NOOP("RenderOptions", "--%1 erlaubt %2"))
        .arg(option.names().constLast(), option.valueName());
}

QString SeeHelp(const QString& message)
{
    return Tr(QT_TRANSLATE_NOOP("RenderOptions", "%1 (siehe --help)")).arg(message);
}

// The parser names the option it stumbled on; add what that option accepts.
QString ExplainParseError(const ParserSetup& setup)
{
    const QString error = setup.parser.errorText();
    for (const QCommandLineOption* option :
         {&setup.start, &setup.switching, &setup.dbdt, &setup.colour, &setup.position, &setup.current, &setup.language,
          &setup.scale, &setup.ring, &setup.time, &setup.output}) {
        if (error.contains(QString("'--%1'").arg(option->names().constLast()))) {
            return QString("%1 %2").arg(error, Accepts(*option));
        }
    }
    return SeeHelp(error);
}

// A whole number from `low` to `high`, written plainly.
bool Whole(const QString& word, int low, int high, int& target)
{
    static const QRegularExpression digits("^[0-9]{1,4}$");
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
    return Choose(suffix,
                  {{"png", PictureFormat::Png},
                   {"svg", PictureFormat::Svg},
                   {"pdf", PictureFormat::Pdf},
                   {"csv", PictureFormat::Csv}},
                  format);
}

// Milliseconds written plainly ("12", "0.5"), as a number of seconds.
bool Milliseconds(const QString& word, std::optional<double>& seconds)
{
    static const QRegularExpression decimal("^[0-9]{1,6}(\\.[0-9]{1,6})?$");
    if (!decimal.match(word).hasMatch()) {
        return false;
    }
    seconds = word.toDouble() / 1000;
    return true;
}

bool RingNamed(const QString& word, induktar::RingMaterial& ring)
{
    const std::optional<induktar::RingMaterial> named = induktar::RingMaterialNamed(word.toStdString());
    if (named) {
        ring = *named;
    }
    return named.has_value();
}

// What the options say about the output beyond their own values.
QString Inconsistency(const RenderRequest& request, const ParserSetup& setup)
{
    const RenderOptions& o = request.options;
    if (o.format == PictureFormat::Csv) {
        for (const QCommandLineOption* option : {&setup.time, &setup.step, &setup.scale, &setup.linesOnly}) {
            if (setup.parser.isSet(*option)) {
                return Tr(QT_TRANSLATE_NOOP("RenderOptions", "--%1 gilt nicht für die Tabelle (.csv)"))
                    .arg(option->names().constLast());
            }
        }
    }
    if (o.time && o.step) {
        return Tr(QT_TRANSLATE_NOOP("RenderOptions", "--time und --step nennen beide den Zeitpunkt: nur eines"));
    }
    if (o.scale != 1 && o.format != PictureFormat::Png) {
        return Tr(
            QT_TRANSLATE_NOOP("RenderOptions", "--scale gilt nur für PNG: SVG und PDF sind in jeder Größe scharf"));
    }
    if (o.time) {
        const double duration = induktar::InductionExperiment(induktar::ExperimentFrom(o.settings, o.ring)).Duration();
        if (*o.time > duration) {
            return Tr(QT_TRANSLATE_NOOP("RenderOptions", "--time erlaubt 0 bis %1 ms")).arg(duration * 1000);
        }
    }
    return {};
}

} // namespace

RenderRequest ParseRenderArguments(const QStringList& arguments)
{
    // Every option here has a long name; a word like -platform or -reverse is
    // an option of Qt's or another program's, not a bundle of one-letter options.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.size() > 2 && argument.startsWith(u'-') && !argument.startsWith(QStringLiteral("--"))) {
            return Failure(SeeHelp(Tr(QT_TRANSLATE_NOOP("RenderOptions", "Unbekannte Option '%1'")).arg(argument)));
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
        return Failure(
            SeeHelp(Tr(QT_TRANSLATE_NOOP("RenderOptions", "unerwartetes Wort „%1“: jede Einstellung ist eine Option"))
                        .arg(parser.positionalArguments().constFirst())));
    }
    for (const QCommandLineOption* flag : {&setup.add, &setup.black, &setup.reverse, &setup.linesOnly}) {
        if (parser.optionNames().count(flag->names().constLast()) > 1) {
            return Failure(GivenTwice(*flag));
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
        {setup.current,
         [&](const QString& w) {
             return Choose(
                 w, {{"electrons", CurrentConvention::ElectronFlow}, {"conventional", CurrentConvention::Conventional}},
                 request.options.convention);
         }},
        {setup.language, [](const QString& w) { return SpokenLanguages().contains(w); }},
        {setup.position,
         [&](const QString& w) {
             return Whole(w, induktar::MinMagnetPosition, induktar::MaxMagnetPosition, s.MagnetPosition);
         }},
        {setup.scale, [&](const QString& w) { return Whole(w, 1, MaxScale, request.options.scale); }},
        {setup.ring, [&](const QString& w) { return RingNamed(w, request.options.ring); },
         Tr(QT_TRANSLATE_NOOP("RenderOptions",
                              "--ring erlaubt aluminium, copper, cold-aluminium, superconducting oder slotted"))},
        {setup.time, [&](const QString& w) { return Milliseconds(w, request.options.time); },
         Tr(QT_TRANSLATE_NOOP("RenderOptions", "--time erlaubt eine Zahl von Millisekunden, etwa 12 oder 2.5"))},
        {setup.step,
         [&](const QString& w) { return Whole(w, 0, induktar::TimeSteps, request.options.step.emplace()); }},
        {setup.output,
         [&](const QString& w) {
             request.options.output = w;
             return FormatOf(w, request.options.format);
         },
         Tr(QT_TRANSLATE_NOOP("RenderOptions",
                              "--output erlaubt eine Datei, die auf .png, .svg, .pdf oder .csv endet"))},
    };
    for (const Valued& v : valued) {
        const auto value = SingleValue(parser, v.option);
        if (value.index() == 1) {
            return Failure(std::get<1>(value));
        }
        const QString& word = std::get<0>(value);
        if (parser.isSet(v.option) && !v.apply(word)) {
            return Failure(Tr(QT_TRANSLATE_NOOP("RenderOptions", "ungültiger Wert „%1“: %2"))
                               .arg(word, v.accepts.isEmpty() ? Accepts(v.option) : v.accepts));
        }
    }
    if (!parser.isSet(setup.output)) {
        return Failure(
            SeeHelp(Tr(QT_TRANSLATE_NOOP("RenderOptions", "--output %1 fehlt")).arg(setup.output.valueName())));
    }
    s.AddFields = parser.isSet(setup.add);
    s.BlackBackground = parser.isSet(setup.black);
    s.Reversed = parser.isSet(setup.reverse);
    request.options.linesOnly = parser.isSet(setup.linesOnly);
    if (const QString inconsistency = Inconsistency(request, setup); !inconsistency.isEmpty()) {
        return Failure(inconsistency);
    }
    return request;
}
