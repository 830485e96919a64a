# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""How the page ends: "Ende" leaves a window that nothing operates and a way
to start again; a browser that cannot run the page is told why and what to
do, readably and in the reader's language."""
import re
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagetest import Page, PageTest
from test_keyboard import contrast

# How the browser is started, its languages, and what the page then says.
CANNOT_RUN = [
    (["--js-flags=--jitless"], "de", "de", "Der Browser führt kein WebAssembly aus"),
    (["--js-flags=--jitless"], "en-GB", "en", "The browser runs no WebAssembly"),
    (["--js-flags=--jitless"], "fr", "en", "The browser runs no WebAssembly"),
    (["--blink-settings=scriptEnabled=false"], "de", None, "Im Browser sind Skripte abgeschaltet."),
]

ADVICE = {"de": "anderen aktuellen Browser", "en": "another up-to-date browser"}

SAID = """
const box = [...document.querySelectorAll('.failure')].find((e) => e.offsetParent !== null);
const style = getComputedStyle(box);
return {text: box.innerText, lang: document.documentElement.lang, colour: style.color,
        background: style.backgroundColor, size: parseFloat(style.fontSize)};
"""


class Ending(PageTest):
    def test_ende_ends_the_run_and_offers_to_start_again(self):
        page = self.page
        page.set_pace(2000)
        page.click("Button1")
        page.click("Button2")
        page.wait_for(lambda: page.js("return document.getElementById('EndMessage') !== null"), 5, "no message")
        self.assertEqual(page.run_state(), "done")
        self.assertTrue(page.js("return document.getElementById('Form1').inert"))
        dialogs = [(role, name) for role, name, _ in page.accessibility_tree() if role == "alertdialog"]
        self.assertEqual(dialogs, [("alertdialog", "Induktar von Varnoll")])
        message = page.element("EndMessage")
        self.assertIn("Fenster jetzt schließen", message.text)
        # The message stays, and nothing beneath it takes the focus.
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(page.js("return document.getElementById('EndMessage').open"))
        page.js("document.getElementById('Button1').focus()")
        self.assertNotEqual(page.js("return document.activeElement.id"), "Button1")
        ActionChains(page.driver).send_keys(Keys.TAB, Keys.SPACE).perform()
        self.assertEqual(page.run_state(), "done")
        self.assertTrue(page.js("return document.getElementById('EndMessage').open"))
        # The message's one button starts the program again.
        message.find_element("css selector", "button").click()
        page.wait_for(lambda: page.run_state() == "idle", 30, "the program did not start again")
        self.assertIsNone(page.js("return document.getElementById('EndMessage')"))
        self.assertFalse(page.js("return document.getElementById('Form1').inert"))
        self.assertNoConsoleError()


class CannotRun(unittest.TestCase):
    def test_the_reader_is_told_why_and_what_to_do(self):
        for arguments, languages, lang, reason in CANNOT_RUN:
            with self.subTest(arguments=arguments, languages=languages):
                page = Page(languages=languages, arguments=arguments, wait=False)
                self.addCleanup(page.close)
                page.wait_for(lambda: page.js("return document.querySelector('.failure')?.offsetParent ?? null"),
                              30, "the page said nothing")
                said = page.js(SAID)
                self.assertIn(reason, said["text"])
                if lang:
                    self.assertEqual(said["lang"], lang)
                    self.assertIn(ADVICE[lang], said["text"])
                else:
                    # Without scripts the page cannot know the reader's language and says it in each.
                    self.assertIn(ADVICE["de"], said["text"])
                    self.assertIn(ADVICE["en"], page.js("return document.body.innerText"))
                self.assertGreaterEqual(contrast(said["colour"], said["background"]), 4.5)
                self.assertGreaterEqual(said["size"], 16)
                self.assertIsNone(re.search(r"is not defined|undefined", said["text"]))
                page.close()


if __name__ == "__main__":
    unittest.main()
