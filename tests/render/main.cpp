// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/OffscreenPlatform.h"

#include <QApplication>

#include <gtest/gtest.h>

// The renderer draws its scene through the window's widgets, which want an application.
int main(int argc, char* argv[])
{
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
