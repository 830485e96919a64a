// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "behaviour/ShownScene.h"

#include "layout/WindowLayout.h"
#include "texts/Translation.h"

namespace induktar {

// The three settings, the markers and the slot flag are copied into a SceneView; the
// electromagnet's caption is Label3's layout caption translated into language.
Shapes SceneOf(const SceneSettings& settings, MarkerPair markers, bool slottedRing, std::string_view language)
{
    SceneView view;
    view.blackBackground = settings.BlackBackground;
    view.magnetPosition = settings.MagnetPosition;
    view.reversed = settings.Reversed;
    view.markers = markers;
    view.slottedRing = slottedRing;
    return Scene(view, Translated(TranslationContext, LayoutOf(ControlId::Label3).caption, language));
}

Shapes ShownScene(const FormController& form)
{
    // Whether the ring shows its cut comes from the form's time course, not from the settings.
    return SceneOf(form.Settings(), form.Markers(), form.TimeCourse().SlotShown(), form.Language());
}

} // namespace induktar
