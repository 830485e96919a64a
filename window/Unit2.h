// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "window/ControlWidgets.h"

#include <QWidget>

class GraphsWidget;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The companion window "Zeitverlauf": the experiment in time beside the main
// window. Its controls keep their designer names; what they do is the main
// window's behaviour's to decide, which wires them.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent);

    GraphsWidget* PaintBox2 = nullptr; // the four graphs with the cursor

    // Panel10: the ring and its figures.
    QFrame* Panel10 = nullptr;
    QLabel* Label9 = nullptr;              // "Ring"
    QRadioButton* RadioButton10 = nullptr; // "Aluminium"
    QRadioButton* RadioButton11 = nullptr; // "Kupfer"
    QRadioButton* RadioButton12 = nullptr; // "Aluminium in flüssigem N₂"
    QRadioButton* RadioButton13 = nullptr; // "supraleitend"
    QRadioButton* RadioButton14 = nullptr; // "geschlitzt"
    QLabel* Label10 = nullptr;             // the impulse, pushed away or pulled in
    QLabel* Label11 = nullptr;             // R, L and L/R
    QLabel* Label12 = nullptr;             // the note beside a superconducting ring

    // Panel11: the instant.
    QFrame* Panel11 = nullptr;
    QPushButton* Button9 = nullptr; // "Abspielen"
    QLabel* Label13 = nullptr;      // "Zeitpunkt"
    QScrollBar* ScrollBar2 = nullptr;

    // Every control of the window by its identifier.
    const ControlWidgets& Controls() const { return controls_; }

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ControlWidgets controls_;
};
