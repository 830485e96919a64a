// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "window/Unit1.h"

// The one door through which the renderer, the tests and the measuring probes
// reach what a user cannot: the settings set at once, the last snapshot, the
// rest of a run drawn at once, whether the following lines have come to rest,
// and the operations the behaviour was told of.
class FormProbe {
public:
    explicit FormProbe(TForm1& form) : form_(form) {}

    // Sets the controls as a user would, so that their handlers run.
    void ApplySettings(const induktar::SceneSettings& settings);
    QImage& PictureBuffer() { return form_.PictureBuffer; }
    void FinishRun() { form_.FinishRun(); }
    // With "Linien mitführen": no picture is being drawn or waited for.
    bool LinesSettled() const;
    // How often a control of either window was operated: what the user did,
    // and nothing the behaviour set.
    int Operations() const { return form_.operations_; }

private:
    TForm1& form_;
};
