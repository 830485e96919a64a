// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window opened with settings on its command line shows them, its
// controls set as a user would have set them.
#include "FormTesting.h"

#include "behaviour/SettingsGrammar.h"
#include "window/DrawingArea.h"
#include "window/LessonArguments.h"
#include "window/Unit2.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

// Registers the type so that QTest data columns and QFETCH can carry the word lists.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Takes the words by value so that the strings outlive the char pointers built from them. The argv
// passed here has no trailing null, and the language is always "de", which is why every expected
// address ends with or contains language=de.
induktar::LessonSettings FromWords(std::vector<std::string> words)
{
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    return LessonFromCommandLine(static_cast<int>(argv.size()), argv.data(), "de");
}

} // namespace

class LessonArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void opensAsTheCommandLineSays_data()
    {
        QTest::addColumn<std::vector<std::string>>("words");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("instant");     // the time slider's step; -1: the time course stays closed
        QTest::addColumn<QString>("address"); // what the window then shows, as the core writes it
        // With only the program name, the slider stays at 40 and the time course stays closed.
        QTest::newRow("defaults") << std::vector<std::string>{"induktar"}
                                  << QStringList{"RadioButton3", "RadioButton1", "RadioButton6", "RadioButton5"} << 40
                                  << -1 << "language=de";
        // The expected address lists the settings in the core's own order rather than the command
        // line's: position comes before language, and time-course moves after it.
        QTest::newRow("lesson")
            << std::vector<std::string>{"induktar",      "--start",    "ring", "--add",  "--colour",
                                        "two",           "--position", "60",   "--ring", "copper",
                                        "--time-course", "--time",     "1.86"}
            << QStringList{"RadioButton8", "CheckBox1", "RadioButton9", "RadioButton11"} << 60 << 62
            << "start=ring&add&colour=two&position=60&language=de&time-course&ring=copper&time=1.86";
        // Both "--switch=off" and "--switch off" spellings are covered here, and position 0 tests
        // the lower end of the slider.
        QTest::newRow("off small black reversed following")
            << std::vector<std::string>{"induktar",  "--switch=off",   "--dbdt",    "small",        "--black",
                                        "--reverse", "--lines-follow", "--current", "conventional", "--position",
                                        "0"}
            << QStringList{"RadioButton2", "RadioButton7", "CheckBox3", "CheckBox2", "CheckBox4"} << 0 << -1
            << "switch=off&dbdt=small&black&reverse&position=0&current=conventional&language=de&lines-follow";
        // Qt's single-dash -reverse must not be read as --reverse: only CheckBox1 is checked, and
        // the address holds just add.
        QTest::newRow("beside Qt's own options")
            << std::vector<std::string>{"induktar", "-platform", "offscreen", "--style=fusion", "-reverse", "--add"}
            << QStringList{"CheckBox1"} << 40 << -1 << "add&language=de";
        // --help and -v must not stop the window from opening with the remaining settings; only
        // --black takes effect.
        QTest::newRow("help and version are the start-up's")
            << std::vector<std::string>{"induktar", "--help", "-v", "--black"} << QStringList{"CheckBox3"} << 40 << -1
            << "black&language=de";
        QTest::newRow("alternating current and the ring free")
            << std::vector<std::string>{"induktar", "--time-course", "--drive", "ac",  "--frequency",
                                        "200",      "--ring-free",   "--time",  "1000"}
            << QStringList{"RadioButton16", "RadioButton18"} << 40 << 500
            << "language=de&time-course&drive=ac&frequency=200&ring-free&time=1000";
        // --time on its own also opens the time course: the companion window is shown and
        // time-course appears in the address.
        QTest::newRow("an instant opens the time course")
            << std::vector<std::string>{"induktar", "--time", "100"} << QStringList{"RadioButton10"} << 40 << 1000
            << "language=de&time-course&time=100";
    }

    // Each row is checked three ways: the named buttons are checked, the slider values match, and
    // the address written from the window's lesson matches. The last comparison requires the scene
    // settings the form reports to equal the lesson's scene.
    void opensAsTheCommandLineSays()
    {
        QFETCH(std::vector<std::string>, words);
        QFETCH(QStringList, checked);
        QFETCH(int, position);
        QFETCH(int, instant);
        QFETCH(QString, address);
        auto form = ShownForm();
        OpenLesson(*form, FromWords(words));
        for (const QString& name : checked) {
            auto* button = form->findChild<QAbstractButton*>(name);
            QVERIFY2(button != nullptr && button->isChecked(), qPrintable(name));
        }
        QCOMPARE(form->ScrollBar1->value(), position);
        // The companion window is visible exactly when the row gives an instant of 0 or more.
        QCOMPARE(form->Companion().isVisible(), instant >= 0);
        if (instant >= 0) {
            QCOMPARE(form->Companion().ScrollBar2->value(), instant);
        }
        const induktar::LessonSettings shown = form->Lesson();
        QCOMPARE(QString::fromStdString(induktar::SettingsGrammar().AddressOf(shown)), address);
        QCOMPARE(form->CurrentSettings(), shown.scene);
    }

    // The drawing area's menu copies the page's address and the command line.
    void theMenuCopiesTheLinkAndTheCommandLine()
    {
        auto form = ShownForm();
        OpenLesson(*form, FromWords({"induktar", "--start", "ring", "--position", "60", "--time-course"}));
        auto* action = form->findChild<QAction*>("CopyLinkAction");
        QVERIFY(action != nullptr);
        QVERIFY(form->PaintBox1->actions().contains(action));
        QCOMPARE(action->text(), QString("Link zu dieser Einstellung kopieren"));
        // The clipboard receives two lines: the page address after "induktar.html#", then a
        // command line with the same options in the same order. Neither line contains the
        // language.
        action->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("induktar.html#start=ring&position=60&time-course\n"
                                                               "induktar --start ring --position 60 --time-course"));
    }

    // Qt sees its own options alone: it would take --reverse for its -reverse.
    void qtGetsItsOwnOptionsOnly_data()
    {
        QTest::addColumn<std::vector<std::string>>("words");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("settings only") << std::vector<std::string>{"induktar", "--reverse", "--position", "60"}
                                       << QStringList{"induktar"};
        QTest::newRow("mixed") << std::vector<std::string>{"induktar",       "-platform", "offscreen", "--add",
                                                           "--style=fusion", "-reverse",  "--time",    "2"}
                               << QStringList{"induktar", "-platform", "offscreen", "--style=fusion", "-reverse"};
    }

    // argv ends with a null pointer, as a real one does. KeepQtOptions compacts the kept words to
    // the front of the array and returns their count. For the "mixed" row, 8 words become 5, and
    // argv[5] must then be null, so the terminator moves down along with the kept words.
    void qtGetsItsOwnOptionsOnly()
    {
        QFETCH(std::vector<std::string>, words);
        QFETCH(QStringList, kept);
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        const int argc = KeepQtOptions(static_cast<int>(words.size()), argv.data());
        QStringList left;
        for (int i = 0; i < argc; ++i) {
            left << argv[i];
        }
        QCOMPARE(left, kept);
        QCOMPARE(argv[argc], nullptr);
    }
};

// QTEST_MAIN supplies main() and the application object. The .moc include is needed because the
// QObject class is declared in this .cpp file.
QTEST_MAIN(LessonArgumentsTest)
#include "LessonArgumentsTest.moc"
