// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#pragma once

// Marks a text of the window for Qt's translation tools. lupdate finds the
// marker in the source without Qt being part of the build; the text itself is
// the German original. The same definition as Qt's, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same with a comment that tells two uses apart; the text and the comment
// initialise a pair, as Qt's does.
#ifndef QT_TRANSLATE_NOOP3
// clang-format off
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
// clang-format on
#endif
