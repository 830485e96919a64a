// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/StartUp.h"

#include "behaviour/SettingsGrammar.h"
#include "translations/CoreText.h"
#include "translations/Translations.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool PlatformChosenOnCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}

// Qt finds its screen through a platform named outright or an X11 or Wayland
// display; with none of them it can only abort.
bool ScreenNamed(int argc, char* argv[])
{
    return PlatformChosenOnCommandLine(argc, argv) || !Environment("QT_QPA_PLATFORM").empty() ||
           !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

// The setting that named the screen, as the message quotes it.
std::string ScreenSetting(int argc, char* argv[])
{
    if (PlatformChosenOnCommandLine(argc, argv)) {
        return "-platform";
    }
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const std::string value = Environment(name); !value.empty()) {
            return std::string(name) + "=" + value;
        }
    }
    return "";
}

// Ends the program before it has a window. Qt may be half set up, and its
// clean-up would only add messages of its own to the one line.
[[noreturn]] void ExitWithoutScreen(const QString& reason, const QTranslator* texts)
{
    const QString line =
        Translated(texts, "StartUp", QT_TRANSLATE_NOOP("StartUp", "%1 – bitte auf dem Desktop starten.")).arg(reason);
    std::fprintf(stderr, "induktar: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// A message that Qt sent while the application was being set up.
struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

// Holds back Qt's messages while the application connects to the screen. If
// the connection fails, Qt's warnings and its fatal message become one line
// that a teacher can act on; if it succeeds, the held messages are printed as
// Qt would have printed them.
class ScreenConnectionGuard {
public:
    ScreenConnectionGuard(std::string screen, const QTranslator* texts) : screen_(std::move(screen)), texts_(texts)
    {
        active_ = this;
        previous_ = qInstallMessageHandler(&ScreenConnectionGuard::Handle);
    }

    ScreenConnectionGuard(const ScreenConnectionGuard&) = delete;
    ScreenConnectionGuard& operator=(const ScreenConnectionGuard&) = delete;

    ~ScreenConnectionGuard()
    {
        qInstallMessageHandler(previous_);
        std::vector<HeldMessage> held;
        {
            const std::lock_guard lock(mutex_);
            held.swap(held_);
            active_ = nullptr;
        }
        for (const HeldMessage& message : held) {
            const QMessageLogContext context(Pointer(message.file), message.line, Pointer(message.function),
                                             Pointer(message.category));
            previous_(message.type, context, message.text);
        }
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const std::lock_guard lock(mutex_);
        if (active_ == nullptr) {
            return;
        }
        // The only fatal error while QApplication is being constructed is a
        // platform that cannot be started: no screen to connect to.
        if (type == QtFatalMsg) {
            const char* reason = QT_TRANSLATE_NOOP("StartUp", "kein Bildschirm erreichbar (%1)");
            ExitWithoutScreen(
                Translated(active_->texts_, "StartUp", reason).arg(QString::fromStdString(active_->screen_)),
                active_->texts_);
        }
        active_->held_.push_back(
            {type, Text(context.file), context.line, Text(context.function), Text(context.category), text});
    }

    // Qt's formatting tells a missing category from an empty one.
    static std::optional<std::string> Text(const char* text)
    {
        return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
    }
    static const char* Pointer(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

    static inline std::mutex mutex_;
    static inline ScreenConnectionGuard* active_ = nullptr;
    std::string screen_;
    const QTranslator* texts_;
    QtMessageHandler previous_ = nullptr;
    std::vector<HeldMessage> held_;
};

// One option of the help: its names, the value it takes, and what it does
// (its context and German text, for the translator).
struct HelpOption {
    QString names;
    QString value;
    const char* context;
    const char* text;
};

constexpr const char* Own = "StartUp";

// The settings as the one grammar lists them, the renderer's words and the
// page's, then the window's own options.
std::vector<HelpOption> HelpOptions()
{
    std::vector<HelpOption> options;
    const induktar::SettingsGrammar grammar({{"help", ""}, {"h", ""}, {"version", ""}, {"v", ""}});
    for (const induktar::SettingOptionHelp& option : grammar.Help()) {
        options.push_back({"--" + CoreText(option.name), QString::fromStdString(option.valueName),
                           induktar::SettingsContext.data(), option.description.data()});
    }
    options.push_back({"-h, --help", {}, Own, QT_TRANSLATE_NOOP("StartUp", "Diese Hilfe zeigen.")});
    options.push_back({"-v, --version", {}, Own, QT_TRANSLATE_NOOP("StartUp", "Die Version zeigen.")});
    return options;
}

constexpr int HelpWidth = 79;
constexpr int HelpIndent = 2;

QString OptionColumn(const HelpOption& option)
{
    return option.names + (option.value.isEmpty() ? QString() : " <" + option.value + ">");
}

// The words of `text` in lines that fit beside the option column.
QStringList Wrapped(const QString& text, int width)
{
    QStringList lines{QString()};
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        QString& line = lines.last();
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << word;
        } else {
            line += (line.isEmpty() ? "" : " ") + word;
        }
    }
    return lines;
}

// The help, laid out as Qt's command-line parser lays out the renderer's.
QString HelpText(const QTranslator* texts)
{
    const std::vector<HelpOption> options = HelpOptions();
    int column = 0;
    for (const HelpOption& option : options) {
        column = std::max(column, static_cast<int>(OptionColumn(option).size()));
    }
    const int textColumn = HelpIndent + column + 2;
    const QString description = Translated(
        texts, Own,
        QT_TRANSLATE_NOOP("StartUp", "Zeigt die Feldlinien des Ringversuchs zur Lenzschen Regel und seinen zeitlichen "
                                     "Verlauf."));
    QString help = Translated(texts, Own, QT_TRANSLATE_NOOP("StartUp", "Aufruf: induktar [Optionen]")) + "\n" +
                   Wrapped(description, HelpWidth).join(u'\n') + "\n\n" +
                   Translated(texts, Own, QT_TRANSLATE_NOOP("StartUp", "Optionen:")) + "\n";
    for (const HelpOption& option : options) {
        const QStringList lines = Wrapped(Translated(texts, option.context, option.text), HelpWidth - textColumn);
        help += QString(HelpIndent, u' ') + OptionColumn(option).leftJustified(column + 2) + lines.first() + "\n";
        for (qsizetype i = 1; i < lines.size(); ++i) {
            help += QString(textColumn, u' ') + lines[i] + "\n";
        }
    }
    return help;
}

bool Asked(int argc, char* argv[], std::initializer_list<std::string_view> names)
{
    for (int i = 1; i < argc; ++i) {
        if (std::find(names.begin(), names.end(), std::string_view(argv[i])) != names.end()) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void PrintAndExit(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    std::exit(0);
}

} // namespace

void AnswerHelpOrVersion(int argc, char* argv[], const QTranslator* texts)
{
    if (Asked(argc, argv, {"-h", "--help"})) {
        PrintAndExit(HelpText(texts));
    }
    if (Asked(argc, argv, {"-v", "--version"})) {
        PrintAndExit(QStringLiteral("induktar %1\n").arg(INDUKTAR_VERSION));
    }
}

QString LanguageFromCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const std::optional<QString> requested = LanguageArgument(arguments);
    QString language = ProgramLanguage(requested);
    if (language.isEmpty()) {
        // Said in the system's language, since the requested one is not to be had.
        const auto texts = ProgramTranslator(ProgramLanguage());
        std::fprintf(stderr, "induktar: %s\n",
                     UnknownLanguageMessage(*requested, texts.get()).toLocal8Bit().constData());
        std::exit(2);
    }
    return language;
}

std::unique_ptr<QApplication> ConnectToScreen(int& argc, char* argv[], const QTranslator* texts)
{
    if (!ScreenNamed(argc, argv)) {
        ExitWithoutScreen(
            Translated(texts, "StartUp",
                       QT_TRANSLATE_NOOP("StartUp", "kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)")),
            texts);
    }
    const ScreenConnectionGuard guard(ScreenSetting(argc, argv), texts);
    return std::make_unique<QApplication>(argc, argv);
}

QRect KeptOnScreen(const QRect& bounds, const QRect& available)
{
    QRect kept = bounds;
    kept.setSize(bounds.size().boundedTo(available.size()));
    kept.moveLeft(std::clamp(kept.left(), available.left(), available.right() - kept.width() + 1));
    kept.moveTop(std::clamp(kept.top(), available.top(), available.bottom() - kept.height() + 1));
    return kept;
}

void KeepOnScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen()) {
        window.setGeometry(KeptOnScreen(window.geometry(), screen->availableGeometry()));
    }
}
