# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page by keyboard and screen reader: the drawing area's menu by keys,
a focus ring that shows, and names, descriptions and announcements."""
import re
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagetest import PageTest

SHIFT_F10 = (Keys.SHIFT, Keys.F10)
MENU_KEY = "ContextMenu"

# Keys pressed one after another from the focused drawing area, and where the
# focus is then: a menu entry by its caption, or the drawing area.
MENU_BY_KEYS = [
    (SHIFT_F10, "Bild speichern …"),
    (Keys.ARROW_DOWN, "Bild als SVG speichern …"),
    (Keys.ARROW_UP, "Bild speichern …"),
    (Keys.ARROW_UP, "English"),
    (Keys.HOME, "Bild speichern …"),
    (Keys.END, "English"),
    (Keys.ESCAPE, "PaintBox1"),
    (MENU_KEY, "Bild speichern …"),
    (Keys.TAB, "PaintBox1"),
    (SHIFT_F10, "Bild speichern …"),
    (Keys.END, "English"),
    (Keys.ARROW_UP, "Deutsch"),
    (Keys.ARROW_UP, "technische Stromrichtung"),
    (Keys.ENTER, "PaintBox1"),
]

FOCUSED = """
const focused = document.activeElement;
return focused.id === 'PaintBox1' ? 'PaintBox1' : focused.querySelector('span')?.textContent ?? focused.id;
"""

# A control, its own colour beside the ring, and what lies around it.
FOCUS_RINGS = [
    ("Button1", "#e3e3e3", "Panel2"),
    ("CheckBox3", "#ffffff", "Panel2"),
    ("RadioButton4", "#ffffff", "Panel2"),
    ("ScrollBar1", "#e6e6e6", "Panel5"),
    ("PaintBox1", "#ffffff", "Form1"),
]

RING = """
const element = document.getElementById(arguments[0]);
(element.querySelector('input') ?? element).focus();
const style = getComputedStyle(element);
return [style.outlineStyle, style.outlineWidth, style.outlineColor, style.boxShadow,
        getComputedStyle(document.getElementById(arguments[1])).backgroundColor];
"""

# What a screen reader finds: role, name, and the start of the description.
READ_OUT = [
    ("slider", "Elektromagneten verschieben", ""),
    ("radiogroup", "Start der Feldlinien", ""),
    ("radiogroup", "Feldlinienbild", ""),
    ("image", "Feldlinienbild", "Ring und Elektromagnet im Abstand von 40 mm"),
    ("button", "Zeichnen", ""),
    ("checkbox", "schwarzer Hintergrund", ""),
    ("radio", "Ring", ""),
]


def luminance(colour):
    channels = [int(c) / 255 for c in re.findall(r"\d+", colour)[:3]]
    linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def rgb(hex_colour):
    return "rgb({}, {}, {})".format(*(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)))


class Keyboard(PageTest):
    def press(self, keys):
        if keys == MENU_KEY:
            for kind in ("rawKeyDown", "keyUp"):
                self.page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": kind, "key": "ContextMenu", "code": "ContextMenu", "windowsVirtualKeyCode": 93})
        elif isinstance(keys, tuple):
            ActionChains(self.page.driver).key_down(keys[0]).send_keys(keys[1]).key_up(keys[0]).perform()
        else:
            ActionChains(self.page.driver).send_keys(keys).perform()

    def test_the_menu_by_keys(self):
        page = self.page
        # The drawing area takes the focus by Tab, after the controls: the last
        # one shown is "Zeitverlauf …".
        page.element("ScrollBar1").click()
        self.press(Keys.TAB)
        self.assertEqual(page.js(FOCUSED), "Button8")
        self.press(Keys.TAB)
        self.assertEqual(page.js(FOCUSED), "PaintBox1")
        for keys, focused in MENU_BY_KEYS:
            with self.subTest(keys=keys):
                self.press(keys)
                self.assertEqual(page.js(FOCUSED), focused)
                self.assertEqual(page.hidden("ContextMenu"), focused == "PaintBox1")
        self.assertEqual(page.js("return induktar.convention"), "conventional")
        self.assertNoConsoleError()

    def test_focus_shows_as_a_ring_of_two_colours(self):
        for control, own, around in FOCUS_RINGS:
            with self.subTest(control):
                self.press(Keys.SHIFT)  # focus from the keyboard shows its ring
                style, width, inner, shadow, panel = self.page.js(RING, control, around)
                self.assertEqual(style, "solid")
                self.assertGreaterEqual(float(width.removesuffix("px")), 2)
                outer, spread = re.match(r"(rgba?\([^)]*\)) 0px 0px 0px (\d+)px", shadow).groups()
                self.assertGreaterEqual(int(spread) - float(width.removesuffix("px")), 2)
                rings = (inner, outer)
                self.assertGreaterEqual(max(contrast(ring, rgb(own)) for ring in rings), 3)
                self.assertGreaterEqual(contrast(outer, panel), 3)

    def test_screen_readers_find_names_descriptions_and_announcements(self):
        page = self.page
        tree = page.accessibility_tree()
        for role, name, description in READ_OUT:
            with self.subTest(role=role, name=name):
                self.assertTrue(any(r == role and n == name and d.startswith(description) for r, n, d in tree),
                                f"no {role} named {name}")
        # The description follows what the area shows.
        page.click("CheckBox3")
        self.assertIn("Schwarzer Hintergrund.", page.element("PaintBox1").get_attribute("aria-description"))
        # The menu's entries are named by their words alone.
        self.press(Keys.TAB)
        page.js("document.getElementById('PaintBox1').focus()")
        self.press(SHIFT_F10)
        entries = [n for r, n, _ in page.accessibility_tree() if r in ("menuitem", "menuitemradio")]
        self.assertEqual(entries, ["Bild speichern …", "Bild als SVG speichern …", "Bild kopieren", "Drucken …",
                                   "Link zu dieser Einstellung kopieren", "Elektronenflussrichtung",
                                   "technische Stromrichtung", "Deutsch", "English"])
        self.press(Keys.ESCAPE)
        # A run's start and end go to a polite live region.
        region = page.element("Announcements")
        self.assertEqual(region.get_attribute("aria-live"), "polite")
        page.set_pace(2000)
        page.click("Button1")
        self.assertEqual(region.get_attribute("textContent"), "Feldlinien werden gezeichnet")
        page.click("Button4")
        page.wait_for(lambda: page.run_state() == "done", 5, "the run did not end")
        self.assertEqual(region.get_attribute("textContent"), "Feldlinienbild fertig")
        # The info page's words are text.
        page.click("Button6")
        headings = [n for r, n, _ in page.accessibility_tree() if r == "heading"]
        self.assertEqual(headings[0], "Der Ringversuch zur Lenzschen Regel")
        self.assertEqual(len(headings), 6)
        self.assertIn("Zeitverlauf", headings)
        self.assertNoConsoleError()


if __name__ == "__main__":
    unittest.main()
