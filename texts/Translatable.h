// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

// Marks a text of the window for Qt's translation tools. lupdate finds the
// marker in the source without Qt being part of the build; the text itself is
// the German original. The same definition as Qt's, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
