# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""Printing: the framed picture alone, as large as the page allows, in its
proportions."""
import base64
import re
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagetest import HEIGHT, WIDTH, PageTest

# How printing is asked for, and the picture then printed.
ASKED = [
    ("Ctrl+P", "IMG"),
    ("Drucken …", "IMG"),
    ("the browser's own menu", "CANVAS"),
]

PRINTED = """
const picture = document.querySelector('#PrintPicture > *');
const r = picture.getBoundingClientRect();
return {kind: picture.tagName, natural: [picture.naturalWidth ?? picture.width, picture.naturalHeight ?? picture.height],
        box: [r.width, r.height],
        shown: [...document.body.children].filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id),
        caption: document.querySelector('#PrintPicture > p')?.textContent ?? null};
"""


class Printing(PageTest):
    def ask(self, how):
        page = self.page
        if how == "Ctrl+P":
            ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("p").key_up(Keys.CONTROL).perform()
        elif how == "Drucken …":
            page.js("document.getElementById('PaintBox1').dispatchEvent(new MouseEvent('contextmenu'))")
            page.js("[...document.querySelectorAll('#ContextMenu button')]"
                    ".find((e) => e.firstChild.textContent === arguments[0]).click()", how)
        else:
            page.js("dispatchEvent(new Event('beforeprint')); window.printed = true;")

    def printed(self, how):
        """Asks for a print as `how` says; what the print style sheet shows, and the pages of its PDF."""
        page = self.page
        page.js("window.printed = false;")
        self.ask(how)
        page.wait_for(lambda: page.js("return window.printed"), 10, "nothing was printed")
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        printed = page.js(PRINTED)
        pdf = base64.b64decode(page.driver.execute_cdp_cmd("Page.printToPDF", {})["data"])
        printed["pages"] = len(re.findall(rb"/Type\s*/Page\b", pdf))
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        page.js("dispatchEvent(new Event('afterprint'))")
        return printed

    def test_the_framed_picture_alone_as_large_as_the_page_allows(self):
        page = self.page
        page.set_pace(0)
        page.draw()
        # Headless, the browser's print dialog would not come back; the page's own part is what counts.
        page.js("window.print = () => { window.printed = true; };")
        for how, kind in ASKED:
            with self.subTest(how):
                printed = self.printed(how)
                self.assertEqual(printed["kind"], kind)
                self.assertEqual(printed["natural"], [WIDTH, HEIGHT])
                self.assertEqual(printed["shown"], ["PrintPicture"])
                self.assertEqual(printed["caption"], None, "a still picture goes without caption")
                self.assertAlmostEqual(printed["box"][0], page.js("return document.body.clientWidth"), delta=1)
                self.assertEqual(printed["pages"], 1, "the picture took more than a page")
        self.assertNoConsoleError()

    def test_the_companions_instant_printed_with_its_caption_on_one_page(self):
        page = self.page
        page.js("window.print = () => { window.printed = true; };")
        page.click("Button8")
        page.wait_for(lambda: page.js("return document.getElementById('PaintBox1').dataset.instant !== undefined"),
                      30, "no picture of the instant")
        for how, kind in ASKED[1:]:
            with self.subTest(how):
                printed = self.printed(how)
                self.assertEqual(printed["kind"], kind)
                self.assertIn("Aluminiumring", printed["caption"])
                self.assertIn("t = ", printed["caption"])
                self.assertIn("Ringfeld", printed["caption"])
                self.assertEqual(printed["pages"], 1, "picture and caption took more than a page")
        self.assertNoConsoleError()

if __name__ == "__main__":
    unittest.main()
