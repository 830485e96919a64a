# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""A pupil let loose on the page: clicks, keys, taps, long presses, turns and
menu entries at random (INDUKTAR_WEB_SEED repeats a sequence), after which the
page has logged no error and still draws."""
import os
import random
import time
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


# The companion's own controls and the main window's choices, by name.
COMPANION_CHOICES = ["RadioButton10", "RadioButton11", "RadioButton13", "RadioButton14"]
MAIN_CHOICES = ["CheckBox1", "RadioButton1", "RadioButton2", "CheckBox2", "RadioButton6", "RadioButton7", "CheckBox4",
                "RadioButton9", "RadioButton5"]

# What both windows must show together, whatever came before; empty when they agree.
COMPANION_STATE = """
const open = !document.getElementById('Form2Frame').hidden;
const added = document.querySelector('#CheckBox1 input').checked;
if (document.getElementById('Panel7').hidden === (added || open)) {
  return 'the switching panel shows neither for added fields nor for the open companion';
}
if (!open && document.getElementById('Button9').textContent !== 'Abspielen') {
  return 'the closed companion still plays';
}
return '';
"""


# Open, play, close while playing, open, play and move the slider while playing,
# before the random steps: every seed then meets each of them at least once.
FIRST_CHOICES = (0, 1, 3, 0, 1, 2)


class RandomCompanionUse(unittest.TestCase):
    """The companion opened, played, its slider moved while playing, its ring changed, closed while playing and
    opened again, amid the main window's choices: only the user's operations reach the core, and both windows
    agree."""

    def setUp(self):
        self.seed = int(os.environ.get("INDUKTAR_WEB_SEED", random.SystemRandom().randrange(1 << 32)))
        print(f"INDUKTAR_WEB_SEED={self.seed}", flush=True)
        self.random = random.Random(self.seed)
        self.page = Page()
        self.addCleanup(self.page.close)

    def playing(self):
        return self.page.js("return !document.getElementById('Form2Frame').hidden"
                            " && document.getElementById('Button9').textContent === 'Anhalten'")

    def test_both_windows_stay_sound(self):
        page = self.page
        page.js("induktarProbe.recordOperations()")
        counts = {"played": 0, "moved while playing": 0, "closed while playing": 0}
        for step in range(STEPS):
            open = not page.hidden("Form2Frame")
            playing = self.playing()
            before = page.js("return induktarProbe.operations().length")
            choice = FIRST_CHOICES[step] if step < len(FIRST_CHOICES) else self.random.randrange(8)
            if choice == 0 or not open:
                page.click("Button8")
                done = "open"
            elif choice == 1:
                page.click("Button9")
                counts["played"] += 0 if playing else 1
                done = "play"
            elif choice == 2:
                page.js("const s = document.getElementById('ScrollBar2'); s.value = arguments[0];"
                        "s.dispatchEvent(new Event('input'));", self.random.randint(0, 1000))
                counts["moved while playing"] += 1 if playing else 0
                done = "time slider"
            elif choice == 3:
                page.click("Form2Close")
                counts["closed while playing"] += 1 if playing else 0
                done = "close"
            elif choice == 4:
                page.click(self.random.choice(COMPANION_CHOICES))
                done = "ring"
            else:
                name = self.random.choice(MAIN_CHOICES)
                if not page.hidden(name):
                    page.click(name)
                done = "choice"
            time.sleep(self.random.uniform(0, 0.06))
            operations = page.js("return induktarProbe.operations().length") - before
            self.assertLessEqual(operations, 1, f"step {step} {done}: INDUKTAR_WEB_SEED={self.seed}")
            self.assertEqual(page.js(COMPANION_STATE), "", f"step {step} {done}: INDUKTAR_WEB_SEED={self.seed}")
        self.assertTrue(all(counts.values()), counts)
        self.assertEqual(page.console_errors(), [], f"INDUKTAR_WEB_SEED={self.seed}")


if __name__ == "__main__":
    unittest.main()
