// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/SceneSettings.h"

#include <QImage>
#include <QWidget>

class DrawingArea;
class DrawingRun;
class PictureWidget;
class ShapeWidget;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The program's one window: the scene with ring and electromagnet on the left,
// the controls on the right and along the bottom. The controls keep their
// designer names and are reachable from outside, as the designer's fields were.
class TForm1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int stepsPerSecond READ StepsPerSecond WRITE SetStepsPerSecond)

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // In creation order; a later control of the same parent lies above an earlier one.
    PictureWidget* Image6 = nullptr;
    PictureWidget* Image1 = nullptr;
    ShapeWidget* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    ShapeWidget* Shape3 = nullptr;
    ShapeWidget* Shape2 = nullptr;
    PictureWidget* Image2 = nullptr;
    PictureWidget* Image3 = nullptr;
    PictureWidget* Image4 = nullptr;
    PictureWidget* Image5 = nullptr;
    DrawingArea* PaintBox1 = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* Label4 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QFrame* Panel6 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QFrame* Panel5 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button6 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QFrame* Panel8 = nullptr;
    QFrame* Panel7 = nullptr;
    QLabel* Label7 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label6 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* Button7 = nullptr;
    QFrame* Panel9 = nullptr;
    PictureWidget* Image7 = nullptr;
    QPushButton* Button5 = nullptr;

    // Snapshots hold no alpha, so three bytes a pixel are enough.
    static constexpr QImage::Format SnapshotFormat = QImage::Format_RGB888;
    // The last snapshot of the drawing area, always 780 x 640.
    QImage PictureBuffer;

    // The induced-current markers on the ring's two cross-sections.
    void HideCurrentMarkers();
    void ShowTopCrossMarkers();
    void ShowTopDotMarkers();
    void UpdateCurrentMarkers();

    // The selections a drawing run reads, straight from the controls.
    induktar::SceneSettings CurrentSettings() const;
    // Sets the controls as a user would, so that their handlers run.
    void ApplySettings(const induktar::SceneSettings& settings);

    // The drawing area as shown, with whatever lies over it, 780 x 640 pixels.
    QImage SnapshotDrawingArea();
    void SnapshotInto(QImage& target);
    // The picture "Zwischenablager" hands on: the snapshot with the black frame
    // wherever the frame would show on screen. Leaves the screen as it is.
    QImage FramedSnapshot();
    // Writes FramedSnapshot() to the file; on failure leaves no file behind
    // and says why in `error`.
    bool SavePictureTo(const QString& path, QString* error);

    bool RunActive() const;
    const DrawingRun& Run() const { return *run_; }
    // Draws the rest of the current run at once.
    void FinishRun();
    int StepsPerSecond() const;
    void SetStepsPerSecond(int stepsPerSecond);

public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void ScrollBar1Change();
    // "Bild speichern …": asks for a file and saves FramedSnapshot() there.
    void SavePicture();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateScene();
    void CreateStartPanel();
    void CreateBottomPanel();
    void CreateSwitchingPanels();
    void CreatePicturePanel();
    void CreateInfoPanel();
    void GroupRadioButtons();
    void SetTabOrder();
    void ConnectHandlers();
    void CreatePictureActions();

    void CancelRun();
    void ClearDrawingArea();
    void PlaceElectromagnet();
    void ShowMarkers(bool topCross, bool topDot);
    void RunFinished();

    DrawingRun* run_ = nullptr;
};
