// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "tools/RenderOptions.h"

#include "behaviour/SettingsGrammar.h"
#include "model/CourseSteps.h"
#include "translations/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <string>
#include <vector>

using induktar::ParsedSettings;
using induktar::Refusal;
using induktar::SettingPart;

namespace {

// Translates in the RenderOptions context, the same scope the QT_TRANSLATE_NOOP markers here name,
// so the texts lupdate collects are the ones looked up.
QString Tr(const char* text)
{
    return QCoreApplication::translate("RenderOptions", text);
}

// Passes the length explicitly, as a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The renderer's own options beside the settings; the settings' names and
// words are the core's, the same for the window and the page.
struct RenderGrammar {
    // Members initialise in declaration order: file and texts must stay above grammar, whose
    // initialiser reads both.
    const std::string file = Tr(QT_TRANSLATE_NOOP("RenderOptions", "DATEI")).toStdString();
    // The installed language is read when the grammar is built, so the caller installs it before
    // ParseRenderArguments constructs one.
    const induktar::Translation texts =
        induktar::TranslationInto(InstalledLanguage().toStdString(), induktar::SettingsContext);
    // Settings with no meaning for one picture: it has no lines that follow
    // and no window to open. The instant may be given as the companion's
    // slider step instead of its time.
    const induktar::SettingsGrammar grammar{{{"step", "0..1000"},
                                             {"lines-only", ""},
                                             {"graphs", ""},
                                             {"scale", "1..8"},
                                             {"output", file},
                                             {"help", ""},
                                             {"h", ""},
                                             {"version", ""},
                                             {"v", ""}},
                                            {"lines-follow", "time-course"},
                                            texts};
};

// QCommandLineParser only formats the help here and never parses anything. The core's settings
// come first, described in their own SettingsContext, then the renderer's options, whose value
// names repeat the ranges in the grammar and in ReadOwn and must change with them.
QString HelpText(const RenderGrammar& g)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP(
        "RenderOptions", "Zeichnet die Feldlinien des Ringversuchs in eine PNG-, SVG- oder PDF-Datei oder schreibt "
                         "seinen zeitlichen Verlauf in eine CSV-Datei.")));
    for (const induktar::SettingOptionHelp& option : g.grammar.Help()) {
        parser.addOption({Text(option.name),
                          QCoreApplication::translate(induktar::SettingsContext.data(), option.description.data()),
                          Text(option.valueName)});
    }
    parser.addOptions(
        {{"step",
          Tr(QT_TRANSLATE_NOOP("RenderOptions",
                               "Das Bild zu dieser Stellung des Schiebereglers im Fenster „Zeitverlauf“ über dem Teil, "
                               "den es zuerst zeigt (1000: dessen Ende; für den frei hängenden Ring der ganze "
                               "Verlauf): dasselbe Bild wie dort.")),
          "0..1000"},
         {"lines-only",
          Tr(QT_TRANSLATE_NOOP("RenderOptions", "Nur die gezeichneten Punkte schreiben, alles andere durchsichtig."))},
         {"graphs",
          Tr(QT_TRANSLATE_NOOP("RenderOptions",
                               "Statt des Feldlinienbilds die Diagramme des zeitlichen Verlaufs mit ihrer Beschriftung "
                               "(.png, .svg oder .pdf); mit --time steht der Zeiger dort."))},
         {"scale", Tr(QT_TRANSLATE_NOOP("RenderOptions", "Ein PNG in N-facher Größe, 1 bis 8 (Vorgabe 1).")), "1..8"},
         {"output",
          Tr(QT_TRANSLATE_NOOP("RenderOptions", "Was entsteht: ein Bild (.png, .svg oder .pdf) oder der zeitliche "
                                                "Verlauf als Tabelle (.csv) (Pflicht).")),
          Text(g.file)},
         {QStringList{"h", "help"}, Tr(QT_TRANSLATE_NOOP("RenderOptions", "Diese Hilfe zeigen."))},
         {QStringList{"v", "version"}, Tr(QT_TRANSLATE_NOOP("RenderOptions", "Die Version zeigen."))}});
    return parser.helpText();
}

// A usage error with default options; only the message matters to the caller.
RenderRequest Failure(const QString& message)
{
    return {RenderRequest::Kind::UsageError, {}, message};
}

QString SeeHelp(const QString& message)
{
    return Tr(QT_TRANSLATE_NOOP("RenderOptions", "%1 (siehe --help)")).arg(message);
}

// Only the last suffix counts, in any case: "bild.tar.PNG" gives Png, while "bild.jpeg" or a name
// without a dot returns false and leaves format as it was.
bool FormatOf(const QString& path, PictureFormat& format)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const auto& [name, value] : {std::pair{"png", PictureFormat::Png},
                                      {"svg", PictureFormat::Svg},
                                      {"pdf", PictureFormat::Pdf},
                                      {"csv", PictureFormat::Csv}}) {
        if (suffix == QLatin1String(name)) {
            format = value;
            return true;
        }
    }
    return false;
}

// A whole number from `low` to `high`, written plainly without a leading zero.
bool Whole(const QString& word, int low, int high, int& target)
{
    // At most four digits, no sign, no leading zero: "007", "+5" and "12345" fail here, and the
    // range check then refuses scale "9" against 1..MaxScale.
    static const QRegularExpression plain("^(0|[1-9][0-9]{0,3})$");
    if (!plain.match(word).hasMatch() || word.toInt() < low || word.toInt() > high) {
        return false;
    }
    // target changes only on success.
    target = word.toInt();
    return true;
}

// The renderer's own options, read into the request; an error text for a bad one.
QString ReadOwn(const std::vector<SettingPart>& own, const RenderGrammar& g, RenderRequest& request)
{
    // Parts are read in command-line order, and the first bad one ends the reading with its
    // message.
    RenderOptions& o = request.options;
    const auto bad = [&](const SettingPart& part, const std::string& allowed) {
        return Text(induktar::CommandLineMessage({Refusal::Kind::BadValue, part.name, *part.value, allowed}, g.texts));
    };
    for (const SettingPart& part : own) {
        const QString value = Text(part.value.value_or(""));
        if (part.name == "lines-only") {
            o.linesOnly = true;
        } else if (part.name == "graphs") {
            o.graphs = true;
        } else if (part.name == "scale" && !Whole(value, 1, MaxScale, o.scale)) {
            return bad(part, "1..8");
        } else if (part.name == "step" && !Whole(value, 0, induktar::TimeSteps, o.step.emplace())) {
            return bad(part, "0..1000");
        } else if (part.name == "output") {
            // The path is kept even when its suffix is refused; format keeps its Png default until
            // a known suffix sets it.
            o.output = value;
            if (!FormatOf(value, o.format)) {
                return bad(
                    part, Tr(QT_TRANSLATE_NOOP("RenderOptions", "eine Datei, die auf .png, .svg, .pdf oder .csv endet"))
                              .toStdString());
            }
        }
    }
    return {};
}

// Lets one test cover an option's long and short names, such as help and h.
bool Given(const std::vector<SettingPart>& own, std::initializer_list<std::string_view> names)
{
    for (const SettingPart& part : own) {
        for (std::string_view name : names) {
            if (part.name == name) {
                return true;
            }
        }
    }
    return false;
}

// What the options say about the output beyond their own values.
QString Inconsistency(const RenderRequest& request, const std::vector<SettingPart>& own)
{
    // Checks run in a fixed order, and only the first conflict is reported. A table takes no
    // instant and no picture options: "--output a.csv --scale 1" is refused although 1 is the
    // default, because the test asks whether --scale was given, not its value.
    const RenderOptions& o = request.options;
    if (o.format == PictureFormat::Csv) {
        for (const char* option : {"time", "step", "scale", "lines-only"}) {
            // --time belongs to the core's settings, so it is seen through o.time rather than
            // among the own parts.
            if ((option == std::string_view("time") && o.time) || Given(own, {option})) {
                return Tr(QT_TRANSLATE_NOOP("RenderOptions", "--%1 gilt nicht für die Tabelle (.csv)")).arg(option);
            }
        }
    }
    if (o.graphs) {
        for (const char* option : {"scale", "lines-only"}) {
            // With a .csv output the first pass already matches, so --graphs with a table is
            // refused even without --scale or --lines-only.
            if (Given(own, {option}) || o.format == PictureFormat::Csv) {
                return Tr(QT_TRANSLATE_NOOP("RenderOptions",
                                            "--graphs schreibt ein Bild (.png, .svg oder .pdf), ohne --scale und "
                                            "--lines-only"));
            }
        }
    }
    if (o.time && o.step) {
        return Tr(QT_TRANSLATE_NOOP("RenderOptions", "--time und --step nennen beide den Zeitpunkt: nur eines"));
    }
    // Here the value counts: "--scale 1" with an .svg passes, "--scale 2" does not.
    if (o.scale != 1 && o.format != PictureFormat::Png) {
        return Tr(
            QT_TRANSLATE_NOOP("RenderOptions", "--scale gilt nur für PNG: SVG und PDF sind in jeder Größe scharf"));
    }
    return {};
}

} // namespace

// Only the settings, ring, drive, frequency and ringFree shape the experiment; convention,
// ringField and time stay out of it.
induktar::ExperimentSettings ExperimentOf(const RenderOptions& options)
{
    return induktar::ExperimentFrom(options.settings, options.ring, options.drive, options.frequency, options.ringFree);
}

RenderRequest ParseRenderArguments(const QStringList& arguments)
{
    const RenderGrammar g;
    std::vector<std::string> words;
    // mid(1) drops the program's name.
    for (const QString& argument : arguments.mid(1)) {
        words.push_back(argument.toStdString());
    }
    const ParsedSettings parsed = g.grammar.ParseCommandLine(words);
    // Refusals of the grammar, of which only the first is shown, win over --help; --help in turn
    // wins over --version and over bad values of the renderer's own options, which ReadOwn checks
    // only later.
    if (!parsed.refused.empty()) {
        return Failure(Text(induktar::CommandLineMessage(parsed.refused.front(), g.texts)));
    }
    if (Given(parsed.own, {"help", "h"})) {
        return {RenderRequest::Kind::Help, {}, HelpText(g)};
    }
    if (Given(parsed.own, {"version", "v"})) {
        return {RenderRequest::Kind::Version, {}, QString("induktar-render %1").arg(INDUKTAR_VERSION)};
    }
    RenderRequest request;
    request.options.settings = parsed.settings.scene;
    // When the settings name no convention, the ElectronFlow default stays.
    request.options.convention = parsed.settings.convention.value_or(request.options.convention);
    request.options.ring = parsed.settings.ring;
    request.options.drive = parsed.settings.drive;
    request.options.frequency = parsed.settings.frequency;
    request.options.ringFree = parsed.settings.ringFree;
    request.options.ringField = parsed.settings.ringField;
    request.options.time = parsed.settings.time;
    // Own options are read after the settings are copied, so Inconsistency sees both.
    if (const QString error = ReadOwn(parsed.own, g, request); !error.isEmpty()) {
        return Failure(error);
    }
    // Checked after ReadOwn, so a bad value of another option is reported before the missing
    // output.
    if (!Given(parsed.own, {"output"})) {
        return Failure(SeeHelp(Tr(QT_TRANSLATE_NOOP("RenderOptions", "--output %1 fehlt")).arg(Text(g.file))));
    }
    if (const QString inconsistency = Inconsistency(request, parsed.own); !inconsistency.isEmpty()) {
        return Failure(inconsistency);
    }
    return request;
}
