# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""A pupil let loose on the page: clicks, keys, taps, long presses, turns and
menu entries at random (INDUKTAR_WEB_SEED repeats a sequence), after which the
page has logged no error and still draws."""
import os
import random
import unittest

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagetest import Page

STEPS = 200

# What can be operated now, topmost at its centre: [[x, y]], in both windows.
# A message leaves only its buttons, an open menu adds its entries.
OPERABLE = """
const open = document.querySelector('dialog[open]');
const candidates = open ? [...open.querySelectorAll('button')]
  : [...document.querySelectorAll('#Form1 .button, #Form1 .radio, #Form1 .checkbox, #PaintBox1, #ContextMenu button,'
    + ' #Form2 .button, #Form2 .radio, #Form2 .slider, #PaintBox2, #Form2Close, #Form2Menu button')];
return candidates.filter((e) => e.offsetParent !== null).map((e, i) => {
  const r = e.getBoundingClientRect();
  const x = r.left + r.width / 2, y = r.top + r.height / 2;
  return e.contains(document.elementFromPoint(x, y)) ? [x, y] : null;
}).filter(Boolean);
"""

KEYS = [Keys.TAB, Keys.SPACE, Keys.ENTER, Keys.ESCAPE, Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.ARROW_UP,
        Keys.ARROW_DOWN, Keys.HOME, Keys.END, (Keys.SHIFT, Keys.F10), (Keys.SHIFT, Keys.TAB), (Keys.CONTROL, "s")]

SCREENS = [(1025, 725, 1), (768, 1024, 2), (1024, 768, 2), (390, 844, 3)]


class RandomUse(unittest.TestCase):
    def setUp(self):
        self.seed = int(os.environ.get("INDUKTAR_WEB_SEED", random.SystemRandom().randrange(1 << 32)))
        print(f"INDUKTAR_WEB_SEED={self.seed}", flush=True)
        self.random = random.Random(self.seed)
        self.page = Page(touch=True)
        self.addCleanup(self.page.close)

    def pick(self):
        operable = self.page.js(OPERABLE)
        return self.random.choice(operable) if operable else None

    def click(self):
        if target := self.pick():
            for kind in ("mousePressed", "mouseReleased"):
                self.page.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                    "type": kind, "x": target[0], "y": target[1], "button": "left", "clickCount": 1})

    def tap(self):
        if target := self.pick():
            self.page.touch("touchStart", *target)
            self.page.touch("touchEnd")

    def long_press(self):
        self.page.tap("PaintBox1", hold=0.6)

    def key(self):
        keys = self.random.choice(KEYS)
        chain = ActionChains(self.page.driver)
        if isinstance(keys, tuple):
            chain.key_down(keys[0]).send_keys(keys[1]).key_up(keys[0])
        else:
            chain.send_keys(keys)
        chain.perform()

    def slide(self):
        self.page.set_slider(self.random.randint(0, 100))

    def turn(self):
        width, height, ratio = self.random.choice(SCREENS)
        self.page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                         {"width": width, "height": height, "deviceScaleFactor": ratio,
                                          "mobile": False})

    def test_nothing_goes_wrong(self):
        page = self.page
        # A print dialog would not come back headless.
        page.js("window.print = () => {};")
        actions = [(12, self.click), (4, self.tap), (6, self.key), (2, self.slide), (1, self.long_press),
                   (1, self.turn)]
        weights = [weight for weight, _ in actions]
        for step in range(STEPS):
            action = self.random.choices([a for _, a in actions], weights)[0]
            try:
                action()
            except WebDriverException as error:
                # A page that reloads ("Neu starten") may answer a step late.
                print(f"step {step}: {action.__name__}: {error.msg}", flush=True)
                page.wait_for(lambda: page.run_state() is not None, 30, "the page did not come back")
                page.js("window.print = () => {};")
        self.assertEqual(page.console_errors(), [], f"INDUKTAR_WEB_SEED={self.seed}")
        # The page still draws.
        if page.js("return document.getElementById('Form1').inert"):
            page.wait_for(lambda: page.js("return document.getElementById('EndMessage') !== null"), 5, "no message")
            page.driver.find_element("css selector", "#EndMessage button").click()
            page.wait_for(lambda: page.js("return window.induktar !== undefined"
                                          " && !document.getElementById('Form1').inert"),
                          30, "the page did not start again")
        page.js("document.querySelector('dialog[open]')?.close()")
        page.js("document.getElementById('ContextMenu').hidden = true")
        if not page.hidden("Panel9"):
            page.click("Button5")
        page.set_pace(0)
        page.click("Button3")
        page.draw(300)
        self.assertGreater(page.plotted(), 0)


if __name__ == "__main__":
    unittest.main()
