# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""Drawing runs in the page: their lines against an independent implementation,
their pace, and a main thread that never stalls."""
import os
import random
import tempfile
import time
import unittest

from pagetest import PageTest, PlainRun, page_pixels

DESIGNED_PACE = 20000
START_SETTINGS = dict(ring=False, addFields=False, switchOn=True, reversed=False, largeDbDt=True,
                      colorMode="grey", black=False, position=40)
COLOUR_BUTTONS = {"single": "RadioButton4", "grey": "RadioButton5", "two": "RadioButton9"}


def random_settings(generator):
    return dict(ring=generator.random() < 0.5, addFields=generator.random() < 0.5,
                switchOn=generator.random() < 0.5, reversed=generator.random() < 0.5,
                largeDbDt=generator.random() < 0.5, colorMode=generator.choice(list(COLOUR_BUTTONS)),
                black=generator.random() < 0.5, position=generator.randint(0, 100))


def control_states(s):
    """The page's controls as the settings put them, by the controls' names."""
    return dict(RadioButton8=s["ring"], CheckBox1=s["addFields"], RadioButton1=s["switchOn"],
                CheckBox2=s["reversed"], RadioButton6=s["largeDbDt"], RadioButton4=s["colorMode"] == "single",
                RadioButton9=s["colorMode"] == "two", CheckBox3=s["black"], ScrollBar1=s["position"])


class Agreement(PageTest):
    def apply(self, s):
        """Sets the controls as a user would, from the start state."""
        page = self.page
        page.click("RadioButton8" if s["ring"] else "RadioButton3")
        if s["addFields"]:
            page.click("CheckBox1")
            page.click("RadioButton1" if s["switchOn"] else "RadioButton2")
            if s["reversed"]:
                page.click("CheckBox2")
            page.click("RadioButton6" if s["largeDbDt"] else "RadioButton7")
        page.click(COLOUR_BUTTONS[s["colorMode"]])
        if s["black"]:
            page.click("CheckBox3")
        page.set_slider(s["position"])
        # Without added fields the hidden buttons keep their start state.
        if not s["addFields"]:
            s.update(switchOn=True, reversed=False, largeDbDt=True)
        expected = control_states(s)
        shown = page.js("return induktarProbe.controls()")
        self.assertEqual({name: shown[name] for name in expected}, expected)

    def check_against_reference(self, settings):
        print(f"settings: {settings}", flush=True)
        self.apply(settings)
        self.page.set_pace(0)
        started = time.monotonic()
        with tempfile.TemporaryDirectory() as folder:
            # The reference traces natively while the page traces in its worker.
            reference_run = PlainRun(settings, folder)
            self.page.draw(300)
            drawn = page_pixels(self.page.layer())
            reference = reference_run.pixels()
        shared = [p for p in reference if p in drawn]
        recall = len(shared) / len(reference)
        same = sum(1 for p in shared if drawn[p] == reference[p]) / len(shared)
        print(f"recall {recall:.5f}, same colour {same:.5f}, reference {len(reference)} pixels, page {len(drawn)}, "
              f"{time.monotonic() - started:.1f} s", flush=True)
        self.assertGreater(len(reference), 1000)
        self.assertGreaterEqual(recall, 0.995)
        self.assertGreaterEqual(same, 0.995)
        self.assertNoConsoleError()

    def test_default_run(self):
        self.check_against_reference(dict(START_SETTINGS))
        self.assertTrue(all(self.page.hidden(m) for m in ("Image2", "Image3", "Image4", "Image5")))

    def test_settings_no_test_names(self):
        seed = int(os.environ.get("INDUKTAR_WEB_SEED", random.SystemRandom().randrange(1 << 32)))
        print(f"INDUKTAR_WEB_SEED={seed}", flush=True)
        generator = random.Random(seed)
        for _ in range(2):
            with self.subTest(seed=seed):
                self.check_against_reference(random_settings(generator))
            self.setUp()


class Pace(PageTest):
    def sample(self, seconds):
        """(time, steps, plotted pixels) every 0.5 s while the run is in flight."""
        samples = []
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and self.page.run_state() == "running":
            samples.append((time.monotonic(), self.page.steps(), self.page.plotted()))
            time.sleep(0.5)
        return samples

    def test_lines_grow_visibly_at_the_pace_set(self):
        # A pace the core keeps up with on any machine, so that only the pacing is measured.
        pace = 2000
        self.page.set_pace(pace)
        self.page.click("Button1")
        samples = self.sample(3.2)
        self.page.click("Button4")
        self.assertGreaterEqual(len(samples), 5)
        pixels = [s[2] for s in samples]
        self.assertEqual(pixels, sorted(pixels))
        self.assertGreater(pixels[-1], pixels[1] + 500, "the lines grow while the run is in flight")
        (t0, steps0, _), (t1, steps1, _) = samples[1], samples[-1]
        ratio = (steps1 - steps0) / ((t1 - t0) * pace)
        print(f"steps at {pace}/s: ratio {ratio:.3f}")
        # Polled through WebDriver, each sample may be late by a few tens of milliseconds.
        self.assertGreaterEqual(ratio, 0.85)
        self.assertLessEqual(ratio, 1.15)

    def test_a_run_takes_its_designed_time(self):
        # Unpaced first, to show how much room the core leaves the designed pace here.
        self.page.set_pace(0)
        started = time.monotonic()
        self.page.draw(300)
        throughput = self.page.steps() / (time.monotonic() - started)
        print(f"the core traces {throughput:.0f} steps/s in the page's worker")
        self.page.click("Button3")
        self.page.set_pace(DESIGNED_PACE)
        started = time.monotonic()
        self.page.draw(300)
        ratio = (time.monotonic() - started) / (self.page.steps() / DESIGNED_PACE)
        print(f"run time / designed time: {ratio:.3f}")
        self.assertGreaterEqual(ratio, 0.85)
        self.assertLessEqual(ratio, 1.15)


WATCH_LONG_TASKS = """
window.longTasks = [];
new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => e.duration)))
  .observe({type: 'longtask'});
"""

# The time from the click on "Abbrechen" until the run's picture is taken, and
# the steps drawn when the click came (read in the page: through WebDriver the
# count would be a few hundred milliseconds of the run late).
MEASURE_CANCEL = """
const box = document.getElementById('PaintBox1');
window.cancelLatency = null;
window.stepsAtCancel = null;
document.getElementById('Button4').addEventListener('click', () => {
  const clicked = performance.now();
  window.stepsAtCancel = induktarProbe.steps();
  new MutationObserver((changes, observer) => {
    if (box.dataset.run === 'done') { window.cancelLatency = performance.now() - clicked; observer.disconnect(); }
  }).observe(box, {attributes: true});
}, {capture: true, once: true});
"""


class Responsiveness(PageTest):
    def test_no_long_task_during_a_run_and_a_quick_cancel(self):
        self.page.js(WATCH_LONG_TASKS)
        self.page.js(MEASURE_CANCEL)
        self.page.click("Button1")
        # The default run lasts 3 s at the designed pace: cancel well inside it.
        time.sleep(1.5)
        self.assertEqual(self.page.run_state(), "running")
        self.page.click("Button4")
        self.page.wait_for(lambda: self.page.run_state() == "done", 5, "the cancelled run did not end")
        latency = self.page.js("return window.cancelLatency")
        long_tasks = self.page.js("return window.longTasks")
        print(f"cancel latency {latency:.1f} ms; long tasks {long_tasks}")
        # A task of the page's own is counted from 50 ms on; none may come.
        self.assertEqual(long_tasks, [])
        self.assertLess(latency, 50)
        # The cancel rule: each of the 32 lines takes at most one more step.
        self.assertLessEqual(self.page.steps() - self.page.js("return window.stepsAtCancel"), 32 + 20000 * 0.1)
        self.assertNoConsoleError()


if __name__ == "__main__":
    unittest.main()
