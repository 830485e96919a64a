// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/DrawingAreaPicture.h"
#include "window/FormProbe.h"

#include "window/Unit1.h"

#include <QPushButton>

QImage RenderDrawingArea(const induktar::SceneSettings& settings, induktar::CurrentConvention convention)
{
    TForm1 form;
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    form.ApplySettings(settings);
    form.SetConvention(convention);
    form.SetStepsPerSecond(0);
    form.Button1->click();
    FormProbe(form).FinishRun();
    return FormProbe(form).PictureBuffer();
}

induktar::Shapes DrawingAreaScene(const induktar::SceneSettings& settings, induktar::CurrentConvention convention)
{
    TForm1 form;
    form.ApplySettings(settings);
    form.SetConvention(convention);
    form.UpdateCurrentMarkers();
    return form.CurrentScene();
}
