# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page speaks the reader's language by the desktop's rule, and keeps the
language chosen in its menu."""
import unittest

from pagetest import Page

# The browser's languages, the page's language, and some of what it then says.
LANGUAGES = [
    ("de", "de", "Zeichnen", "Elektromagneten verschieben", "info.jpg", "Ring und Elektromagnet im Abstand"),
    ("de-AT,en", "de", "Zeichnen", "Elektromagneten verschieben", "info.jpg", "Ring und Elektromagnet im Abstand"),
    ("en-US,de", "en", "Draw", "Move the electromagnet", "info-en.jpg", "Ring and electromagnet 40 mm apart"),
    ("fr", "en", "Draw", "Move the electromagnet", "info-en.jpg", "Ring and electromagnet 40 mm apart"),
    ("fr-CH,de-CH", "de", "Zeichnen", "Elektromagneten verschieben", "info.jpg", "Ring und Elektromagnet im Abstand"),
]

SAID = """
const asset = (name) => `data:image/jpeg;base64,${document.querySelector(`script[data-asset="${name}"]`)
  .textContent.trim()}`;
return {
  lang: document.documentElement.lang,
  draw: document.getElementById('Button1').textContent,
  slider: document.getElementById(document.getElementById('ScrollBar1').getAttribute('aria-labelledby')).textContent,
  info: ['info.jpg', 'info-en.jpg'].find((name) => document.getElementById('Image7').src === asset(name)),
  description: document.getElementById('PaintBox1').getAttribute('aria-description'),
};
"""


class Languages(unittest.TestCase):
    def open(self, languages):
        page = Page(languages=languages)
        self.addCleanup(page.close)
        return page

    def test_the_first_language_the_program_speaks_or_english(self):
        for languages, lang, draw, slider, info, description in LANGUAGES:
            with self.subTest(languages):
                page = self.open(languages)
                said = page.js(SAID)
                self.assertEqual([said["lang"], said["draw"], said["slider"], said["info"]],
                                 [lang, draw, slider, info])
                self.assertTrue(said["description"].startswith(description), said["description"])
                page.close()

    def test_the_language_chosen_in_the_menu_keeps_the_picture_and_is_kept(self):
        page = self.open("de")
        page.set_pace(0)
        page.draw()
        lines = page.plotted()
        page.js("document.getElementById('PaintBox1').dispatchEvent(new MouseEvent('contextmenu'))")
        page.js("[...document.querySelectorAll('#ContextMenu button')].find((e) => e.textContent === 'English')"
                ".click()")
        said = page.js(SAID)
        self.assertEqual([said["lang"], said["draw"], said["info"]], ["en", "Draw", "info-en.jpg"])
        self.assertTrue(said["description"].startswith("Ring and electromagnet"), said["description"])
        self.assertEqual(page.plotted(), lines, "the picture went with the language")
        self.assertEqual(page.driver.title, "Induktar by Varnoll")
        page.restart()
        self.assertEqual(page.js(SAID)["draw"], "Draw")
        self.assertEqual(page.console_errors(), [])


if __name__ == "__main__":
    unittest.main()
