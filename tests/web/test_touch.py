# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page on a touch screen held upright: taps operate the controls as
clicks do, and a long press on the drawing area opens its menu."""
import unittest

from pagetest import PageTest

# Taps one after another on a phone, and what each leaves.
TAPS = [
    ("CheckBox3", "return !document.getElementById('Image6').hidden"),
    ("RadioButton8", "return document.querySelector('#RadioButton8 input').checked"),
    ("CheckBox1", "return !document.getElementById('Panel7').hidden"),
    ("RadioButton2", "return document.querySelector('#RadioButton2 input').checked"),
    ("Button1", "return document.getElementById('PaintBox1').dataset.run !== 'idle'"),
    ("Button6", "return !document.getElementById('Panel9').hidden"),
    ("Button5", "return document.getElementById('Panel9').hidden"),
    ("Button3", "return document.getElementById('PaintBox1').dataset.run === 'idle'"),
]

# A finger on the drawing area: how long it rests, how far it wanders, and whether the menu opens.
PRESSES = [
    (0.05, 0, False),  # a tap
    (0.8, 0, True),  # a long press
    (0.8, 40, False),  # a swipe that lingers
]


class Touch(PageTest):
    viewport = (390, 844)
    emulation = {"ratio": 3, "mobile": True, "touch": True}

    def test_taps_operate_the_controls(self):
        self.page.set_pace(2000)
        for control, shows in TAPS:
            with self.subTest(control):
                self.page.tap(control)
                self.page.wait_for(lambda: self.page.js(shows), 5, f"tapping {control} did nothing")
        self.assertEqual(self.page.console_errors(), [])

    def test_a_long_press_opens_the_menu_at_the_finger(self):
        page = self.page
        for hold, move, opens in PRESSES:
            with self.subTest(hold=hold, move=move):
                page.tap("PaintBox1", hold=hold, move=move)
                self.assertEqual(not page.hidden("ContextMenu"), opens)
                if opens:
                    left, top, right, bottom = page.rect("PaintBox1")
                    menu = page.rect("ContextMenu")
                    self.assertAlmostEqual(menu[0], (left + right) / 2, delta=1)
                    self.assertAlmostEqual(menu[1], (top + bottom) / 2, delta=1)
                    # Readable: the menu's words at the screen's size, not the shrunken window's.
                    self.assertEqual(page.js("return getComputedStyle(document.getElementById('ContextMenu'))"
                                             ".fontSize"), "13px")
                    self.assertGreaterEqual(page.js("return document.querySelector('#ContextMenu button')"
                                                    ".getBoundingClientRect().height"), 32)
                    page.js("document.getElementById('ContextMenu').hidden = true")
        # A tap on an entry chooses it.
        page.tap("PaintBox1", hold=0.8)
        entry = page.js("return [...document.querySelectorAll('#ContextMenu button')]"
                        ".findIndex((e) => e.textContent === 'technische Stromrichtung')")
        page.js("document.querySelectorAll('#ContextMenu button')[arguments[0]].id = 'Chosen'", entry)
        page.tap("Chosen")
        self.assertTrue(page.hidden("ContextMenu"))
        self.assertEqual(page.js("return induktar.convention"), "conventional")
        self.assertEqual(page.console_errors(), [])


if __name__ == "__main__":
    unittest.main()
