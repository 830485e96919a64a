# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The info page over the drawing area: what is changed while it shows takes
effect, nothing lands on it, and lifting it shows the area as it now is."""
import time
import unittest

from selenium.webdriver.common.keys import Keys

from pagetest import PageTest

MARKERS = ("Image2", "Image3", "Image4", "Image5")

# Drawn first or not, what is done while the info page shows, what the area
# shows after "zum Programm" (read in the page), and whether it holds lines.
WHILE_INFO_SHOWS = [
    (False, "click CheckBox3",
     "return !document.getElementById('Image6').hidden && document.getElementById('Image1').hidden", False),
    (False, "click Button1", "return document.getElementById('PaintBox1').dataset.run === 'done'", True),
    (False, "keys ScrollBar1", "return document.getElementById('Shape1').offsetLeft === 426", False),
    (True, "click Button3", f"return {list(MARKERS)}.every((m) => document.getElementById(m).hidden)", False),
    (False, "click CheckBox4", "return document.getElementById('PaintBox1').dataset.live === 'rested'", True),
]


class InfoPage(PageTest):
    def info_pixels(self):
        left, top, right, bottom = self.page.rect("Image7")
        clip = {"x": left, "y": top, "width": right - left, "height": bottom - top, "scale": 1}
        return self.page.driver.execute_cdp_cmd("Page.captureScreenshot", {"clip": clip})["data"]

    def do(self, action):
        how, name = action.split()
        if how == "click":
            self.page.click(name)
        else:
            self.page.element(name).send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)

    def test_changes_while_the_info_shows_are_there_on_return(self):
        page = self.page
        for drawn_first, action, shown, lines in WHILE_INFO_SHOWS:
            with self.subTest(action):
                page.set_pace(0)
                if drawn_first:
                    page.draw()
                page.click("Button6")
                info = self.info_pixels()
                self.do(action)
                page.wait_for(lambda: page.js(shown), 60, f"{action} did not take effect")
                time.sleep(0.2)
                self.assertEqual(self.info_pixels(), info, "something landed on the info page")
                page.click("Button5")
                self.assertTrue(page.hidden("Panel9"))
                self.assertTrue(page.js(shown))
                self.assertEqual(page.plotted() > 1000, lines)
                page.restart()
        self.assertNoConsoleError()


if __name__ == "__main__":
    unittest.main()
