# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
""""Linien mitführen" in the page: complete pictures that follow the selections."""
import unittest

from selenium.webdriver.common.keys import Keys

from pagetest import PageTest, PlainRun, page_pixels

DEFAULTS = {
    "ring": False,
    "addFields": False,
    "switchOn": True,
    "reversed": False,
    "largeDbDt": True,
    "colorMode": "grey",
    "black": False,
    "position": 40,
}


class LiveLines(PageTest):
    def live_state(self):
        return self.page.js("return document.getElementById('PaintBox1').dataset.live ?? ''")

    def wait_until_rested(self):
        self.page.wait_for(lambda: self.live_state() == "rested", 120, "the lines never came to rest")

    def test_ten_right_arrows_leave_only_the_last_position(self):
        page = self.page
        plain = PlainRun(dict(DEFAULTS, position=50), page.folder)
        page.click("CheckBox4")
        slider = page.element("ScrollBar1")
        for _ in range(10):
            slider.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(slider.get_attribute("value"), "50")
        self.wait_until_rested()
        self.assertEqual(page_pixels(page.layer()), plain.pixels())
        self.assertNoConsoleError()

    def test_every_change_shows_the_picture_with_its_markers(self):
        page = self.page
        page.click("CheckBox4")
        self.wait_until_rested()
        for control in ("RadioButton8", "CheckBox1", "RadioButton2", "RadioButton9"):
            page.click(control)
        plain = PlainRun(dict(DEFAULTS, ring=True, addFields=True, switchOn=False, colorMode="two"), page.folder)
        self.wait_until_rested()
        self.assertEqual(page_pixels(page.layer()), plain.pixels())
        # Switching off with the fields added: dot on top, cross at the bottom.
        self.assertEqual([m for m in ("Image2", "Image3", "Image4", "Image5") if not page.hidden(m)],
                         ["Image2", "Image3"])

    def test_zeichnen_still_grows_and_unchecked_the_slider_clears(self):
        page = self.page
        page.click("CheckBox4")
        self.wait_until_rested()
        complete = page.plotted()
        page.set_pace(2000)
        page.click("Button1")
        self.assertEqual(page.run_state(), "running")
        self.assertLess(page.plotted(), complete / 2)
        page.click("Button4")
        page.click("CheckBox4")
        page.element("ScrollBar1").send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(page.plotted(), 0)
        page.wait_for(lambda: page.js("return induktarProbe.linesAtRest()"), 60, "a picture stayed on its way")
        self.assertEqual(page.plotted(), 0)

    def svg(self):
        return self.page.driver.execute_async_script("induktar.WithSvgPicture(arguments[0]);")

    # A complete picture that is never shown (given up on its way, or stale)
    # must not become the lines of the SVG picture.
    def test_a_picture_never_shown_leaves_the_svg_as_it_is(self):
        page = self.page
        page.click("CheckBox4")
        self.wait_until_rested()
        shown = self.svg()
        self.assertIn("<polyline", shown)
        page.driver.execute_async_script(
            "const done = arguments[0];"
            "const heard = (event) => { if (event.data.type === 'picture' && event.data.serial === 999) {"
            "  induktar.worker.removeEventListener('message', heard); done(); } };"
            "induktar.worker.addEventListener('message', heard);"
            "induktar.worker.postMessage({ type: 'picture', serial: 999, settings: induktarProbe.settings() | 1,"
            "  exact: false });"
        )
        self.assertEqual(self.svg(), shown)
        self.assertNoConsoleError()


if __name__ == "__main__":
    unittest.main()
