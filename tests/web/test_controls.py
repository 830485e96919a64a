# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""What each control of the page does, as the desktop window's handlers do it."""
import pathlib
import struct
import time
import unittest
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagetest import PageTest

MARKERS = ("Image2", "Image3", "Image4", "Image5")
RED = 0x0000FF

# Controls clicked first, the control, and whether it clears the picture.
CLEARING = [
    ([], "RadioButton8", False),
    (["RadioButton8"], "RadioButton3", False),
    ([], "CheckBox1", False),
    (["CheckBox1"], "RadioButton1", False),
    (["CheckBox1"], "RadioButton2", True),
    (["CheckBox1", "RadioButton2"], "RadioButton1", True),
    (["CheckBox1"], "CheckBox2", True),
    (["CheckBox1"], "RadioButton6", False),
    (["CheckBox1"], "RadioButton7", True),
    (["CheckBox1", "RadioButton7"], "RadioButton6", True),
    ([], "RadioButton4", False),
    ([], "RadioButton9", False),
    (["RadioButton9"], "RadioButton5", False),
    ([], "CheckBox3", True),
    (["CheckBox3"], "CheckBox3", True),
    ([], "Button3", True),
    ([], "Button4", False),
    ([], "Button6", False),
]

# Felder addieren, start set, umpolen, switching on -> markers shown.
MARKER_CASES = [
    (False, "RadioButton8", False, True, ("Image5", "Image4")),
    (False, "RadioButton3", False, True, ()),
    (True, "RadioButton3", False, True, ("Image5", "Image4")),
    (True, "RadioButton8", False, False, ("Image2", "Image3")),
    (True, "RadioButton3", True, True, ("Image2", "Image3")),
    (True, "RadioButton8", True, False, ("Image5", "Image4")),
]


class Controls(PageTest):
    def test_every_kind_of_command_the_core_names_has_its_handler(self):
        kinds = self.page.js("return induktar.core.names.commandKinds")
        handlers = self.page.js("return Object.keys(Object.getPrototypeOf(induktar).commands)")
        self.assertGreater(len(kinds), 10)
        self.assertCountEqual(handlers, kinds)

    def plot_red(self):
        self.page.js("induktar.area.set(100, 100, arguments[0]); induktar.area.flush();", RED)

    def pixel(self, px, py):
        return self.page.js(
            "return Array.from(document.getElementById('PaintBox1').getContext('2d')"
            ".getImageData(arguments[0], arguments[1], 1, 1).data)", px, py)

    def test_which_controls_clear_the_picture(self):
        for before, control, clears in CLEARING:
            with self.subTest(before=before, control=control):
                for name in before:
                    self.page.click(name)
                self.plot_red()
                self.page.click(control)
                self.assertEqual(self.pixel(100, 100) == [0, 0, 0, 0], clears)
                self.assertEqual(self.page.run_state(), "idle")
                self.page.restart()

    def test_markers_follow_the_selections_at_zeichnen(self):
        for added, start, reversed_, switch_on, shown in MARKER_CASES:
            with self.subTest(added=added, start=start, reversed=reversed_, switch_on=switch_on):
                page = self.page
                page.click(start)
                if added:
                    page.click("CheckBox1")
                    if reversed_:
                        page.click("CheckBox2")
                    page.click("RadioButton1" if switch_on else "RadioButton2")
                page.click("Button1")
                page.click("Button4")
                self.assertEqual([m for m in MARKERS if not page.hidden(m)], sorted(shown))
                page.restart()

    def test_umpolen_swaps_the_poles_and_hides_the_markers(self):
        page = self.page
        page.set_pace(0)
        page.click("RadioButton8")
        page.draw()
        self.assertFalse(page.hidden("Image5"))
        page.click("CheckBox1")
        page.click("CheckBox2")
        self.assertEqual([page.element("Label1").text, page.element("Label2").text], ["S", "N"])
        self.assertTrue(all(page.hidden(m) for m in MARKERS))
        self.assertEqual(page.run_state(), "idle")
        self.assertEqual(page.plotted(), 0)
        page.click("CheckBox2")
        self.assertEqual([page.element("Label1").text, page.element("Label2").text], ["N", "S"])

    def test_panels_and_scene_pictures_switch(self):
        page = self.page
        page.click("CheckBox1")
        self.assertFalse(page.hidden("Panel7"))
        page.click("CheckBox1")
        self.assertTrue(page.hidden("Panel7"))
        self.assertFalse(page.hidden("Panel8"))
        page.click("CheckBox3")
        self.assertEqual([page.hidden("Image1"), page.hidden("Image6")], [True, False])
        page.click("CheckBox3")
        self.assertEqual([page.hidden("Image1"), page.hidden("Image6")], [False, True])

    def test_slider_by_keyboard_moves_the_electromagnet(self):
        page = self.page
        self.plot_red()
        slider = page.element("ScrollBar1")
        slider.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(slider.get_attribute("value"), "41")
        self.assertEqual([page.left(n) for n in ("Shape1", "Shape2", "Shape3", "Label1", "Label2", "Label3")],
                         [422, 556, 556, 452, 756, 452])
        self.assertEqual(page.plotted(), 0)
        slider.send_keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
        self.assertEqual(page.left("Shape1"), 414)
        slider.send_keys(Keys.HOME)
        self.assertEqual(page.left("Shape1"), 258)
        slider.send_keys(Keys.END)
        self.assertEqual(page.left("Shape1"), 658)

    def test_a_run_keeps_its_settings_and_ignores_zeichnen(self):
        page = self.page
        page.set_pace(2000)
        page.click("Button1")
        self.assertEqual(page.run_state(), "running")
        page.click("RadioButton8")
        page.click("Button1")
        self.assertTrue(page.hidden("Image5"), "the ring's markers would come with a new run")
        self.assertEqual(page.js("return induktarProbe.lastRun().ring"), False)
        page.click("Button4")
        page.wait_for(lambda: page.run_state() == "done", 5, "the run did not end")

    def test_clearing_during_a_run_cancels_it_first(self):
        page = self.page
        page.set_pace(2000)
        page.click("Button1")
        time.sleep(0.5)
        self.assertGreater(page.plotted(), 0)
        page.click("Button3")
        self.assertEqual(page.run_state(), "idle")
        time.sleep(0.5)
        self.assertFalse(page.js("return induktarProbe.runInFlight()"))
        self.assertEqual(page.plotted(), 0, "the cancelled run's last steps stay out of the cleared picture")

    def test_info_and_back_to_the_programme(self):
        page = self.page
        page.set_pace(0)
        page.draw()
        lines = page.plotted()
        page.click("Button6")
        self.assertFalse(page.hidden("Panel9"))
        self.assertEqual(page.js("return document.getElementById('Image7').naturalWidth"), 699)
        page.click("Button5")
        self.assertTrue(page.hidden("Panel9"))
        # The lines stayed beneath the info page; nothing of the page is drawn into the area.
        self.assertEqual(page.plotted(), lines, "the lines are not as they were")
        self.assertEqual(page.js("return [induktar.PictureBuffer.width, induktar.PictureBuffer.height]"), [780, 640])
        self.assertGreater(lines, 1000)

    def test_zwischenablager_frames_the_picture_and_hands_it_on(self):
        page = self.page
        page.click("Button7")
        for corner in ((0, 0), (779, 0), (0, 639), (779, 639), (400, 0)):
            self.assertEqual(self.pixel(*corner), [0, 0, 0, 255], corner)
        self.assertEqual(self.pixel(400, 300)[3], 0)
        # Headless, the browser may refuse the clipboard; then the page says so and offers the file.
        time.sleep(0.5)
        message = page.js("return document.getElementById('ClipboardMessage')?.textContent ?? null")
        if message is not None:
            self.assertIn("Zwischenablage", message)
            self.assertIn("Bild speichern …", message)
            page.driver.find_element("css selector", "#ClipboardMessage button").click()
            self.assertSaved()

    def assertSaved(self):
        saved = self.page.downloads / "Feldlinien.png"
        self.page.wait_for(saved.exists, 10, "no picture was saved")
        header = saved.read_bytes()[:24]
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", header[16:24]), (780, 640))

    def test_ctrl_s_saves_the_framed_picture(self):
        ActionChains(self.page.driver).key_down(Keys.CONTROL).send_keys("s").key_up(Keys.CONTROL).perform()
        self.assertSaved()
        # Saving leaves the screen as it is.
        self.assertEqual(self.pixel(0, 0)[3], 0)

    def test_context_menu_of_the_drawing_area(self):
        page = self.page
        ActionChains(page.driver).context_click(page.element("PaintBox1")).perform()
        self.assertFalse(page.hidden("ContextMenu"))
        entries = [e.text.split("\n")[0] for e in page.driver.find_elements("css selector", "#ContextMenu button")]
        self.assertEqual(entries, ["Bild speichern …", "Bild als SVG speichern …", "Bild kopieren", "Drucken …",
                                   "Link zu dieser Einstellung kopieren", "Elektronenflussrichtung", "technische Stromrichtung", "Deutsch", "English"])
        self.menu_entry("Bild kopieren").click()
        self.assertTrue(page.hidden("ContextMenu"))
        self.assertEqual(self.pixel(0, 0), [0, 0, 0, 255])

    def menu_entry(self, caption):
        ActionChains(self.page.driver).context_click(self.page.element("PaintBox1")).perform()
        for entry in self.page.driver.find_elements("css selector", "#ContextMenu button"):
            if entry.text.split("\n")[0] == caption:
                return entry
        raise AssertionError(f"no entry {caption}")

    def shown_markers(self):
        return [m for m in MARKERS if not self.page.hidden(m)]

    def test_conventional_current_turns_each_marker_and_is_remembered(self):
        page = self.page
        page.click("RadioButton8")
        page.click("Button1")
        page.click("Button4")
        self.assertEqual(self.shown_markers(), ["Image4", "Image5"])
        self.assertEqual(self.menu_entry("Elektronenflussrichtung").get_attribute("aria-checked"), "true")
        self.menu_entry("technische Stromrichtung").click()
        self.assertEqual(self.shown_markers(), ["Image2", "Image3"])
        self.assertEqual(self.menu_entry("technische Stromrichtung").get_attribute("aria-checked"), "true")
        page.js("document.getElementById('ContextMenu').hidden = true")
        # The next visit keeps the choice.
        page.restart()
        page.click("RadioButton8")
        page.click("Button1")
        page.click("Button4")
        self.assertEqual(self.shown_markers(), ["Image2", "Image3"])
        self.menu_entry("Elektronenflussrichtung").click()
        self.assertEqual(self.shown_markers(), ["Image4", "Image5"])
        self.assertNoConsoleError()

    def saved_svg(self, name):
        saved = self.page.downloads / name
        self.page.wait_for(saved.exists, 10, f"no {name} was saved")
        root = ElementTree.parse(saved).getroot()
        self.assertEqual((root.get("width"), root.get("height")), ("780", "640"))
        return root

    def test_svg_picture_holds_the_lines_since_the_last_clear(self):
        page = self.page
        page.set_pace(0)
        page.click("RadioButton8")
        page.draw()
        self.menu_entry("Bild als SVG speichern …").click()
        svg = "{http://www.w3.org/2000/svg}"
        drawn = self.saved_svg("Feldlinien.svg")
        self.assertGreater(len(drawn.findall(f".//{svg}polyline")), 50)
        self.assertIn("Elektromagnet", [t.text for t in drawn.iter(f"{svg}text")])
        (page.downloads / "Feldlinien.svg").unlink()
        page.click("Button3")
        self.menu_entry("Bild als SVG speichern …").click()
        cleared = self.saved_svg("Feldlinien.svg")
        self.assertEqual(cleared.findall(f".//{svg}polyline"), [])
        self.assertNoConsoleError()

    # The page keeps the lines its area shows for the SVG picture: a run adds
    # to them, "Löschen" empties them, a complete picture of "Linien
    # mitführen" replaces them, and at rest it is the run's own picture.
    def test_svg_picture_follows_runs_clearing_and_complete_pictures(self):
        page = self.page
        svg = "{http://www.w3.org/2000/svg}"

        def saved():
            path = page.downloads / "Feldlinien.svg"
            self.menu_entry("Bild als SVG speichern …").click()
            page.wait_for(path.exists, 10, "no Feldlinien.svg was saved")
            time.sleep(0.2)
            text = path.read_text(encoding="utf-8")
            path.unlink()
            return text

        def polylines(text):
            return [ElementTree.tostring(p) for p in ElementTree.fromstring(text).iter(f"{svg}polyline")]

        page.set_pace(0)
        page.click("RadioButton8")
        page.draw()
        once = saved()
        self.assertGreater(len(polylines(once)), 50)
        page.draw()
        self.assertEqual(polylines(saved()), 2 * polylines(once))
        page.click("Button3")
        self.assertEqual(polylines(saved()), [])
        page.click("CheckBox4")
        page.wait_for(lambda: page.js("return induktarProbe.linesAtRest()"), 60, "the picture did not come to rest")
        self.assertEqual(saved(), once)
        self.assertNoConsoleError()

    def test_ende_ends_the_run_and_says_the_window_may_be_closed(self):
        page = self.page
        page.set_pace(2000)
        page.click("Button1")
        page.click("Button2")
        page.wait_for(lambda: page.run_state() == "done", 5, "the run did not end")
        page.wait_for(lambda: page.js("return document.getElementById('EndMessage') !== null"), 5, "no notice")
        self.assertIn("Fenster jetzt schließen", page.element("EndMessage").text)
        self.assertNoConsoleError()


if __name__ == "__main__":
    unittest.main()
