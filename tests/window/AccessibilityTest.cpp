// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What a screen reader says of the window: every control by its caption, and
// the drawing area by what it shows, in the program's language.
#include "FormTesting.h"

#include "window/DrawingArea.h"
#include "window/PictureWidget.h"

#include "layout/WindowLayout.h"
#include "translations/Translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Gives an empty string when Qt has no accessible interface for the widget, so the comparisons
// that follow fail instead of dereferencing null.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Works like AccessibleName, but reads the Description text, which the drawing area and the info
// page fill with what they show.
QString AccessibleDescription(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Description) : QString();
}

// Reads the text a user sees on a label or on any kind of button: push, radio or check. Other
// widgets, such as scroll bars and the drawing area, give an empty string.
QString ShownCaption(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

// The steps of the description table, each as a user takes it.
const std::map<QString, std::function<void(TForm1&)>>& Steps()
{
    // Built once and keyed by the names that the drawingAreaSaysWhatItShows rows list. "Slider
    // ganz links" sets the value directly, while "Slider einen Schritt" clicks the bar as a user
    // would. A failed QVERIFY inside the "Zeichnen" lambda records the failure when drawing
    // through the event loop does not finish.
    static const std::map<QString, std::function<void(TForm1&)>> steps{
        {"Zeichnen", [](TForm1& form) { QVERIFY(DrawThroughEventLoop(form)); }},
        {"Löschen", [](TForm1& form) { UserClick(form.Button3); }},
        {"Ring", [](TForm1& form) { UserClick(form.RadioButton8); }},
        {"Felder addieren", [](TForm1& form) { UserClick(form.CheckBox1); }},
        {"ausschalten", [](TForm1& form) { UserClick(form.RadioButton2); }},
        {"umpolen", [](TForm1& form) { UserClick(form.CheckBox2); }},
        {"einfarbig", [](TForm1& form) { UserClick(form.RadioButton4); }},
        {"zweifarbig", [](TForm1& form) { UserClick(form.RadioButton9); }},
        {"schwarzer Hintergrund", [](TForm1& form) { UserClick(form.CheckBox3); }},
        {"Slider ganz links", [](TForm1& form) { form.ScrollBar1->setValue(0); }},
        {"Slider einen Schritt", [](TForm1& form) { UserClick(form.ScrollBar1); }},
        {"technische Stromrichtung",
         [](TForm1& form) { form.findChild<QAction*>("ConventionalCurrentAction")->trigger(); }},
    };
    return steps;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function. It puts the German texts back, so a row that installed
    // English does not leave the tests that follow, which expect German, in the wrong language.
    void cleanup() { InstallTranslations("de"); }

    void controlsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("en") << "en";
    }

    // Without the designer's stray blanks, which a screen reader would spell out.
    void controlsAreNamedByTheirCaptions()
    {
        QFETCH(QString, language);
        InstallTranslations(language);
        TForm1 form;
        int named = 0;
        // Only controls whose layout gives a caption are checked here. The slider and the drawing
        // area have none and are covered by controlsWithoutACaption.
        for (const induktar::ControlLayout& layout : induktar::WindowControls()) {
            if (layout.caption.empty()) {
                continue;
            }
            QWidget* control = Control(form, QString::fromUtf8(layout.name.data(), layout.name.size()));
            QVERIFY(control != nullptr);
            const QString caption = ShownCaption(control);
            // A caption made only of blanks would leave a screen reader nothing to say, so it
            // counts as missing.
            QVERIFY(!caption.trimmed().isEmpty());
            // The accessible name must equal the caption with outer blanks dropped and inner runs
            // of blanks collapsed to one.
            QCOMPARE(AccessibleName(control), caption.simplified());
            ++named;
        }
        // Makes sure the loop checked at least one control, so an empty layout list cannot pass
        // unnoticed.
        QVERIFY(named > 0);
    }

    void controlsWithoutACaption_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("de slider") << "de"
                                   << "ScrollBar1"
                                   << "Elektromagneten verschieben";
        QTest::newRow("en slider") << "en"
                                   << "ScrollBar1"
                                   << "Move the electromagnet";
        QTest::newRow("de drawing area") << "de"
                                         << "PaintBox1"
                                         << "Feldlinienbild";
        QTest::newRow("en drawing area") << "en"
                                         << "PaintBox1"
                                         << "Field line picture";
        QTest::newRow("de info page") << "de"
                                      << "Image7"
                                      << "Der Ringversuch zur Lenzschen Regel";
        QTest::newRow("en info page") << "en"
                                      << "Image7"
                                      << "The induction ring and Lenz's rule";
        // The last three rows are captioned controls whose German captions carry extra blanks.
        // Their expected names show the blanks removed.
        QTest::newRow("de stray blank") << "de"
                                        << "RadioButton8"
                                        << "Ring";
        QTest::newRow("de leading blank") << "de"
                                          << "CheckBox2"
                                          << "umpolen";
        QTest::newRow("de double blank") << "de"
                                         << "Label6"
                                         << QString::fromUtf8("Magnetfeldänderung dB/dt beim Ein- und Ausschalten");
    }

    void controlsWithoutACaption()
    {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QFETCH(QString, name);
        InstallTranslations(language);
        TForm1 form;
        // Control finds the widget by the object name in the row.
        QCOMPARE(AccessibleName(Control(form, control)), name);
    }

    // The slider's label hands the keyboard focus on to it (Alt and a letter).
    void sliderIsTheBuddyOfItsLabel()
    {
        TForm1 form;
        // The buddy link is what lets the label's shortcut move focus to the slider.
        QCOMPARE(form.Label8->buddy(), form.ScrollBar1);
    }

    // The info page is a picture of text; a screen reader gets the text itself.
    void infoPageTellsItsText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("excerpt");
        QTest::newRow("de") << "de" << QString::fromUtf8("Linke-Hand-Regel");
        QTest::newRow("en") << "en"
                            << "left-hand rule";
    }

    void infoPageTellsItsText()
    {
        QFETCH(QString, language);
        QFETCH(QString, excerpt);
        InstallTranslations(language);
        TForm1 form;
        // On failure, the message prints the whole description so the missing excerpt can be seen
        // in context.
        QVERIFY2(AccessibleDescription(form.Image7).contains(excerpt), qPrintable(AccessibleDescription(form.Image7)));
    }

    void poleLabelsFollowThePolarity()
    {
        auto form = ShownForm();
        QVERIFY(form);
        // Per the step table, CheckBox1 adds the fields and CheckBox2 reverses the polarity. After
        // one reversal the labels read S and N, and a second click brings back N and S.
        UserClick(form->CheckBox1);
        UserClick(form->CheckBox2);
        QCOMPARE(AccessibleName(form->Label1), QString("S"));
        QCOMPARE(AccessibleName(form->Label2), QString("N"));
        UserClick(form->CheckBox2);
        QCOMPARE(AccessibleName(form->Label1), QString("N"));
        QCOMPARE(AccessibleName(form->Label2), QString("S"));
    }

    void drawingAreaSaysWhatItShows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("description");
        // The scene as it stands at start: magnet at 40 mm, north pole on the left. Most rows
        // share this prefix.
        const QString scene = QString::fromUtf8("Ring und Elektromagnet im Abstand von 40 mm, Nordpol links. ");
        QTest::newRow("start") << "de" << QStringList{} << scene + "Keine Feldlinien gezeichnet.";
        QTest::newRow("the electromagnet's lines")
            << "de" << QStringList{"Zeichnen"}
            << scene + QString::fromUtf8("Feldlinien beim Einschalten: Feld des Elektromagneten, in Graustufen nach "
                                         "der Feldstärke.");
        // Drawing the same set twice must not list it twice in the description.
        QTest::newRow("one set drawn twice counts once")
            << "de" << QStringList{"Zeichnen", "Zeichnen"}
            << scene + QString::fromUtf8("Feldlinien beim Einschalten: Feld des Elektromagneten, in Graustufen nach "
                                         "der Feldstärke.");
        QTest::newRow("both sets in two colours")
            << "de" << QStringList{"zweifarbig", "Zeichnen", "Ring", "Zeichnen"}
            << scene + QString::fromUtf8("Feldlinien beim Einschalten: Feld des Elektromagneten, blau; Feld des "
                                         "Ringstroms, rot. Zeichen am Ring (Elektronenflussrichtung): oben Kreuz, "
                                         "unten Punkt.");
        // Every setting is changed before drawing, so the whole prefix differs: 0 mm, south pole
        // on the left, and a black background.
        QTest::newRow("added, off, reversed, black, at 0, one colour")
            << "de" << QStringList{"Felder addieren",   "ausschalten", "umpolen", "schwarzer Hintergrund",
                                   "Slider ganz links", "einfarbig",   "Zeichnen"}
            << QString::fromUtf8("Ring und Elektromagnet im Abstand von 0 mm, Südpol links. Schwarzer Hintergrund. "
                                 "Feldlinien beim Ausschalten: beide Felder addiert, vom Elektromagneten aus, grau. "
                                 "Zeichen am Ring (Elektronenflussrichtung): oben Kreuz, unten Punkt.");
        QTest::newRow("conventional current after the run")
            << "de" << QStringList{"Ring", "Zeichnen", "technische Stromrichtung"}
            << scene + QString::fromUtf8("Feldlinien beim Einschalten: Feld des Ringstroms, in Graustufen nach der "
                                         "Feldstärke. Zeichen am Ring (technische Stromrichtung): oben Punkt, unten "
                                         "Kreuz.");
        QTest::newRow("cleared") << "de" << QStringList{"Ring", "Zeichnen", "Löschen"}
                                 << scene + "Keine Feldlinien gezeichnet.";
        // One click on the slider moves the magnet from 40 to 41 mm and removes the drawn lines.
        QTest::newRow("the slider clears and moves")
            << "de" << QStringList{"Zeichnen", "Slider einen Schritt"}
            << QString::fromUtf8("Ring und Elektromagnet im Abstand von 41 mm, Nordpol links. Keine Feldlinien "
                                 "gezeichnet.");
        QTest::newRow("in English")
            << "en" << QStringList{"Ring", "Zeichnen"}
            << "Ring and electromagnet 40 mm apart, north pole on the left. Field lines when switching on: field of "
               "the ring current, in grey levels by field strength. Markers on the ring (electron flow): cross on "
               "top, dot at the bottom.";
    }

    void drawingAreaSaysWhatItShows()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, steps);
        QFETCH(QString, description);
        InstallTranslations(language);
        auto form = ShownForm();
        QVERIFY(form);
        // Steps run in the row's order. The QVERIFY2 names any step missing from the table, so a
        // mistyped step fails the row before at() is reached.
        for (const QString& step : steps) {
            QVERIFY2(Steps().contains(step), qPrintable(step));
            Steps().at(step)(*form);
        }
        // Only the description after the last step is compared.
        QCOMPARE(AccessibleDescription(form->PaintBox1), description);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
