// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/LessonArguments.h"

#include "behaviour/SettingsGrammar.h"
#include "layout/WindowLayout.h"
#include "window/Unit1.h"

#include <QAbstractButton>
#include <QAbstractSlider>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using induktar::ControlKind;
using induktar::ControlLayout;

namespace {

// Qt's own options: those with a value, with one dash or two, then the
// switches, with one dash only, since --reverse is a setting.
constexpr std::array<std::string_view, 12> QtValued{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry"};
constexpr std::array<std::string_view, 5> QtSwitches{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

bool Among(std::string_view name, std::span<const std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How many words from argv[i] on are one option of Qt's: 0 for none.
int QtOptionAt(int i, int argc, char* argv[])
{
    const std::string_view word = argv[i];
    if (!word.starts_with('-')) {
        return 0;
    }
    if (Among(word, QtSwitches)) {
        return 1;
    }
    const std::string_view name = word.substr(word.starts_with("--") ? 2 : 1);
    if (Among(name.substr(0, name.find('=')), QtValued)) {
        return name.find('=') != std::string_view::npos || i + 1 == argc ? 1 : 2;
    }
    return 0;
}

// The words of the settings: the command line without the program's name and Qt's options.
std::vector<std::string> SettingWords(int argc, char* argv[])
{
    std::vector<std::string> words;
    for (int i = 1; i < argc;) {
        const int qt = QtOptionAt(i, argc, argv);
        if (qt == 0) {
            words.emplace_back(argv[i]);
        }
        i += std::max(qt, 1);
    }
    return words;
}

} // namespace

induktar::LessonSettings LessonFromCommandLine(int argc, char* argv[], const QString& language)
{
    const induktar::Translation texts = induktar::TranslationInto(language.toStdString(), induktar::SettingsContext);
    // --help and --version are the start-up's to answer; the settings let them pass.
    const induktar::SettingsGrammar grammar({{"help", ""}, {"h", ""}, {"version", ""}, {"v", ""}}, {}, texts);
    const induktar::ParsedSettings parsed = grammar.ParseCommandLine(SettingWords(argc, argv));
    if (!parsed.refused.empty()) {
        std::fprintf(stderr, "induktar: %s\n", induktar::CommandLineMessage(parsed.refused.front(), texts).c_str());
        std::exit(2);
    }
    return parsed.settings;
}

int KeepQtOptions(int argc, char* argv[])
{
    int kept = std::min(argc, 1);
    for (int i = 1; i < argc;) {
        const int qt = QtOptionAt(i, argc, argv);
        for (int k = 0; k < qt; ++k) {
            argv[kept++] = argv[i + k];
        }
        i += std::max(qt, 1);
    }
    argv[kept] = nullptr;
    return kept;
}

void OpenLesson(TForm1& form, const induktar::LessonSettings& lesson)
{
    for (const auto& [role, value] : induktar::OperationsFor(lesson)) {
        const ControlLayout* control = induktar::ControlFor(role);
        QWidget* widget = form.Control(control->id);
        switch (control->kind) {
        case ControlKind::Button:
            static_cast<QAbstractButton*>(widget)->click();
            break;
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            static_cast<QAbstractButton*>(widget)->setChecked(value != 0);
            break;
        case ControlKind::Slider:
            static_cast<QAbstractSlider*>(widget)->setValue(value);
            break;
        default:
            break;
        }
    }
    if (lesson.convention) {
        form.SetConvention(*lesson.convention);
    }
}
