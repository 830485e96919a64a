// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
#include "window/OffscreenPlatform.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Image format plugins (the JPEG writer the fixtures use) want an application
// object, and the info page's text its fonts.
int main(int argc, char* argv[])
{
    // Listing the tests at build time happens without a display.
    PreferOffscreenPlatform();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
