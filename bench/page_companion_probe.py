# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""How the page's drawing area follows the companion "Zeitverlauf" at the
slowest setting (the electromagnet's lines, switching off, the magnet at 100,
the superconducting ring), in headless Chromium: the complete pictures shown a
second while the event plays and while the time slider is dragged, the longest
wait for a new picture, and the longest task on the page's thread.

    INDUKTAR_PAGE=build-web/induktar.html python3 bench/page_companion_probe.py

A measurement, not a test: it prints figures and fails only when the page
does not do what it is asked.
"""
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from pagetest import Page  # noqa: E402

# Every picture the drawing area takes, every task of 50 ms or more, and the
# longest gap between two animation frames, from now on.
WATCH = """
const watch = { shown: [], tasks: [], frameGap: 0 };
const area = window.induktar.area;
const replace = area.replace.bind(area);
area.replace = (pixels) => { watch.shown.push(performance.now()); replace(pixels); };
new PerformanceObserver((list) => {
  for (const task of list.getEntries()) watch.tasks.push(task.duration);
}).observe({ type: 'longtask' });
let last = performance.now();
const frame = (now) => { watch.frameGap = Math.max(watch.frameGap, now - last); last = now; requestAnimationFrame(frame); };
requestAnimationFrame(frame);
window.companionWatch = watch;
"""

# A hand drags the time slider across in four seconds: five steps every 20 ms.
DRAG = """
const [done] = arguments;
const slider = document.getElementById('ScrollBar2');
slider.value = 0;
slider.dispatchEvent(new Event('input'));
const started = performance.now();
const hand = setInterval(() => {
  slider.value = Number(slider.value) + 5;
  slider.dispatchEvent(new Event('input'));
  if (Number(slider.value) >= 1000) { clearInterval(hand); done(started); }
}, 20);
"""

FIGURES = """
const [since] = arguments;
const w = window.companionWatch;
const shown = w.shown.filter((t) => t >= since);
const gaps = shown.slice(1).map((t, i) => t - shown[i]);
const result = { pictures: shown.length, seconds: (performance.now() - since) / 1000,
                 longestWait: Math.max(0, ...gaps), longestTask: Math.max(0, ...w.tasks), frameGap: w.frameGap };
w.tasks.length = 0; w.frameGap = 0;
return result;
"""


def rested(page):
    return page.js("return document.getElementById('PaintBox1').dataset.live") == "rested"


def report(label, figures):
    rate = figures["pictures"] / figures["seconds"]
    print(f"{label}: {figures['pictures']} pictures in {figures['seconds']:.2f} s, {rate:.1f} /s,"
          f" longest wait for a picture {figures['longestWait']:.0f} ms,"
          f" longest task {figures['longestTask']:.0f} ms (tasks under 50 ms are not reported),"
          f" longest gap between frames {figures['frameGap']:.0f} ms")


def main():
    page = Page(*[int(v) for v in (sys.argv[1:] or ["1920", "1080"])])
    try:
        for control in ("RadioButton3", "RadioButton2", "Button8", "RadioButton13"):
            page.js("document.getElementById(arguments[0]).click()", control)
        page.set_slider(100)
        page.wait_for(lambda: rested(page), 60, "the instant's picture did not come")
        page.js(WATCH)

        since = page.js("return performance.now()")
        page.js("document.getElementById('Button9').click()")
        page.wait_for(lambda: page.js("return Number(document.getElementById('ScrollBar2').value)") >= 1000, 60,
                      "playing did not reach the end")
        report("playing the event", page.js(FIGURES, since))

        page.wait_for(lambda: rested(page), 60, "the last instant's picture did not come")
        page.driver.set_script_timeout(60)
        since = page.driver.execute_async_script(DRAG)
        report("time slider dragged, a move every 20 ms", page.js(FIGURES, since))
    finally:
        page.close()


if __name__ == "__main__":
    main()
