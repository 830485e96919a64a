// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

class QWidget;

// Says briefly, over the middle of `over`, that a picture went onto the
// clipboard: a copy leaves no other trace on the screen.
void ShowCopiedNote(QWidget* over);
