// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window as it opens: every control in its place with its caption, font,
// colours, stacking and keyboard order.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "window/DrawingArea.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"

#include "translations/Translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {

// Returns the text of a label or any abstract button, and an empty string for every other widget.
// captions() compares this text exactly, so leading or trailing spaces in a caption count.
QString CaptionOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

// The room a caption takes in its control: the text, plus the indicator and
// its spacing for radio buttons and check boxes, plus the margins for buttons.
int WidthNeeded(QWidget* control)
{
    // Metrics come from the control's own font, so the bold weight and pixel size set on each
    // control change the width needed.
    const QFontMetrics metrics(control->font());
    const int text = metrics.horizontalAdvance(CaptionOf(control));
    QStyle* style = control->style();
    // Radio buttons and check boxes are separate classes, so at most one of these casts succeeds.
    // A push button's margin counts twice, once for each side.
    if (qobject_cast<QRadioButton*>(control) != nullptr) {
        return text + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    }
    if (qobject_cast<QCheckBox*>(control) != nullptr) {
        return text + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control);
    }
    if (qobject_cast<QPushButton*>(control) != nullptr) {
        return text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
    }
    // Labels and any other widget need only the advance of their text.
    return text;
}

// Keeps the order of the list, so comparing names also compares the order of the widgets.
QStringList NamesOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (const QWidget* w : widgets) {
        names << w->objectName();
    }
    return names;
}

} // namespace

// Every test slot builds its own window, so clicks in one slot never reach the next. Only the
// installed language carries over, and cleanup resets it.
class FormLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Every test but those that say otherwise sees the German window.
    void cleanup() { InstallTranslations("de"); }

    // Checks the window as constructed, before it is shown: title, geometry, background colour,
    // selections, hidden parts, slider, core position and an empty line layer.
    void startState()
    {
        TForm1 form;
        QCOMPARE(form.windowTitle(), QString("Induktar von Varnoll"));
        QCOMPARE(form.geometry(), QRect(195, 333, 1111, 1052));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(78, 78, 78));

        // Exactly these four buttons start checked. The loop also demands that every other
        // abstract button in this window starts unchecked, push buttons and check boxes included.
        // Buttons whose top-level window is another window are skipped.
        const QList<QAbstractButton*> selected{form.RadioButton3, form.RadioButton1, form.RadioButton6,
                                               form.RadioButton5};
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
            if (button->window() == &form) {
                QVERIFY2(button->isChecked() == selected.contains(button), qPrintable(button->objectName()));
            }
        }
        QCOMPARE(form.Label1->text(), QString("N"));
        QCOMPARE(form.Label2->text(), QString("S"));
        for (QWidget* marker : {form.Image2, form.Image3, form.Image4, form.Image5}) {
            QVERIFY(marker->isHidden());
        }
        QVERIFY(!form.Panel8->isHidden());
        QVERIFY(form.Panel7->isHidden());
        QVERIFY(form.Panel9->isHidden());
        QVERIFY(!form.Image1->isHidden());
        QVERIFY(form.Image6->isHidden());
        // Slider value 40 and core position x 418 belong together; geometry_data places the
        // electromagnet's parts for the same position.
        QCOMPARE(form.ScrollBar1->value(), 40);
        QCOMPARE(form.Shape1->x(), 418);
        // The picture buffer has the drawing area's size, 780 by 640, the same as PaintBox1's
        // bounds in geometry_data.
        QCOMPARE(FormProbe(form).PictureBuffer().size(), QSize(780, 640));
        QCOMPARE(LinePixels(form.PaintBox1->Layer()), 0L);
        QVERIFY(!form.RunActive());
    }

    // The slider moves in single steps from 0 to 100.
    void slider()
    {
        TForm1 form;
        QCOMPARE(form.ScrollBar1->minimum(), 0);
        QCOMPARE(form.ScrollBar1->maximum(), 100);
        QCOMPARE(form.ScrollBar1->singleStep(), 1);
        QCOMPARE(form.ScrollBar1->orientation(), Qt::Horizontal);
    }

    // Each row's tag is a control's object name, which geometry() uses to find the control, and
    // its bounds are in the parent's coordinates. Several controls share one place, such as Panel8
    // and Panel7, Image2 and Image5, or Shape2 and Shape3.
    void geometry_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        // The electromagnet's parts stand where slider position 40 puts them.
        const struct {
            const char* name;
            const char* parent;
            QRect bounds;
        } rows[] = {
            {"Image6", "Form1", {8, 8, 780, 640}},         {"Image1", "Form1", {8, 8, 780, 640}},
            {"Shape4", "Form1", {243, 323, 31, 10}},       {"Shape1", "Form1", {418, 276, 383, 104}},
            {"Label1", "Form1", {448, 312, 26, 37}},       {"Label2", "Form1", {752, 312, 23, 37}},
            {"Label3", "Form1", {448, 360, 87, 16}},       {"Shape3", "Form1", {552, 256, 129, 144}},
            {"Shape2", "Form1", {552, 256, 129, 144}},     {"Image2", "Form1", {244, 121, 29, 14}},
            {"Image3", "Form1", {244, 522, 29, 14}},       {"Image4", "Form1", {244, 522, 29, 14}},
            {"Image5", "Form1", {244, 121, 29, 14}},       {"PaintBox1", "Form1", {8, 8, 780, 640}},
            {"Panel4", "Form1", {792, 8, 225, 121}},       {"Label4", "Panel4", {16, 8, 132, 16}},
            {"RadioButton3", "Panel4", {96, 40, 121, 17}}, {"RadioButton8", "Panel4", {24, 40, 57, 17}},
            {"Panel6", "Panel4", {0, 72, 225, 49}},        {"CheckBox1", "Panel6", {24, 16, 137, 17}},
            {"Panel5", "Form1", {8, 652, 1009, 65}},       {"Label8", "Panel5", {136, 24, 207, 16}},
            {"Button2", "Panel5", {904, 16, 73, 25}},      {"Button6", "Panel5", {816, 16, 73, 25}},
            {"ScrollBar1", "Panel5", {368, 24, 321, 17}},  {"Button8", "Panel5", {16, 16, 105, 25}},
            {"Panel8", "Form1", {792, 132, 225, 201}},     {"Panel7", "Form1", {792, 132, 225, 201}},
            {"Label7", "Panel7", {56, 8, 101, 16}},        {"RadioButton1", "Panel7", {24, 32, 113, 17}},
            {"RadioButton2", "Panel7", {24, 56, 113, 17}}, {"CheckBox2", "Panel7", {24, 80, 161, 17}},
            {"Panel3", "Panel7", {0, 112, 225, 89}},       {"Label6", "Panel3", {24, 16, 165, 32}},
            {"RadioButton6", "Panel3", {32, 56, 57, 17}},  {"RadioButton7", "Panel3", {96, 56, 65, 17}},
            {"Panel2", "Form1", {792, 336, 225, 313}},     {"Label5", "Panel2", {56, 8, 95, 16}},
            {"Button1", "Panel2", {40, 160, 145, 25}},     {"Button3", "Panel2", {40, 232, 145, 25}},
            {"Button4", "Panel2", {40, 196, 145, 25}},     {"RadioButton4", "Panel2", {40, 40, 113, 17}},
            {"RadioButton5", "Panel2", {40, 64, 113, 17}}, {"RadioButton9", "Panel2", {40, 88, 113, 17}},
            {"CheckBox3", "Panel2", {40, 120, 169, 17}},   {"CheckBox4", "Panel2", {40, 140, 169, 17}},
            {"Button7", "Panel2", {40, 268, 145, 25}},     {"Panel9", "Form1", {8, 8, 780, 709}},
            {"Image7", "Panel9", {40, 32, 699, 550}},      {"Button5", "Panel9", {312, 624, 161, 41}},
        };
        // Panel9 reaches from y 8 down to 8 plus 709, which is 717. That is Panel5's bottom edge,
        // 652 plus 65, so Panel9 covers the drawing area and the left part of the bottom panel.
        for (const auto& row : rows) {
            QTest::newRow(row.name) << QString(row.parent) << row.bounds;
        }
    }

    void geometry()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        TForm1 form;
        // The data tag doubles as the object name, so a row whose tag names no control fails at
        // the next check.
        QWidget* control = Control(form, QTest::currentDataTag());
        QVERIFY(control != nullptr);
        // Bounds only mean something relative to the parent, so the parent's name is checked
        // first.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->geometry(), bounds);
    }

    // Every caption in both languages, each of which must fit its control.
    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("pixels");
        // Every caption is 13 pixels high except the pole letters N and S, which are 32. Each row
        // yields two test rows tagged with language and name, such as de Label1 and en Label1.
        const struct {
            const char* name;
            const char* german;
            const char* english;
            bool bold;
            int pixels;
        } rows[] = {
            {"Label1", "N", "N", true, 32},
            {"Label2", "S", "S", true, 32},
            {"Label3", "Elektromagnet", "Electromagnet", false, 13},
            {"Label4", "Start der Feldlinien", "Field lines start at", true, 13},
            {"RadioButton3", "Elektromagnet", "Electromagnet", true, 13},
            {"RadioButton8", "Ring ", "Ring", true, 13},
            {"CheckBox1", "Felder addieren", "Add the fields", true, 13},
            {"Label8", "Elektromagneten verschieben", "Move the electromagnet", true, 13},
            {"Button2", "Ende", "Quit", true, 13},
            {"Button6", "Info", "Info", true, 13},
            {"Button8", "Zeitverlauf …", "Time course …", true, 13},
            {"Label7", "Elektromagnet", "Electromagnet", true, 13},
            {"RadioButton1", "einschalten", "switch on", true, 13},
            {"RadioButton2", "ausschalten", "switch off", true, 13},
            {"CheckBox2", " umpolen", "reverse polarity", true, 13},
            {"RadioButton6", "groß", "large", false, 13},
            {"RadioButton7", "klein", "small", false, 13},
            {"Label5", "Feldlinienbild", "Field line picture", true, 13},
            {"Button1", "Zeichnen", "Draw", true, 13},
            {"Button3", "Löschen", "Clear", true, 13},
            {"Button4", "Abbrechen", "Cancel", true, 13},
            {"RadioButton4", "einfarbig", "one colour", false, 13},
            {"RadioButton5", "Graustufen", "grey levels", false, 13},
            {"RadioButton9", "zweifarbig", "two colours", false, 13},
            {"CheckBox3", "schwarzer Hintergrund", "black background", false, 13},
            {"CheckBox4", "Linien mitführen", "Lines follow", false, 13},
            {"Button7", "Zwischenablage", "Copy", true, 13},
            {"Button5", "zum Programm", "Back", true, 13},
        };
        for (const auto& row : rows) {
            QTest::addRow("de %s", row.name) << "de" << QString::fromUtf8(row.german) << row.bold << row.pixels;
            QTest::addRow("en %s", row.name) << "en" << QString::fromUtf8(row.english) << row.bold << row.pixels;
        }
    }

    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        QFETCH(int, pixels);
        InstallTranslations(language);
        TForm1 form;
        // section(' ', 1) takes the text after the first space, so the tag de RadioButton3 becomes
        // RadioButton3.
        QWidget* control = Control(form, QString(QTest::currentDataTag()).section(' ', 1));
        QVERIFY(control != nullptr);
        QCOMPARE(CaptionOf(control), caption);
        // QFontInfo describes the font actually matched, so a family that is not available fails
        // here even though the control asks for it.
        const QFontInfo font(control->font());
        QCOMPARE(font.family(), QString("Liberation Sans"));
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.pixelSize(), pixels);
        // White captions on the dark panels; buttons keep their dark text on the light face.
        const bool button = qobject_cast<QPushButton*>(control) != nullptr;
        const QColor text = control->palette().color(button ? QPalette::ButtonText : QPalette::WindowText);
        // Non-buttons must be white; for buttons, the comparison requires text of any colour
        // except white.
        QCOMPARE(text == QColor(Qt::white), !button);
        // Each caption must fit inside its control, and each control inside its parent, so no
        // caption is clipped at either level.
        QVERIFY2(WidthNeeded(control) <= control->width(),
                 qPrintable(QString("needs %1 of %2").arg(WidthNeeded(control)).arg(control->width())));
        QVERIFY(QFontMetrics(control->font()).height() <= control->height());
        QVERIFY(control->parentWidget()->rect().contains(control->geometry()));
    }

    // A label widens for a longer translation; the German window keeps the
    // stored widths (geometry), and the controls beside it stay clear.
    void labelsWidenForTheirCaptions()
    {
        InstallTranslations("en");
        const TForm1 form;
        // In English, Label5 is exactly as wide as its caption's advance and starts where the
        // German geometry puts it. The German geometry row keeps the stored width of 95.
        QCOMPARE(form.Label5->geometry(),
                 QRect(56, 8, QFontMetrics(form.Label5->font()).horizontalAdvance("Field line picture"), 16));
        QVERIFY(form.Label5->width() > 95);
        QVERIFY(!form.Label5->geometry().intersects(form.RadioButton4->geometry()));
    }

    void wrappedCaptionFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        // Captions are compared exactly, so the German text keeps its double space after dB/dt and
        // its trailing space.
        QTest::newRow("de") << "de" << QString::fromUtf8("Magnetfeldänderung dB/dt  beim Ein- und Ausschalten ");
        QTest::newRow("en") << "en"
                            << "Change of the field dB/dt when switching on and off";
    }

    void wrappedCaptionFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        InstallTranslations(language);
        TForm1 form;
        QCOMPARE(form.Label6->text(), caption);
        QVERIFY(form.Label6->wordWrap());
        QVERIFY(!form.Label6->font().bold());
        // Measuring with the label's own width and a height of 1000 lets the text wrap only at the
        // width. The wrapped block must then fit Label6's 165 by 32 pixels from geometry_data.
        const QRect needed =
            QFontMetrics(form.Label6->font())
                .boundingRect(QRect(0, 0, form.Label6->width(), 1000), Qt::TextWordWrap, form.Label6->text());
        QVERIFY2(needed.width() <= form.Label6->width() && needed.height() <= form.Label6->height(),
                 qPrintable(QString("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    }

    // The window title follows the installed language.
    void title_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("de") << "de"
                            << "Induktar von Varnoll";
        QTest::newRow("en") << "en"
                            << "Induktar by Varnoll";
    }

    void title()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        InstallTranslations(language);
        const TForm1 form;
        QCOMPARE(form.windowTitle(), title);
    }

    // Later controls of a parent lie above earlier ones; the panels lie above
    // the scene, and the info panel above everything.
    void stackingOrder()
    {
        TForm1 form;
        // QObject::children() lists a widget's children from bottom to top in stacking order,
        // because raise and lower reorder that list. The collected names therefore show the
        // stacking from the scene upward.
        QList<QWidget*> windowChildren;
        for (QObject* child : form.children()) {
            // Child top-level windows are left out, since they are not stacked inside this window.
            if (child->isWidgetType() && !qobject_cast<QWidget*>(child)->isWindow()) {
                windowChildren << qobject_cast<QWidget*>(child);
            }
        }
        const QStringList expected{"Image6", "Image1", "Shape4", "Shape1", "Label1", "Label2", "Label3",
                                   "Shape3", "Shape2", "Image2", "Image3", "Image4", "Image5", "PaintBox1",
                                   "Panel4", "Panel5", "Panel8", "Panel7", "Panel2", "Panel9"};
        QCOMPARE(NamesOf(windowChildren), expected);

        // childAt only finds visible children, so the window is shown and exposed first.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // At 300,200 no panel covers the drawing area, and PaintBox1 lies above the images and
        // shapes that share its place.
        QCOMPARE(form.childAt(300, 200), form.PaintBox1);
        form.Panel9->show();
        // Once shown, Panel9 covers that point with Image7. Image7 spans 48,40 to 746,589 in
        // window coordinates, which is 40,32 beyond Panel9's origin at 8,8.
        QCOMPARE(form.childAt(300, 200)->objectName(), QString("Image7"));
        // At 100,690, Panel9 still covers the left part of Panel5, but no child of Panel9 lies
        // there, so childAt returns the panel itself.
        QCOMPARE(form.childAt(100, 690), form.Panel9);
        // At 830,680, right of Panel9's edge at x 788, Panel5 shows again. Button6 spans 824,668
        // to 896,692 once Panel5's origin at 8,652 is added.
        QCOMPARE(form.childAt(830, 680)->objectName(), QString("Button6"));
    }

    // Walks the focus chain once round, from Button1 back to Button1, keeping widgets in this
    // window that take focus by Tab. Visibility is not checked, so controls on the hidden Panel7
    // and Panel9 count too.
    void tabOrder()
    {
        TForm1 form;
        QStringList order;
        QWidget* w = form.Button1;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->window() == &form) {
                order << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != form.Button1);
        const QStringList expected{
            "Button1",      "Button3",      "Button4",    "RadioButton4", "RadioButton5", "RadioButton9",
            "CheckBox3",    "CheckBox4",    "Button7",    "RadioButton3", "RadioButton8", "CheckBox1",
            "Button2",      "Button6",      "ScrollBar1", "Button8",      "RadioButton1", "RadioButton2",
            "RadioButton6", "RadioButton7", "CheckBox2",  "Button5",
        };
        QCOMPARE(order.join(" "), expected.join(" "));
    }

    // Each row names one exclusive group of radio buttons.
    void radioGroups_data()
    {
        QTest::addColumn<QStringList>("group");
        QTest::newRow("start set") << QStringList{"RadioButton3", "RadioButton8"};
        QTest::newRow("switching") << QStringList{"RadioButton1", "RadioButton2"};
        QTest::newRow("dB/dt") << QStringList{"RadioButton6", "RadioButton7"};
        QTest::newRow("colouring") << QStringList{"RadioButton4", "RadioButton5", "RadioButton9"};
    }

    void radioGroups()
    {
        QFETCH(QStringList, group);
        auto form = ShownForm();
        QVERIFY(form);
        form->CheckBox1->click(); // shows the switching buttons
        // Records every radio button outside the group first, to prove that clicks inside the
        // group leave them alone.
        QMap<QString, bool> others;
        for (auto* radio : form->findChildren<QRadioButton*>()) {
            if (!group.contains(radio->objectName())) {
                others[radio->objectName()] = radio->isChecked();
            }
        }
        // Clicking each member in turn must leave that member alone checked within the group,
        // including the one that starts checked.
        for (const QString& clicked : group) {
            UserClick(Control(*form, clicked));
            for (const QString& member : group) {
                QVERIFY2(qobject_cast<QRadioButton*>(Control(*form, member))->isChecked() == (member == clicked),
                         qPrintable(clicked + " clicked, " + member));
            }
            for (auto it = others.cbegin(); it != others.cend(); ++it) {
                QCOMPARE(qobject_cast<QRadioButton*>(Control(*form, it.key()))->isChecked(), it.value());
            }
        }
    }

    // Colours where the layout fixes them, read from the window as drawn.
    void look_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QRgb>("colour");
        // Points are in window coordinates. 1060,800 lies right of the panels, which end before x
        // 1017, and below Panel5's bottom at 717. Column 417 is one left of the core's x of 418,
        // and 792 and 1016 are Panel4's first and last columns.
        QTest::newRow("window") << QPoint(1060, 800) << QRgb(0x4E4E4E);
        QTest::newRow("left of the core: scene") << QPoint(417, 300) << QRgb(0xFFFFFF);
        QTest::newRow("core outline at column 418") << QPoint(418, 300) << QRgb(0x000000);
        QTest::newRow("core top outline") << QPoint(500, 276) << QRgb(0x000000);
        QTest::newRow("core fill") << QPoint(430, 300) << QRgb(0x808080);
        QTest::newRow("pole label background") << QPoint(449, 313) << QRgb(0x4E4E4E);
        QTest::newRow("coil outline") << QPoint(552, 300) << QRgb(0x000000);
        // 552 is the coil's left column, and 399 is its last row: 256 plus 144 minus 1.
        QTest::newRow("coil bottom outline") << QPoint(600, 399) << QRgb(0x000000);
        QTest::newRow("ring cap fill") << QPoint(250, 125) << QRgb(0xB8B8B8);
        QTest::newRow("panel") << QPoint(900, 100) << QRgb(0x404040);
        QTest::newRow("panel bevel, light edge") << QPoint(792, 50) << QRgb(0xFFFFFF);
        QTest::newRow("panel bevel, shadow edge") << QPoint(1016, 50) << QRgb(0xA0A0A0);
        // 900,250 lies in the place that Panel8 and Panel7 share, where Panel8 shows at the start.
        QTest::newRow("empty panel in place of the switching panel") << QPoint(900, 250) << QRgb(0x404040);
    }

    void look()
    {
        QFETCH(QPoint, where);
        QFETCH(QRgb, colour);
        auto form = ShownForm();
        QVERIFY(form);
        // Comparing hexadecimal strings makes a failure print both colours readably.
        QCOMPARE(QString::number(WindowPixel(*form, where.x(), where.y()), 16), QString::number(colour, 16));
    }

    // The coil's windings are black lines with the silver coil between them.
    void coilHatching()
    {
        auto form = ShownForm();
        QVERIFY(form);
        const QImage row = form->grab(QRect(553, 320, 127, 1)).toImage();
        QSet<QRgb> colours;
        for (int x = 0; x < row.width(); ++x) {
            colours.insert(row.pixel(x, 0) & 0xFFFFFF);
        }
        QCOMPARE(colours, (QSet<QRgb>{0x000000, 0xC0C0C0}));
    }

    // Passes once any pixel in Label1's area is pure white. The label's background is the window
    // grey 0x4E4E4E, as look_data expects.
    void poleLabelsAreWhite()
    {
        auto form = ShownForm();
        QVERIFY(form);
        const QImage label = form->grab(form->Label1->geometry()).toImage();
        bool white = false;
        for (int y = 0; y < label.height(); ++y) {
            for (int x = 0; x < label.width(); ++x) {
                white = white || (label.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
            }
        }
        QVERIFY(white);
    }
};

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
