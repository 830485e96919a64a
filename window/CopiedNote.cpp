// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/CopiedNote.h"

#include "window/Unit1.h"

#include <QToolTip>
#include <QWidget>

namespace {

// The note hides itself after this long.
constexpr int NoteMilliseconds = 1500;

} // namespace

void ShowCopiedNote(QWidget* over)
{
    // The text is translated in TForm1's context, and the tooltip is shown for `over`.
    QToolTip::showText(over->mapToGlobal(over->rect().center()), TForm1::tr("In die Zwischenablage kopiert."), over, {},
                       NoteMilliseconds);
}
