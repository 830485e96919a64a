// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

class TForm1;

// "Link zu dieser Einstellung kopieren" in the drawing area's context menu:
// puts the page's address and the window's command line for what the window
// shows on the clipboard, as text, so that a worksheet can give either.
void AddLinkAction(TForm1& form);
