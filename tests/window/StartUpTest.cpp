// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Where the window's normal place ends up on screens of every size.
#include "window/StartUp.h"

#include <QTest>

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("kept");
        // The stored bounds: left 195, top 333, 1111 x 1052.
        const QRect stored(195, 333, 1111, 1052);
        QTest::newRow("a screen it fits on stays put") << stored << QRect(0, 0, 2560, 1440) << stored;
        // The stored bottom edge, 333 + 1052 = 1385, lies below 1080, so the top is expected at
        // 1080 - 1052 = 28 with the size unchanged.
        QTest::newRow("too low for a full-HD screen moves up")
            << stored << QRect(0, 0, 1920, 1080) << QRect(195, 28, 1111, 1052);
        // A height of 1052 exceeds 768, so the window is expected clipped to 768 at top 0; its
        // right edge, 1306, still fits within 1366.
        QTest::newRow("taller than the screen shrinks to it")
            << stored << QRect(0, 0, 1366, 768) << QRect(195, 0, 1111, 768);
        QTest::newRow("narrower screen shrinks and moves left")
            << stored << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768);
        // Only 1040 rows lie below the panel, so the 1052 height is expected to shrink to 1040,
        // starting at top 40.
        QTest::newRow("a panel on top keeps the window below it")
            << stored << QRect(0, 40, 1920, 1040) << QRect(195, 40, 1111, 1040);
        // Left 100 lies outside this screen, which starts at 1920, so the window is expected at x
        // 1920; 100 + 1052 = 1152 fits within 1200.
        QTest::newRow("a second screen to the right")
            << QRect(100, 100, 1111, 1052) << QRect(1920, 0, 1920, 1200) << QRect(1920, 100, 1111, 1052);
        QTest::newRow("off the left and top edges comes back")
            << QRect(-500, -300, 800, 600) << QRect(0, 0, 1920, 1080) << QRect(0, 0, 800, 600);
    }

    void keepsTheWindowOnTheScreen()
    {
        QFETCH(QRect, bounds);
        QFETCH(QRect, available);
        QFETCH(QRect, kept);
        const QRect result = KeptOnScreen(bounds, available);
        QCOMPARE(result, kept);
        // Holds for every row independently of the expected rectangle.
        QVERIFY(available.contains(result));
    }
};

QTEST_APPLESS_MAIN(StartUpTest)
#include "StartUpTest.moc"
