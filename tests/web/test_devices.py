# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page on the screens of a school: the whole window fitted at load, on
every turn, and drawn at the screen's own resolution."""
import unittest

from pagetest import HEIGHT, WIDTH, Page, PlainRun, page_pixels

# name, viewport, device pixel ratio, a touch device (laid out as a phone or
# tablet lays out), and whether the page says that turning the device helps.
DEVICES = [
    ("desktop", (1025, 725), 1, False, False),
    ("Chromebook", (1366, 768), 1, False, False),
    ("projector", (1920, 1080), 1, False, False),
    ("old projector", (1024, 768), 1, False, False),
    ("iPad upright", (768, 1024), 2, True, True),
    ("iPad sideways", (1024, 768), 2, True, False),
    ("phone upright", (390, 844), 3, True, True),
    ("phone sideways", (844, 390), 3, True, False),
    ("smallest phone", (320, 568), 2, True, True),
]

# Controls that must be in view and usable at load.
IN_VIEW = ("PaintBox1", "Panel4", "Panel2", "Panel5", "Button1", "Button2", "Button6", "ScrollBar1")

PAGE_STATE = """
const html = document.documentElement;
const canvas = document.getElementById('PaintBox1');
return {
  overflow: [html.scrollWidth - html.clientWidth, html.scrollHeight - html.clientHeight],
  zoom: visualViewport.scale,
  canvas: [canvas.width, canvas.height],
  hint: document.getElementById('RotateHint').hidden ? null : document.getElementById('RotateHint').textContent,
};
"""


# Touch devices with "Zeitverlauf" open: name, viewport, device pixel ratio,
# and the word of the hint that says which way to turn (None: no hint).
WITH_COMPANION = [
    ("iPad sideways", (1024, 768), 2, "Hochkant"),
    ("iPad upright", (768, 1024), 2, None),
    ("iPad 10th generation sideways", (1080, 810), 2, "Hochkant"),
    ("iPad 10th generation upright", (810, 1080), 2, None),
    ("phone upright", (390, 844), 3, None),
    ("phone sideways", (844, 390), 3, None),
]

# Every control of both windows that shows: whether its centre is in view, and
# whether a touch there reaches the control itself and not what lies over it.
REACH = """
const [width, height] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
return [...document.querySelectorAll('#Screen button, #Screen input, #Screen label.control')]
  .filter((c) => !(c.tagName === 'INPUT' && c.closest('label')) && c.checkVisibility({ checkVisibilityCSS: true }))
  .map((c) => {
    const r = c.getBoundingClientRect();
    const [x, y] = [(r.left + r.right) / 2, (r.top + r.bottom) / 2];
    const hit = document.elementFromPoint(x, y);
    return {
      name: c.id || c.textContent,
      inView: x >= 0 && y >= 0 && x <= width && y <= height,
      reached: hit !== null && (hit === c || c.contains(hit)),
      under: hit === null ? null : hit.id || hit.tagName,
    };
  });
"""


# Screens with "Zeitverlauf" open, without touch: the scale the two windows
# share (beside: 1025 + 8 + 896 by 725; below: 1025 by 725 + 8 + 665) and
# whether they stand side by side.
PLACED = [
    ("projector", (1920, 1080), 1920 / 1929, True),
    ("Chromebook", (1366, 768), 1366 / 1929, True),
    ("school laptop", (1280, 800), 1280 / 1929, True),
    ("old projector", (1024, 768), 768 / 1398, False),
    ("upright screen", (1080, 1920), 1080 / 1025, False),
    ("large screen", (3860, 1450), 2.0, True),
]

# Where each window stands in the viewport and at what scale, read back from its transform.
PLACES = """
return ['Form1', 'Form2Frame'].map((id) => {
  const [, left, top, scale] = document.getElementById(id).style.transform
    .match(/translate\\(([-\\d.]+)px, ([-\\d.]+)px\\) scale\\(([-\\d.e]+)\\)/).map(Number);
  return { left, top, scale };
});
"""


def fit(width, height):
    return min(width / 1025, height / 725)


class Devices(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # One browser for the touch screens and one for the others, started when first needed.
        cls.browsers = {}

    def open(self, size, ratio, touch):
        if touch not in self.browsers:
            self.browsers[touch] = Page.browser()
            self.addClassCleanup(self.browsers[touch].close)
        page = self.browsers[touch]
        page.open(*size, ratio=ratio, mobile=touch, touch=touch)
        return page

    def test_the_whole_window_fits_every_screen_at_load(self):
        for name, (width, height), ratio, touch, hint in DEVICES:
            with self.subTest(name):
                page = self.open((width, height), ratio, touch)
                scale = fit(width, height)
                left, top, right, bottom = page.rect("Form1")
                self.assertAlmostEqual(right - left, 1025 * scale, delta=0.5)
                self.assertAlmostEqual(bottom - top, 725 * scale, delta=0.5)
                self.assertAlmostEqual(left, (width - 1025 * scale) / 2, delta=0.5)
                # Centred in the room above the hint, where it shows.
                room = page.rect("RotateHint")[1] if hint else height
                self.assertAlmostEqual(top, (room - 725 * scale) / 2, delta=0.5)
                for control in IN_VIEW:
                    box = page.rect(control)
                    self.assertTrue(0 <= box[0] and box[2] <= width + 0.5 and 0 <= box[1] and box[3] <= height + 0.5,
                                    f"{control} at {box} is not in view")
                state = page.js(PAGE_STATE)
                self.assertEqual(state["overflow"], [0, 0], "the page is wider or higher than the screen")
                self.assertEqual(state["zoom"], 1)
                # The drawing area has the screen's resolution, one canvas pixel a device pixel.
                self.assertAlmostEqual(state["canvas"][0], WIDTH * scale * ratio, delta=1)
                self.assertAlmostEqual(state["canvas"][1], HEIGHT * scale * ratio, delta=1)
                if hint:
                    self.assertIn("Quer", state["hint"])
                    self.assertGreaterEqual(page.rect("RotateHint")[1], bottom, "the hint covers the window")
                else:
                    self.assertIsNone(state["hint"])

    def test_the_windows_stand_where_the_cores_rule_places_them(self):
        for name, (width, height), scale, beside in PLACED:
            with self.subTest(name):
                page = self.open((width, height), 1, False)
                page.click("Button8")
                page.wait_for(lambda: not page.hidden("Form2Frame"), 10, "the companion did not open")
                main, companion = page.js(PLACES)
                placed = page.js("return induktarProbe.placement(...arguments)", width, height, True)
                self.assertAlmostEqual(placed["scale"], scale, places=9)
                for window, (left, top) in ((main, placed["main"]), (companion, placed["companion"])):
                    self.assertEqual((window["left"], window["top"]), (left, top))
                    # The browser keeps six figures of a transform.
                    self.assertAlmostEqual(window["scale"], placed["scale"], delta=1e-5)
                (main_left, main_top, main_right, main_bottom) = page.rect("Form1")
                (left, top, right, bottom) = page.rect("Form2Frame")
                if beside:
                    self.assertAlmostEqual(left - main_right, 8 * scale, delta=1)
                else:
                    self.assertAlmostEqual(top - main_bottom, 8 * scale, delta=1)
                self.assertTrue(0 <= min(main_left, left, main_top, top) and max(main_right, right) <= width
                                and max(main_bottom, bottom) <= height, "a window is cut off")

    def test_with_the_companion_open_every_control_is_reached_by_touch(self):
        for name, (width, height), ratio, turn in WITH_COMPANION:
            with self.subTest(name):
                page = self.open((width, height), ratio, True)
                page.click("Button8")
                page.wait_for(lambda: not page.hidden("Form2Frame"), 10, "the companion did not open")
                controls = page.js(REACH)
                self.assertIn("Button9", [c["name"] for c in controls])
                self.assertIn("ScrollBar2", [c["name"] for c in controls])
                for control in controls:
                    self.assertTrue(control["inView"], f"{control['name']} is out of view")
                    self.assertTrue(control["reached"], f"{control['name']} lies under {control['under']}")
                hint = page.js(PAGE_STATE)["hint"]
                if turn is None:
                    self.assertIsNone(hint)
                else:
                    self.assertIn(turn, hint)
                    windows_bottom = max(page.rect("Form1")[3], page.rect("Form2Frame")[3])
                    self.assertGreaterEqual(page.rect("RotateHint")[1], windows_bottom - 0.5)

    def test_turning_fits_again_and_draws_the_lines_anew_at_the_new_resolution(self):
        page = self.open((1024, 768), 2, True)
        page.set_pace(0)
        page.draw()
        sideways = page.plotted()
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 768, "height": 1024, "deviceScaleFactor": 2, "mobile": True})
        upright = round(WIDTH * fit(768, 1024) * 2)
        page.wait_for(lambda: page.js(PAGE_STATE)["canvas"][0] == upright, 10, "the area kept its resolution")
        page.wait_for(lambda: page.plotted() > 0, 10, "the lines were not drawn anew")
        # The same lines one device pixel wide on a smaller layer: fewer pixels, not none.
        self.assertLess(page.plotted(), sideways)
        self.assertGreater(page.plotted(), sideways * 0.6)
        self.assertAlmostEqual(page.rect("Form1")[2], 768, delta=0.5)
        self.assertIsNotNone(page.js(PAGE_STATE)["hint"])
        self.assertEqual(page.console_errors(), [])

    def test_at_twice_the_pixels_the_lines_are_one_device_pixel_wide_and_the_picture_stays_exact(self):
        page = self.open((1025, 725), 2, False)
        settings = dict(ring=True, addFields=False, switchOn=True, reversed=False, largeDbDt=True,
                        colorMode="grey", black=False, position=40)
        plain = PlainRun(settings, page.folder)
        page.set_pace(0)
        page.click("RadioButton8")
        page.draw()
        self.assertEqual(page.js(PAGE_STATE)["canvas"], [2 * WIDTH, 2 * HEIGHT])
        # The area's own pixels, for the clipboard and the files, are the run's to the last pixel.
        self.assertEqual(page_pixels(page.area_layer()), plain.pixels())
        # A line one pixel wide at twice the resolution has twice the pixels; a
        # line blown up would have four times as many.
        ratio = page.plotted() / len(plain.pixels())
        self.assertGreater(ratio, 1.6)
        self.assertLess(ratio, 2.4)
        self.assertEqual(page.js("return [induktar.PictureBuffer.width, induktar.PictureBuffer.height]"),
                         [WIDTH, HEIGHT])


if __name__ == "__main__":
    unittest.main()
