// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

#include "model/CurrentMarkers.h"

class TForm1;

// The program's one stored preference: whether the markers on the ring show
// the electrons' flow or the conventional current. A teacher sets it once for
// the way the class is taught, so it is kept from one start to the next, in
// the user's configuration (QSettings).

// Electron flow until something else has been stored.
induktar::CurrentConvention StoredConvention();
void StoreConvention(induktar::CurrentConvention convention);

// Gives the window the stored convention and stores every later choice.
void RememberConvention(TForm1& form);
