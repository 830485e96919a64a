# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page's address holds its setting: opened at a fragment it shows it,
what it cannot take it leaves out and names in one line, and the address
follows the settings as they change, replacing its entry."""
import unittest
import urllib.parse

from pagetest import Page

LESSON = "#start=ring&add&colour=two&position=60&ring=copper&time-course"

NOTE = "return [document.getElementById('AddressNote').hidden, document.getElementById('AddressNote').textContent," \
       " document.getElementById('AddressNote').children.length]"


def fragment(page):
    return urllib.parse.unquote(page.js("return location.hash"))


class OpenedAtAnAddress(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Page.browser()
        cls.addClassCleanup(cls.browser.close)

    def open(self, address):
        self.browser.open(address=address)
        return self.browser

    def test_shows_the_setting_with_the_time_course_and_draws_it(self):
        page = self.open(LESSON + "&time=1.86")
        for name in ("RadioButton8", "CheckBox1", "RadioButton9", "RadioButton1", "RadioButton11"):
            self.assertTrue(page.checked(name), name)
        self.assertEqual(page.js("return Number(document.getElementById('ScrollBar1').value)"), 60)
        self.assertFalse(page.hidden("Form2Frame"))
        # The instant lands on the slider's step nearest to it; the slider covers
        # the beginning, 0 ... 30 ms, at 0.03 ms a step.
        self.assertEqual(page.js("return Number(document.getElementById('ScrollBar2').value)"), 62)
        self.assertTrue(page.hidden("AddressNote"))
        page.set_pace(0)
        page.draw()
        self.assertGreater(page.plotted(), 1000)
        # The address says what is shown, in the core's order and words.
        page.wait_for(lambda: fragment(page) != LESSON + "&time=1.86", 5, "the address did not follow")
        self.assertEqual(fragment(page), "#start=ring&add&colour=two&position=60&time-course&ring=copper&time=1.86")

    def test_sets_the_time_courses_drive_and_suspension(self):
        page = self.open("#time-course&drive=ac&frequency=63&ring-free")
        for name in ("RadioButton16", "RadioButton18"):
            self.assertTrue(page.checked(name), name)
        # The frequency lands on its slider's nearest step of 10 Hz.
        self.assertEqual(page.js("return Number(document.getElementById('ScrollBar3').value)"), 6)
        self.assertEqual(page.element("Label16").text, "60 Hz")
        self.assertTrue(page.hidden("AddressNote"))
        page.wait_for(lambda: fragment(page) == "#time-course&drive=ac&frequency=60&ring-free", 5,
                      f"the address is {fragment(page)}")

    def test_language_convention_and_lines_that_follow(self):
        page = self.open("#language=en&current=conventional&lines-follow&switch=off&dbdt=small&black&reverse")
        self.assertEqual(page.js("return document.documentElement.lang"), "en")
        self.assertEqual(page.element("Button1").text, "Draw")
        self.assertEqual(page.js("return induktar.convention"), "conventional")
        for name in ("CheckBox4", "RadioButton2", "RadioButton7", "CheckBox3", "CheckBox2"):
            self.assertTrue(page.checked(name), name)

    def test_leaves_out_what_it_cannot_take_and_says_so(self):
        cases = [
            ("#position=900&add", True, "„position=900“ (erlaubt 0..100)"),
            ("#zoom=3&add", True, "„zoom=3“ (unbekannt)"),
            ("#add&add", True, "„add“ (doppelt)"),
            ("#add=yes", False, "„add=yes“ (nur „add“)"),
            ("#start=" + "r" * 60 + "&add", True, "(zu lang)"),
            ("#%3Cimg%20src=x%20onerror=alert(1)%3E&add", True, "„<img src=x onerror=alert…“ (unbekannt)"),
        ]
        page = self.open("")
        for address, added, said in cases:
            with self.subTest(address):
                page.driver.get("about:blank")
                page.driver.get(page.url + address)
                page.wait_for(lambda: page.run_state() == "idle", 30, "the page did not start")
                hidden, text, children = page.js(NOTE)
                self.assertFalse(hidden)
                self.assertTrue(text.startswith("Aus der Adresse nicht übernommen: "), text)
                self.assertIn(said, text)
                self.assertEqual(children, 0, "outside text became markup")
                self.assertEqual(page.checked("CheckBox1"), added)
                self.assertEqual(page.js("return Number(document.getElementById('ScrollBar1').value)"), 40)
                self.assertEqual(page.js("return document.querySelectorAll('img[src=x]').length"), 0)
                page.click("AddressNote")
                self.assertTrue(page.hidden("AddressNote"))
        self.assertEqual(page.console_errors(), [])

    def test_the_address_follows_the_settings_in_one_entry(self):
        page = self.open("")
        entries = page.js("return history.length")
        steps = [
            (lambda: page.click("RadioButton8"), "#start=ring"),
            (lambda: page.set_slider(70), "#start=ring&position=70"),
            (lambda: page.click("Button8"), "#start=ring&position=70&time-course"),
            (lambda: page.click("RadioButton12"), "#start=ring&position=70&time-course&ring=cold-aluminium"),
            (lambda: page.click("Form2Close"), "#start=ring&position=70&ring=cold-aluminium"),
            (lambda: page.click("RadioButton3"), "#position=70&ring=cold-aluminium"),
        ]
        for act, expected in steps:
            with self.subTest(expected):
                act()
                page.wait_for(lambda: fragment(page) == expected, 5, f"the address is {fragment(page)}")
        self.assertEqual(page.js("return history.length"), entries)
        # Edited by hand, the address is taken at once.
        page.js("location.hash = 'add&colour=single'")
        page.wait_for(lambda: page.checked("CheckBox1") and page.checked("RadioButton4"), 5, "not taken")

    def test_the_menu_copies_the_link_to_the_setting(self):
        page = self.open("#colour=two")
        page.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": page.url, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        page.click("RadioButton8")
        page.js("document.getElementById('PaintBox1').dispatchEvent(new MouseEvent('contextmenu'))")
        page.js("[...document.querySelectorAll('#ContextMenu button')]"
                ".find((e) => e.textContent === 'Link zu dieser Einstellung kopieren').click()")
        copied = page.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done('refused: ' + e));")
        self.assertEqual(copied, page.url + "#start=ring&colour=two")


if __name__ == "__main__":
    unittest.main()
