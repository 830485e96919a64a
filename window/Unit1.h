// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "behaviour/FormController.h"
#include "behaviour/LessonSettings.h"
#include "behaviour/ShownScene.h"
#include "layout/WindowPlacement.h"
#include "model/CurrentMarkers.h"
#include "model/SceneSettings.h"
#include "picture/SceneShapes.h"
#include "window/ControlWidgets.h"

#include <QImage>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace induktar {
struct ControlLayout;
}

class ContentScaling;
class DrawingArea;
class TForm2;
class DrawingRun;
class LivePicture;
struct LiveFrame;
class PictureWidget;
class ShapeWidget;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

// The program's one window: the scene with ring and electromagnet on the left,
// the controls on the right and along the bottom. The controls keep their
// designer names and are reachable from outside, as the designer's fields were.
// What operating them means is FormController's to decide, the same for the
// page; the window tells it what happened, shows the controls' states it holds
// and carries out its commands.
class TForm1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int stepsPerSecond READ StepsPerSecond WRITE SetStepsPerSecond)

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The widget of a control of either window; the companion's builds it.
    QWidget* Control(induktar::ControlId id);

    // The controls, grouped by the panel that holds them, each group in
    // creation order: a later control of the same parent lies above an earlier one.

    // The scene: the drawing area over the pictures of ring and electromagnet.
    PictureWidget* Image6 = nullptr; // scene on black, hidden
    PictureWidget* Image1 = nullptr; // scene on white
    ShapeWidget* Shape1 = nullptr;   // electromagnet core
    QLabel* Label1 = nullptr;        // "N" (left pole)
    QLabel* Label2 = nullptr;        // "S" (right pole)
    QLabel* Label3 = nullptr;        // "Elektromagnet"
    ShapeWidget* Shape3 = nullptr;   // coil
    ShapeWidget* Shape2 = nullptr;   // coil windings, hatched over Shape3
    PictureWidget* Image2 = nullptr; // dot marker, top cross-section
    PictureWidget* Image3 = nullptr; // cross marker, bottom cross-section
    PictureWidget* Image4 = nullptr; // dot marker, bottom cross-section
    PictureWidget* Image5 = nullptr; // cross marker, top cross-section
    DrawingArea* PaintBox1 = nullptr;

    // Panel4: where the field lines start.
    QFrame* Panel4 = nullptr;
    QLabel* Label4 = nullptr;             // "Start der Feldlinien"
    QRadioButton* RadioButton3 = nullptr; // "Elektromagnet"
    QRadioButton* RadioButton8 = nullptr; // "Ring "
    QFrame* Panel6 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Felder addieren"

    // Panel5: the bottom bar.
    QFrame* Panel5 = nullptr;
    QLabel* Label8 = nullptr;       // "Elektromagneten verschieben"
    QPushButton* Button2 = nullptr; // "Ende"
    QPushButton* Button6 = nullptr; // "Info"
    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* Button8 = nullptr; // "Zeitverlauf …"

    // Panel8 (empty) shows in place of Panel7 until "Felder addieren" is checked.
    QFrame* Panel8 = nullptr;
    QFrame* Panel7 = nullptr;
    QLabel* Label7 = nullptr;             // "Elektromagnet"
    QRadioButton* RadioButton1 = nullptr; // "einschalten"
    QRadioButton* RadioButton2 = nullptr; // "ausschalten"
    QCheckBox* CheckBox2 = nullptr;       // " umpolen"
    QFrame* Panel3 = nullptr;
    QLabel* Label6 = nullptr;             // "Magnetfeldänderung dB/dt  beim Ein- und Ausschalten "
    QRadioButton* RadioButton6 = nullptr; // "groß"
    QRadioButton* RadioButton7 = nullptr; // "klein"

    // Panel2: the picture and its buttons.
    QFrame* Panel2 = nullptr;
    QLabel* Label5 = nullptr;             // "Feldlinienbild"
    QPushButton* Button1 = nullptr;       // "Zeichnen"
    QPushButton* Button3 = nullptr;       // "Löschen"
    QPushButton* Button4 = nullptr;       // "Abbrechen"
    QRadioButton* RadioButton4 = nullptr; // "einfarbig"
    QRadioButton* RadioButton5 = nullptr; // "Graustufen"
    QRadioButton* RadioButton9 = nullptr; // "zweifarbig"
    QCheckBox* CheckBox3 = nullptr;       // "schwarzer Hintergrund"
    QCheckBox* CheckBox4 = nullptr;       // "Linien mitführen"
    QPushButton* Button7 = nullptr;       // "Zwischenablage"

    // Panel9: the info page over the drawing area.
    QFrame* Panel9 = nullptr;
    PictureWidget* Image7 = nullptr; // the info picture
    QPushButton* Button5 = nullptr;  // "zum Programm"

    // The companion window "Zeitverlauf", hidden until "Zeitverlauf …" opens
    // it, and not built before it is first needed (null until then).
    TForm2* Form2 = nullptr;
    // The companion, built now if it was not yet.
    TForm2& Companion();

    // Snapshots hold no alpha, so three bytes a pixel are enough.
    static constexpr QImage::Format SnapshotFormat = QImage::Format_RGB888;

    // The induced-current markers on the ring's two cross-sections.
    void HideCurrentMarkers();
    void ShowTopCrossMarkers();
    void UpdateCurrentMarkers();

    // What the markers show: the electrons' flow (the default) or the
    // conventional current. The drawing area's context menu offers the choice;
    // changing it turns the markers that show into the other symbols and
    // leaves the picture as it is.
    induktar::CurrentConvention Convention() const { return controller_.Convention(); }
    void SetConvention(induktar::CurrentConvention convention);

    // The selections a drawing run reads, as the controls have set them.
    induktar::SceneSettings CurrentSettings() const { return controller_.Settings(); }
    // What the window shows, as the settings of a link or a command line.
    induktar::LessonSettings Lesson() const { return induktar::LessonOf(controller_); }

    // The scene beneath the drawing area's lines as shapes, as the controller's state says.
    induktar::Shapes CurrentScene() const { return induktar::ShownScene(controller_); }

    // The drawing area as shown, with whatever lies over it, 780 x 640 pixels.
    QImage SnapshotDrawingArea();
    void SnapshotInto(QImage& target);
    // The picture "Zwischenablage" hands on: the snapshot with the black frame
    // wherever the frame would show on screen. Leaves the screen as it is.
    QImage FramedSnapshot();
    // Writes the framed picture to the file: FramedSnapshot() for raster
    // types, the scene, the lines and the frame as vectors for SVG and PDF. On
    // failure leaves no file behind and says why in `error`.
    bool SavePictureTo(const QString& path, QString* error);
    // The framed picture as vectors in picture units: the scene as it shows,
    // every line traced since the area was last cleared, and the frame.
    void PaintFramedPicture(QPainter& painter) const;
    // Prints the framed picture as vectors on one page, as large as the page
    // allows with its proportions kept. False when the printer cannot start.
    bool PrintPictureTo(QPrinter& printer) const;
    // The companion's graphs (PNG, SVG) or its time course (CSV) into the file,
    // by its suffix; on failure no file, and `error` says why.
    bool SaveCompanionTo(const QString& path, QString* error) const;
    // Prints the companion's graphs with their caption, as large as the page
    // allows. False when the printer cannot start.
    bool PrintGraphsTo(QPrinter& printer) const;
    // The framed picture as an SVG or PDF file's bytes, by the suffix.
    QByteArray VectorPicture(const QString& suffix) const;

    // Opens "Zeitverlauf" as its button does, once the window shows on its
    // screen, so that both windows are placed with the window manager's frames
    // known: for starting with the companion open.
    void OpenTimeCourse();

    bool RunActive() const;
    const DrawingRun& Run() const { return *run_; }
    int StepsPerSecond() const;
    void SetStepsPerSecond(int stepsPerSecond);

public slots:
    // "Bild speichern …": asks for a file and saves the framed picture there.
    void SavePicture();
    // "Drucken …" and "Druckvorschau …": the framed picture through Qt's dialogs.
    void PrintPicture();
    void PreviewPrint();

signals:
    void ConventionChanged(induktar::CurrentConvention convention);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class FormProbe;

    // Draws the rest of the current run at once.
    void FinishRun();

    // Tells the behaviour what happened, carries out its commands and shows
    // the controls it changed.
    void Dispatch(std::function<void()> event);
    void Carry(const induktar::Command& command);
    void ShowControl(induktar::ControlId id, const induktar::ControlState& state);
    void ConnectControl(const induktar::ControlLayout& control);

    void CreateControls();
    void BindControls();
    void ConnectHandlers();
    void CreatePictureActions();
    // The scene's pictures drawn from their shapes on HiDPI screens.
    void SharpenScenePictures();
    void CreateConventionActions();

    void SnapshotScaled(QPainter& painter, double scale);
    void ShowLiveFrame(LiveFrame& frame);
    void ShowConvention(induktar::CurrentConvention convention);
    // The companion placed beside or beneath the window, both scaled to fit
    // the screen; closing it gives the window back its place and state.
    void ShowCompanion(bool visible);
    void MakeRoomForCompanion();
    void PlaceTogether(const induktar::FrameMargins& frame);
    void GiveBackPlace();
    static void SetCaption(QWidget* control, const QString& text);
    QTimer* TimerFor(induktar::Timer timer) const;
    // The companion's context menu: its graphs as a picture, its table, the copy.
    void CreateCompanionActions();
    void BuildCompanion();
    void SaveCompanion(const QString& title, const QStringList& filters, const QString& name);

    induktar::FormController controller_;
    // Both windows' controls.
    ControlWidgets controls_;
    // Events that arrived while the behaviour's commands were carried out.
    std::deque<std::function<void()>> pending_;
    bool dispatching_ = false;
    int operations_ = 0; // of the controls, as the behaviour was told
    ContentScaling* scaling_ = nullptr;
    // The window's state and normal place before the companion made room.
    std::optional<std::pair<Qt::WindowStates, QRect>> formerPlace_;
    // The window manager's frames the two windows were last placed for.
    induktar::FrameMargins placedFrame_;
    DrawingRun* run_ = nullptr;
    int runId_ = 0; // the behaviour's name for the run in run_
    LivePicture* live_ = nullptr;
    // The picture LivePicture handed over last, shown when the behaviour says so.
    std::unique_ptr<LiveFrame> lastFrame_;
    // Restarted by every change; when it runs out the selections rest.
    QTimer* settle_ = nullptr;
    // The next frame of the event played in slow motion.
    QTimer* play_ = nullptr;
    QAction* electronFlowAction_ = nullptr;
    QAction* conventionalCurrentAction_ = nullptr;
    // The last snapshot of the drawing area, always 780 x 640.
    QImage PictureBuffer;
};
