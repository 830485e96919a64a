// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Thousands of random user actions on the real window, with drawing runs in
// flight between them. After every action the window must be in a state its
// controls allow, and the action must have done what its control does and
// nothing else. INDUKTAR_STRESS_SEED repeats the actions of a failed run.
#include "FormTesting.h"
#include "window/FormProbe.h"

#include "window/DrawingArea.h"
#include "window/DrawingRun.h"
#include "window/PictureWidget.h"
#include "window/ShapeWidget.h"
#include "window/Unit2.h"

#include "layout/WindowLayout.h"
#include "model/SceneGeometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int ActionCount = 5000;
constexpr std::uint32_t DefaultSeed = 20110415;
// Tracer steps per second: a run of the electromagnet's lines takes a few
// tenths of a second, so most runs are still drawing when the next actions
// come and some run to their end between them.
constexpr int Pace = 150000;
// Longer than anything a user would wait for a control to answer.
constexpr qint64 ActionBoundMilliseconds = 2000;
constexpr int ShortPauseMilliseconds = 300;
constexpr int WholeRunPatienceMilliseconds = 1000;
// Generous for a sanitised build on a busy machine: waiting is the user's choice.
constexpr int FollowingPatienceMilliseconds = 60000;
constexpr std::size_t LogTail = 25;

enum class Markers { None, TopCross, TopDot };

QString Describe(Markers markers)
{
    switch (markers) {
    case Markers::None:
        return "none";
    case Markers::TopCross:
        return "cross on top, dot at the bottom";
    case Markers::TopDot:
        return "dot on top, cross at the bottom";
    }
    return {};
}

// The choices of the window's controls, read from the controls themselves.
struct Selections {
    bool ring = false;
    bool added = false;
    bool switchOn = true;
    bool reversed = false;
    bool large = true;
    QString coloring = "RadioButton5";
    bool black = false;
    int position = induktar::DefaultMagnetPosition;
    bool following = false;

    bool operator==(const Selections&) const = default;

    QString Describe() const
    {
        return QString("start %1, added %2, %3, reversed %4, dB/dt %5, %6, black %7, position %8, following %9")
            .arg(ring ? "ring" : "magnet")
            .arg(added)
            .arg(switchOn ? "on" : "off")
            .arg(reversed)
            .arg(large ? "large" : "small")
            .arg(coloring)
            .arg(black)
            .arg(position)
            .arg(following);
    }
};

Selections Read(const TForm1& form)
{
    Selections s;
    s.ring = form.RadioButton8->isChecked();
    s.added = form.CheckBox1->isChecked();
    s.switchOn = form.RadioButton1->isChecked();
    s.reversed = form.CheckBox2->isChecked();
    s.large = form.RadioButton6->isChecked();
    for (const QRadioButton* button : {form.RadioButton4, form.RadioButton5, form.RadioButton9}) {
        if (button->isChecked()) {
            s.coloring = button->objectName();
        }
    }
    s.black = form.CheckBox3->isChecked();
    s.position = form.ScrollBar1->value();
    s.following = form.CheckBox4->isChecked();
    return s;
}

// What a click on a check box or radio button changes in the selections.
Selections AfterChoosing(Selections s, const QString& control)
{
    if (control == "CheckBox1") {
        s.added = !s.added;
    } else if (control == "CheckBox2") {
        s.reversed = !s.reversed;
    } else if (control == "CheckBox3") {
        s.black = !s.black;
    } else if (control == "CheckBox4") {
        s.following = !s.following;
    } else if (control == "RadioButton3" || control == "RadioButton8") {
        s.ring = control == "RadioButton8";
    } else if (control == "RadioButton1" || control == "RadioButton2") {
        s.switchOn = control == "RadioButton1";
    } else if (control == "RadioButton6" || control == "RadioButton7") {
        s.large = control == "RadioButton6";
    } else if (control == "RadioButton4" || control == "RadioButton5" || control == "RadioButton9") {
        s.coloring = control;
    }
    return s;
}

// The pair that "Zeichnen" shows for these selections.
Markers MarkersFor(const Selections& s)
{
    if (!s.added) {
        return s.ring ? Markers::TopCross : Markers::None;
    }
    return s.switchOn != s.reversed ? Markers::TopCross : Markers::TopDot;
}

// The selections whose change clears the picture.
bool ClearingChange(const Selections& before, const Selections& after)
{
    return before.switchOn != after.switchOn || before.large != after.large || before.reversed != after.reversed ||
           before.black != after.black || before.position != after.position;
}

enum class Way { Mouse, Space, SliderValue, SliderKey, SliderArrow, SliderWheel, SliderTrough, Watch };

struct ActionKind {
    QString control;
    Way way;
    int weight;
};

// Every control a user can operate, each by mouse and by keyboard; "Zeichnen"
// comes often, so that runs are in flight for much of the time.
const std::vector<ActionKind>& ActionKinds()
{
    static const std::vector<ActionKind> kinds = [] {
        std::vector<ActionKind> list{
            {"Button1", Way::Mouse, 9},
            {"Button1", Way::Space, 3},
            {"Button4", Way::Mouse, 3},
            {"Button4", Way::Space, 1},
            {"Button3", Way::Mouse, 2},
            {"Button3", Way::Space, 1},
            {"Button2", Way::Mouse, 1},
            {"Button6", Way::Mouse, 2},
            {"Button6", Way::Space, 1},
            {"Button5", Way::Mouse, 4},
            {"Button5", Way::Space, 1},
            {"Button7", Way::Mouse, 2},
            {"Button7", Way::Space, 1},
            {"ScrollBar1", Way::SliderValue, 2},
            {"ScrollBar1", Way::SliderKey, 2},
            {"ScrollBar1", Way::SliderArrow, 2},
            {"ScrollBar1", Way::SliderWheel, 1},
            {"ScrollBar1", Way::SliderTrough, 1},
            {"", Way::Watch, 2},
        };
        for (const char* name :
             {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6",
              "RadioButton7", "RadioButton8", "RadioButton9", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
            list.push_back({name, Way::Mouse, 2});
            list.push_back({name, Way::Space, 1});
        }
        return list;
    }();
    return kinds;
}

// Where the mouse goes: a check box or radio button on its indicator, a button in its middle.
QPoint ClickPoint(const QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control);
        button != nullptr && button->isCheckable()) {
        return {6, button->height() / 2};
    }
    return control->rect().center();
}

// A user can click only what is shown and not covered by another control.
bool MouseReaches(TForm1& form, QWidget* control, QPoint point)
{
    if (!control->isVisible() || !control->isEnabled()) {
        return false;
    }
    QWidget* hit = form.childAt(control->mapTo(&form, point));
    return hit == control || (hit != nullptr && control->isAncestorOf(hit));
}

// The keyboard reaches every shown control that takes focus, even one the info page covers.
bool KeyboardReaches(const QWidget* control)
{
    return control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) != 0;
}

bool Possible(TForm1& form, const ActionKind& kind)
{
    if (kind.way == Way::Watch) {
        return true;
    }
    QWidget* control = Control(form, kind.control);
    switch (kind.way) {
    case Way::Mouse:
        return MouseReaches(form, control, ClickPoint(control));
    case Way::SliderValue:
    case Way::SliderArrow:
    case Way::SliderWheel:
    case Way::SliderTrough:
        return MouseReaches(form, control, control->rect().center());
    case Way::Space:
    case Way::SliderKey:
        return KeyboardReaches(control);
    case Way::Watch:
        break;
    }
    return true;
}

QString Caption(QWidget* control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return QString("%1 \"%2\"").arg(control->objectName(), button->text());
    }
    return control->objectName();
}

struct MarkerPictures {
    bool topDot;
    bool bottomCross;
    bool bottomDot;
    bool topCross;
};

MarkerPictures Shown(const TForm1& form)
{
    return {form.Image2->isVisibleTo(&form), form.Image3->isVisibleTo(&form), form.Image4->isVisibleTo(&form),
            form.Image5->isVisibleTo(&form)};
}

// Empty when the four pictures show no pair the marker rules allow.
std::optional<Markers> PairOf(const MarkerPictures& shown)
{
    if (!shown.topDot && !shown.bottomCross && !shown.bottomDot && !shown.topCross) {
        return Markers::None;
    }
    if (shown.topCross && shown.bottomDot && !shown.topDot && !shown.bottomCross) {
        return Markers::TopCross;
    }
    if (shown.topDot && shown.bottomCross && !shown.topCross && !shown.bottomDot) {
        return Markers::TopDot;
    }
    return std::nullopt;
}

struct PlacedPart {
    QWidget* part;
    int base;
    int top;
};

// What the window must look like after the actions so far.
struct Expectation {
    Selections selections;
    Markers markers = Markers::None;
    bool infoShown = false;
    // The lines follow, and nothing has been drawn over their last picture.
    bool followingPicture = false;
};

// The choices that a picture shows.
bool PictureChange(const Selections& before, const Selections& after)
{
    Selections same = after;
    same.following = before.following;
    return !(same == before);
}

QString MarkerViolation(const TForm1& form, const Expectation& expected)
{
    const MarkerPictures shown = Shown(form);
    const std::optional<Markers> pair = PairOf(shown);
    if (!pair) {
        return QString("marker pictures form no allowed pair: Image2 %1, Image3 %2, Image4 %3, Image5 %4")
            .arg(shown.topDot)
            .arg(shown.bottomCross)
            .arg(shown.bottomDot)
            .arg(shown.topCross);
    }
    if (*pair != expected.markers) {
        return QString("markers show %1, expected %2").arg(Describe(*pair), Describe(expected.markers));
    }
    return {};
}

QString RadioGroupViolation(const TForm1& form)
{
    const std::vector<std::vector<QRadioButton*>> groups{{form.RadioButton3, form.RadioButton8},
                                                         {form.RadioButton1, form.RadioButton2},
                                                         {form.RadioButton6, form.RadioButton7},
                                                         {form.RadioButton4, form.RadioButton5, form.RadioButton9}};
    for (const auto& group : groups) {
        const auto checked = std::count_if(group.begin(), group.end(), [](QRadioButton* b) { return b->isChecked(); });
        if (checked != 1) {
            return QString("%1 radio buttons checked in the group of %2").arg(checked).arg(group.front()->objectName());
        }
    }
    return {};
}

// Panel7 shows exactly when the fields are added; otherwise the empty Panel8 is seen in its place.
QString SwitchingPanelViolation(TForm1& form, bool added)
{
    if (form.Panel7->isVisibleTo(&form) != added) {
        return QString("Panel7 visible %1 with \"Felder addieren\" checked %2")
            .arg(form.Panel7->isVisibleTo(&form))
            .arg(added);
    }
    QWidget* seen = form.childAt(form.Panel7->geometry().center());
    const QFrame* panel = added ? form.Panel7 : form.Panel8;
    if (seen != panel && !panel->isAncestorOf(seen)) {
        return QString("%1 is seen where %2 belongs")
            .arg(seen != nullptr ? seen->objectName() : "nothing", panel->objectName());
    }
    return {};
}

QString ElectromagnetViolation(const TForm1& form, const Selections& selections)
{
    const QString north = selections.reversed ? "S" : "N";
    const QString south = selections.reversed ? "N" : "S";
    if (form.Label1->text() != north || form.Label2->text() != south) {
        return QString("poles read %1/%2 with umpolen %3")
            .arg(form.Label1->text(), form.Label2->text())
            .arg(selections.reversed);
    }
    const std::vector<PlacedPart> parts{{form.Shape1, 386, 276}, {form.Shape2, 520, 256}, {form.Shape3, 520, 256},
                                        {form.Label1, 416, 312}, {form.Label3, 416, 360}, {form.Label2, 720, 312}};
    for (const PlacedPart& placed : parts) {
        const QPoint at(induktar::MagnetLeft(placed.base, selections.position), placed.top);
        if (placed.part->pos() != at) {
            return QString("%1 at (%2, %3), expected (%4, %5) for position %6")
                .arg(placed.part->objectName())
                .arg(placed.part->x())
                .arg(placed.part->y())
                .arg(at.x())
                .arg(at.y())
                .arg(selections.position);
        }
    }
    return {};
}

// The first way in which the shown window differs from what it must look like.
QString Violation(TForm1& form, const Expectation& expected)
{
    const Selections actual = Read(form);
    if (!(actual == expected.selections)) {
        return QString("controls hold {%1}, expected {%2}").arg(actual.Describe(), expected.selections.Describe());
    }
    for (const QString& violation :
         {MarkerViolation(form, expected), RadioGroupViolation(form), SwitchingPanelViolation(form, actual.added),
          ElectromagnetViolation(form, actual)}) {
        if (!violation.isEmpty()) {
            return violation;
        }
    }
    if (FormProbe(form).PictureBuffer().size() != QSize(induktar::AreaWidth, induktar::AreaHeight)) {
        return QString("PictureBuffer is %1 x %2")
            .arg(FormProbe(form).PictureBuffer().width())
            .arg(FormProbe(form).PictureBuffer().height());
    }
    if (form.Panel9->isVisibleTo(&form) != expected.infoShown) {
        return QString("info page shown %1, expected %2").arg(form.Panel9->isVisibleTo(&form)).arg(expected.infoShown);
    }
    return {};
}

bool FramedCorners(const QImage& image)
{
    const int right = induktar::AreaWidth - 1;
    const int bottom = induktar::AreaHeight - 1;
    const std::array corners{QPoint(0, 0), QPoint(right, 0), QPoint(right, bottom), QPoint(0, bottom)};
    return std::ranges::all_of(corners, [&image](QPoint corner) { return (image.pixel(corner) & 0xFFFFFF) == 0; });
}

std::uint32_t SeedFromEnvironment(bool* valid)
{
    *valid = true;
    if (!qEnvironmentVariableIsSet("INDUKTAR_STRESS_SEED")) {
        return DefaultSeed;
    }
    return qEnvironmentVariable("INDUKTAR_STRESS_SEED").toUInt(valid, 0);
}

} // namespace

class StressTest : public QObject {
    Q_OBJECT

private slots:
    void randomUserActionsKeepTheWindowSound();
    void theCompanionPlayingAmidRandomActionsKeepsBothWindowsSound();

private:
    struct Outcome {
        QString done;
        QString violation;
    };

    bool OpenForm();
    int Draw(int range) { return static_cast<int>(random_() % static_cast<std::uint32_t>(range)); }
    const ActionKind& ChooseAction();
    Outcome Perform(const ActionKind& kind);
    Outcome Watch();
    Outcome WatchFollowingLines();
    Outcome OperateSlider(const ActionKind& kind);
    QString CheckAfterButton(const QString& control, bool wasRunning, const QImage& layerBefore);
    QString LetRunsAdvance();
    QString FailureReport(int index, const QString& done, const QString& violation) const;
    QString NeverPerformed() const;

    std::unique_ptr<TForm1> form_;
    Expectation expected_;
    std::mt19937 random_;
    std::uint32_t seed_ = DefaultSeed;
    std::deque<QString> log_;
    bool acting_ = false;
    int windowsOpened_ = 0;
    int runsStarted_ = 0;
    int runsEndedOnTheirOwn_ = 0;
    int runsEndedByControls_ = 0;
    int actionsDuringRuns_ = 0;
    int restedPicturesChecked_ = 0;
    qint64 longestActionNanoseconds_ = 0;
    std::vector<int> performed_ = std::vector<int>(ActionKinds().size());
};

bool StressTest::OpenForm()
{
    form_ = ShownForm();
    if (!form_) {
        return false;
    }
    form_->SetStepsPerSecond(Pace);
    expected_ = Expectation{Read(*form_), Markers::None, false};
    ++windowsOpened_;
    connect(&form_->Run(), &DrawingRun::Finished, this,
            [this] { ++(acting_ ? runsEndedByControls_ : runsEndedOnTheirOwn_); });
    return true;
}

const ActionKind& StressTest::ChooseAction()
{
    const std::vector<ActionKind>& kinds = ActionKinds();
    std::vector<int> weights;
    weights.reserve(kinds.size());
    for (const ActionKind& kind : kinds) {
        weights.push_back(Possible(*form_, kind) ? kind.weight : 0);
    }
    int ticket = Draw(std::accumulate(weights.begin(), weights.end(), 0));
    const auto chosen = std::find_if(weights.begin(), weights.end(), [&ticket](int weight) {
        ticket -= weight;
        return ticket < 0;
    });
    const auto index = static_cast<std::size_t>(chosen - weights.begin());
    ++performed_.at(index);
    return kinds.at(index);
}

StressTest::Outcome StressTest::OperateSlider(const ActionKind& kind)
{
    QScrollBar* slider = form_->ScrollBar1;
    const int before = slider->value();
    const int step = slider->singleStep();
    const int page = slider->pageStep();
    // Where the slider may end up: one position, or a range where the style decides.
    int lowest = before;
    int highest = before;
    QString done;
    switch (kind.way) {
    case Way::SliderValue:
        lowest = highest = slider->minimum() + Draw(slider->maximum() - slider->minimum() + 1);
        done = QString("slider dragged to %1").arg(lowest);
        slider->setValue(lowest);
        break;
    case Way::SliderKey: {
        // The keys of a horizontal scroll bar: left and up go towards the minimum.
        struct Key {
            Qt::Key key;
            const char* name;
            int target;
        };
        const Key keys[] = {{Qt::Key_Left, "Left", before - step},     {Qt::Key_Right, "Right", before + step},
                            {Qt::Key_Up, "Up", before - step},         {Qt::Key_Down, "Down", before + step},
                            {Qt::Key_PageUp, "PageUp", before - page}, {Qt::Key_PageDown, "PageDown", before + page},
                            {Qt::Key_Home, "Home", slider->minimum()}, {Qt::Key_End, "End", slider->maximum()}};
        const Key& key = keys[Draw(static_cast<int>(std::size(keys)))];
        lowest = highest = key.target;
        done = QString("slider key %1 at %2").arg(key.name).arg(before);
        QTest::keyClick(slider, key.key);
        break;
    }
    case Way::SliderArrow: {
        const bool right = Draw(2) == 1;
        lowest = highest = right ? before + step : before - step;
        done = QString("slider %1 arrow at %2").arg(right ? "right" : "left").arg(before);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(right ? slider->width() - 4 : 4, slider->height() / 2));
        break;
    }
    case Way::SliderWheel: {
        // One notch down moves right, like the page keys, by at most a page.
        const bool down = Draw(2) == 1;
        lowest = down ? before + std::min(step, page) : before - page;
        highest = down ? before + page : before - std::min(step, page);
        done = QString("slider wheel %1 at %2").arg(down ? "down" : "up").arg(before);
        const QPointF at = slider->rect().center();
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &wheel);
        break;
    }
    default: {
        // Where a click in the groove leads depends on the style.
        const int x = slider->height() + Draw(slider->width() - 2 * slider->height());
        done = QString("slider groove clicked at x %1 from %2").arg(x).arg(before);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, slider->height() / 2));
        lowest = slider->minimum();
        highest = slider->maximum();
        break;
    }
    }
    lowest = std::clamp(lowest, slider->minimum(), slider->maximum());
    highest = std::clamp(highest, slider->minimum(), slider->maximum());
    const int now = slider->value();
    if (now < lowest || now > highest) {
        return {done, QString("slider went to %1, expected %2..%3").arg(now).arg(lowest).arg(highest)};
    }
    expected_.selections.position = now;
    return {done, {}};
}

// The user watches the lines grow, at most until the run is over.
StressTest::Outcome StressTest::Watch()
{
    // Now and then the user waits for the whole picture.
    const int pause = Draw(4) == 0 ? WholeRunPatienceMilliseconds : Draw(ShortPauseMilliseconds + 1);
    if (!form_->RunActive()) {
        return {"looked at the picture", {}};
    }
    const bool ended = QTest::qWaitFor([this] { return !form_->RunActive(); }, pause);
    return {ended ? QString("watched the run to its end") : QString("watched the run for %1 ms").arg(pause), {}};
}

// With the lines following, the user waits until the selections rest: the
// area then holds exactly the lines of a whole run with these selections.
StressTest::Outcome StressTest::WatchFollowingLines()
{
    const QString done = "waited for the lines to rest";
    if (!QTest::qWaitFor([this] { return FormProbe(*form_).LinesSettled(); }, FollowingPatienceMilliseconds)) {
        return {done, QString("the lines did not rest within %1 ms").arg(FollowingPatienceMilliseconds)};
    }
    if (form_->PaintBox1->Layer() != LinesLayerImage(CoreRun(form_->CurrentSettings()))) {
        return {done, "the rested lines differ from a whole run's"};
    }
    ++restedPicturesChecked_;
    return {done, {}};
}

StressTest::Outcome StressTest::Perform(const ActionKind& kind)
{
    if (kind.way == Way::Watch) {
        return expected_.followingPicture && !form_->RunActive() ? WatchFollowingLines() : Watch();
    }
    QWidget* control = Control(*form_, kind.control);
    const Selections before = Read(*form_);
    const bool wasRunning = form_->RunActive();
    // A picture on its way may arrive while the control is operated.
    const bool picturePending = before.following && !FormProbe(*form_).LinesSettled();
    // Shared, not copied: comparing it afterwards is free unless the layer changed.
    const QImage layerBefore = form_->PaintBox1->Layer();
    Outcome outcome;
    if (kind.way == Way::Mouse || kind.way == Way::Space) {
        outcome.done = QString("%1 %2").arg(kind.way == Way::Mouse ? "click" : "space on", Caption(control));
        expected_.selections = AfterChoosing(expected_.selections, kind.control);
        if (kind.way == Way::Mouse) {
            QTest::mouseClick(control, Qt::LeftButton, {}, ClickPoint(control));
        } else {
            QTest::keyClick(control, Qt::Key_Space);
        }
    } else {
        outcome = OperateSlider(kind);
        if (!outcome.violation.isEmpty()) {
            return outcome;
        }
    }
    if (wasRunning) {
        outcome.done += " (run in flight)";
    }

    const Selections after = Read(*form_);
    if (after.following && (!before.following || PictureChange(before, after))) {
        // Every change ends a run and draws the complete picture again, with
        // the markers "Zeichnen" would set.
        expected_.markers = MarkersFor(after);
        expected_.followingPicture = true;
        if (form_->RunActive()) {
            outcome.violation = "a run is still drawing after a change while the lines follow";
        }
        return outcome;
    }
    if (kind.control == "Button1" || kind.control == "Button3" || kind.control == "Button5" ||
        kind.control == "Button7" || !after.following) {
        expected_.followingPicture = false;
    }
    const bool clears = kind.control == "Button3" || ClearingChange(before, after);
    if (kind.control == "Button3" || before.reversed != after.reversed) {
        expected_.markers = Markers::None;
    }
    if (clears) {
        if (form_->RunActive()) {
            outcome.violation = "a run is still drawing after the picture was cleared";
        } else if (LinePixels(form_->PaintBox1->Layer()) != 0) {
            outcome.violation =
                QString("%1 line pixels left after clearing").arg(LinePixels(form_->PaintBox1->Layer()));
        }
        return outcome;
    }
    outcome.violation = CheckAfterButton(kind.control, wasRunning, picturePending ? QImage() : layerBefore);
    return outcome;
}

// What the buttons do beyond the invariants, and that every other control that
// does not clear leaves the picture as it was; a null layerBefore says that a
// picture of the following lines may have arrived meanwhile.
QString StressTest::CheckAfterButton(const QString& control, bool wasRunning, const QImage& layerBefore)
{
    TForm1& form = *form_;
    const QImage& layer = form.PaintBox1->Layer();
    if (control == "Button1") {
        if (!wasRunning) {
            expected_.markers = MarkersFor(expected_.selections);
            ++runsStarted_;
            return form.RunActive() ? QString() : "\"Zeichnen\" started no run";
        }
        return layerBefore.isNull() || layer == layerBefore ? QString()
                                                            : "\"Zeichnen\" during a run changed the picture";
    }
    if (control == "Button4") {
        return form.RunActive() ? "a run is still drawing after \"Abbrechen\"" : QString();
    }
    if (control == "Button2") {
        if (form.RunActive()) {
            return "a run is still drawing after \"Ende\"";
        }
        return form.isVisible() ? "the window is still open after \"Ende\"" : QString();
    }
    if (control == "Button7") {
        if (!FramedCorners(layer)) {
            return "\"Zwischenablage\" left no black frame on the drawing area";
        }
        // Over the info page the copy shows the page, frame and all beneath it.
        if (!expected_.infoShown && !FramedCorners(FormProbe(form).PictureBuffer())) {
            return "\"Zwischenablage\" put no black frame into PictureBuffer";
        }
        return {};
    }
    if (control == "Button6") {
        expected_.infoShown = true;
    } else if (control == "Button5") {
        expected_.infoShown = false;
    }
    return layerBefore.isNull() || layer == layerBefore ? QString()
                                                        : "the picture changed, though the control keeps it";
}

// Lets the event loop run until a run in flight has taken at least one more
// step, so that runs advance between the actions.
QString StressTest::LetRunsAdvance()
{
    QCoreApplication::processEvents();
    if (!form_->RunActive()) {
        return {};
    }
    const long before = form_->Run().Tracer().StepsTaken();
    // Wakes the wait below even if the run's own timer never fires.
    QTimer wake;
    wake.start(50);
    const QDeadlineTimer deadline(ActionBoundMilliseconds);
    while (form_->RunActive() && form_->Run().Tracer().StepsTaken() == before) {
        if (deadline.hasExpired()) {
            return QString("the run took no step for %1 ms").arg(ActionBoundMilliseconds);
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return {};
}

QString StressTest::FailureReport(int index, const QString& done, const QString& violation) const
{
    QStringList report{
        QString("seed %1, action %2 of %3 (%4): %5").arg(seed_).arg(index).arg(ActionCount).arg(done, violation),
        QString("repeat with INDUKTAR_STRESS_SEED=%1; the last actions were:").arg(seed_)};
    for (const QString& line : log_) {
        report << "  " + line;
    }
    return report.join('\n');
}

QString StressTest::NeverPerformed() const
{
    QStringList missing;
    const std::vector<ActionKind>& kinds = ActionKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (performed_[i] == 0) {
            missing << QString("%1 way %2").arg(kinds[i].control).arg(static_cast<int>(kinds[i].way));
        }
    }
    return missing.join(", ");
}

void StressTest::randomUserActionsKeepTheWindowSound()
{
    bool seedValid = false;
    seed_ = SeedFromEnvironment(&seedValid);
    QVERIFY2(seedValid, "INDUKTAR_STRESS_SEED is not a number");
    random_.seed(seed_);
    QVERIFY(OpenForm());
    QElapsedTimer total;
    total.start();

    for (int index = 1; index <= ActionCount; ++index) {
        const ActionKind& kind = ChooseAction();
        actionsDuringRuns_ += form_->RunActive() ? 1 : 0;
        QElapsedTimer clock;
        clock.start();
        // Runs that end while the user only watches end on their own.
        acting_ = kind.way != Way::Watch;
        Outcome outcome = Perform(kind);
        acting_ = false;
        if (outcome.violation.isEmpty()) {
            outcome.violation = LetRunsAdvance();
        }
        const qint64 took = clock.nsecsElapsed();
        longestActionNanoseconds_ = std::max(longestActionNanoseconds_, took);
        log_.push_back(QString("#%1 %2").arg(index).arg(outcome.done));
        if (log_.size() > LogTail) {
            log_.pop_front();
        }
        if (outcome.violation.isEmpty() && kind.way != Way::Watch && took > ActionBoundMilliseconds * 1'000'000) {
            outcome.violation = QString("the action took %1 ms").arg(took / 1'000'000);
        }
        if (outcome.violation.isEmpty() && !form_->isVisible() && kind.control != "Button2") {
            outcome.violation = "the window closed without \"Ende\"";
        }
        if (outcome.violation.isEmpty() && form_->isVisible()) {
            outcome.violation = Violation(*form_, expected_);
        }
        if (!outcome.violation.isEmpty()) {
            QFAIL(qPrintable(FailureReport(index, outcome.done, outcome.violation)));
        }
        if (!form_->isVisible()) {
            QVERIFY2(OpenForm(), "a fresh window after \"Ende\" was never shown");
        }
    }
    // A control that never became reachable would otherwise go untried unnoticed.
    QVERIFY2(NeverPerformed().isEmpty(), qPrintable("never performed: " + NeverPerformed()));

    qInfo("%d actions from seed %u in %.1f s on %d windows; %d runs started, %d ran to their end, %d ended by a "
          "control; %d actions came while a run was drawing; %d rested pictures of the following lines checked; "
          "longest action %.0f ms",
          ActionCount, seed_, static_cast<double>(total.nsecsElapsed()) / 1e9, windowsOpened_, runsStarted_,
          runsEndedOnTheirOwn_, runsEndedByControls_, actionsDuringRuns_, restedPicturesChecked_,
          static_cast<double>(longestActionNanoseconds_) / 1e6);
}

// What the companion window and the main window's choices must show together,
// whatever came before; empty when they agree.
QString CompanionViolation(TForm1& form)
{
    const TForm2& companion = form.Companion();
    if (form.Panel7->isVisible() != (form.CheckBox1->isChecked() || companion.isVisible())) {
        return "the switching panel shows neither for added fields nor for the open companion";
    }
    if (companion.isHidden() && companion.Button9->text() != "Abspielen") {
        return "the closed companion still plays";
    }
    return {};
}

// The companion opened, played, its slider moved while playing, its ring
// changed, closed while playing and opened again, amid the main window's
// choices. Only the user's own operations reach the behaviour, and what the
// windows show stays consistent.
void StressTest::theCompanionPlayingAmidRandomActionsKeepsBothWindowsSound()
{
    constexpr int CompanionActions = 400;
    bool seedValid = false;
    seed_ = SeedFromEnvironment(&seedValid);
    QVERIFY2(seedValid, "INDUKTAR_STRESS_SEED is not a number");
    random_.seed(seed_);
    QVERIFY(OpenForm());
    TForm1& form = *form_;
    TForm2& companion = form.Companion();
    const std::vector<QAbstractButton*> choices{
        form.CheckBox1,         form.RadioButton1,       form.RadioButton2,       form.CheckBox2,
        form.RadioButton6,      form.RadioButton7,       form.CheckBox4,          form.RadioButton9,
        form.RadioButton5,      companion.RadioButton10, companion.RadioButton11, companion.RadioButton13,
        companion.RadioButton14};
    int played = 0;
    int movedWhilePlaying = 0;
    int closedWhilePlaying = 0;
    for (int index = 1; index <= CompanionActions; ++index) {
        const bool playing = companion.isVisible() && companion.Button9->text() == "Anhalten";
        const int before = FormProbe(form).Operations();
        QString done;
        switch (Draw(8)) {
        case 0:
            UserClick(form.Button8);
            done = "open";
            break;
        case 1:
            if (companion.isVisible()) {
                UserClick(companion.Button9);
                played += playing ? 0 : 1;
            }
            done = "play";
            break;
        case 2:
            if (companion.isVisible()) {
                companion.ScrollBar2->setValue(Draw(induktar::TimeSteps + 1));
                movedWhilePlaying += playing ? 1 : 0;
            }
            done = "time slider";
            break;
        case 3:
            if (companion.isVisible()) {
                companion.close();
                closedWhilePlaying += playing ? 1 : 0;
            }
            done = "close";
            break;
        case 4:
            form.ScrollBar1->setValue(Draw(induktar::MaxMagnetPosition + 1));
            done = "magnet";
            break;
        default: {
            QAbstractButton* choice = choices[static_cast<std::size_t>(Draw(static_cast<int>(choices.size())))];
            if (choice->isVisible()) {
                UserClick(choice);
            }
            done = "choice " + choice->objectName();
            break;
        }
        }
        QTest::qWait(Draw(60));
        const int operations = FormProbe(form).Operations() - before;
        QVERIFY2(operations <= 1, qPrintable(QString("#%1 %2: %3 operations for one action; seed %4")
                                                 .arg(index)
                                                 .arg(done)
                                                 .arg(operations)
                                                 .arg(seed_)));
        const QString violation = CompanionViolation(form);
        QVERIFY2(violation.isEmpty(),
                 qPrintable(QString("#%1 %2: %3; seed %4").arg(index).arg(done, violation).arg(seed_)));
    }
    QVERIFY2(played > 0 && movedWhilePlaying > 0 && closedWhilePlaying > 0,
             qPrintable(QString("played %1, moved while playing %2, closed while playing %3")
                            .arg(played)
                            .arg(movedWhilePlaying)
                            .arg(closedWhilePlaying)));
    // Closing the main window while the companion plays takes the companion along and stops the play.
    if (companion.isHidden()) {
        UserClick(form.Button8);
    }
    if (companion.Button9->text() != "Anhalten") {
        UserClick(companion.Button9);
    }
    form.close();
    QVERIFY(companion.isHidden());
    const int stopped = companion.ScrollBar2->value();
    QTest::qWait(100);
    QCOMPARE(companion.ScrollBar2->value(), stopped);
}

QTEST_MAIN(StressTest)
#include "StressTest.moc"
