# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""How quickly the page's drawing area follows the hand, in headless Chromium:
the complete pictures shown a second while the companion "Zeitverlauf" plays
the event and while its time slider is dragged at the slowest setting (the
electromagnet's lines, switching off, the magnet at 100, the superconducting
ring), and while the magnet's slider is dragged with "Linien mitführen" at the
slowest still setting (the electromagnet's lines with the fields added,
switching off, large dB/dt); how far the picture shown trails the companion's
cursor, the longest wait for a new picture, and the longest task on the page's
thread; and the workers' time for one complete picture at the slowest instants.

    INDUKTAR_PAGE=build-web/induktar.html python3 bench/page_companion_probe.py [WIDTH HEIGHT [RATIO]]

Run it under `taskset -c 0,1` to measure the page on two cores. A
measurement, not a test: it prints figures and fails only when the page does
not do what it is asked.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
from pagetest import Page  # noqa: E402

# Every picture the drawing area takes, every task of 50 ms or more, the
# longest gap between two animation frames, and at every frame the
# companion's slider (where the hand put it), its graphs' cursor and the
# instant of the picture shown, from now on.
WATCH = """
const watch = { shown: [], tasks: [], frameGap: 0, frames: [] };
const area = window.induktar.area;
const replace = area.replace.bind(area);
area.replace = (...pixels) => { watch.shown.push(performance.now()); replace(...pixels); };
new PerformanceObserver((list) => {
  for (const task of list.getEntries()) watch.tasks.push(task.duration);
}).observe({ type: 'longtask' });
let last = performance.now();
const slider = document.getElementById('ScrollBar2');
const graphs = document.getElementById('PaintBox2');
const drawing = document.getElementById('PaintBox1');
const frame = (now) => {
  watch.frameGap = Math.max(watch.frameGap, now - last);
  last = now;
  watch.frames.push([now, Number(slider.value), Number(graphs.dataset.instant ?? slider.value), drawing.dataset.instant]);
  requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
window.companionWatch = watch;
"""

# A hand drags a slider from `from` to `to` by `by` every `every` ms.
DRAG = """
const [name, from, to, by, every, done] = arguments;
const slider = document.getElementById(name);
slider.value = from;
slider.dispatchEvent(new Event('input'));
const started = performance.now();
const hand = setInterval(() => {
  slider.value = Number(slider.value) + by;
  slider.dispatchEvent(new Event('input'));
  if (Number(slider.value) >= to) { clearInterval(hand); done(started); }
}, every);
"""

# The trail: at each frame, how long ago the graphs' cursor left the instant
# whose picture is shown (0 while it stands there); frames without an instant
# on the drawing area (a page that does not say it) give no trail. The lead:
# likewise how long ago the slider left the cursor's instant, the time the
# hand is ahead of what the class reads.
FIGURES = """
const [since] = arguments;
const w = window.companionWatch;
const shown = w.shown.filter((t) => t >= since);
const gaps = shown.slice(1).map((t, i) => t - shown[i]);
// When each step was left, by the slider and by the cursor.
const note = (left, previous, now, t) => {
  if (previous !== null && now !== previous && !left.has(previous)) left.set(previous, t);
};
const sliderLeft = new Map();
const cursorLeft = new Map();
let previousSlider = null;
let previousCursor = null;
let trail = null;
let lead = 0;
for (const [t, hand, cursor, instant] of w.frames.filter(([t]) => t >= since)) {
  note(sliderLeft, previousSlider, hand, t);
  note(cursorLeft, previousCursor, cursor, t);
  previousSlider = hand;
  previousCursor = cursor;
  lead = Math.max(lead, cursor === hand ? 0 : t - (sliderLeft.get(cursor) ?? t));
  if (instant !== undefined) {
    const shownStep = Number(instant);
    trail = Math.max(trail ?? 0, shownStep === cursor ? 0 : t - (cursorLeft.get(shownStep) ?? t));
  }
}
const result = { pictures: shown.length, seconds: (performance.now() - since) / 1000, trail, lead,
                 longestWait: Math.max(0, ...gaps), longestTask: Math.max(0, ...w.tasks), frameGap: w.frameGap };
w.tasks.length = 0; w.frameGap = 0; w.frames.length = 0;
return result;
"""


# The workers' time for one complete picture at the slowest instants, from
# asking to the answer, the moving picture's and the exact one's; the page's
# own handling of the answer is kept out.
WORKER = """
const [exact, done] = arguments;
const worker = window.induktar.worker;
const settings = window.induktarProbe.settings();
const times = [];
const ask = (n) => {
  const serial = 1000000 + n;
  const asked = performance.now();
  const answer = (event) => {
    if (event.data.type !== 'picture' || event.data.serial !== serial) return;
    event.stopImmediatePropagation();
    worker.removeEventListener('message', answer, true);
    times.push(performance.now() - asked);
    if (n + 1 < 10) ask(n + 1); else done(times);
  };
  worker.addEventListener('message', answer, true);
  worker.postMessage({ type: 'picture', serial, settings, instant: { ring: 3, step: 100 * n }, exact });
};
ask(0);
"""


def rested(page):
    return page.js("return document.getElementById('PaintBox1').dataset.live") == "rested"


def report(label, figures):
    rate = figures["pictures"] / figures["seconds"]
    trail = "not shown" if figures["trail"] is None else f"{figures['trail']:.0f} ms"
    print(f"{label}: {figures['pictures']} pictures in {figures['seconds']:.2f} s, {rate:.1f} /s,"
          f" longest trail behind the cursor {trail},"
          f" the slider's longest lead on the cursor {figures['lead']:.0f} ms,"
          f" longest wait for a picture {figures['longestWait']:.0f} ms,"
          f" longest task {figures['longestTask']:.0f} ms (tasks under 50 ms are not reported),"
          f" longest gap between frames {figures['frameGap']:.0f} ms", flush=True)


def drag(page, name, start, end, by, every):
    page.driver.set_script_timeout(120)
    return page.driver.execute_async_script(DRAG, name, start, end, by, every)


def measure_companion(page):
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
    # Five steps every 20 ms: across in four seconds.
    since = drag(page, "ScrollBar2", 0, 1000, 5, 20)
    report("time slider dragged, a move every 20 ms", page.js(FIGURES, since))
    page.wait_for(lambda: rested(page), 60, "the last instant's picture did not come")
    page.js("document.getElementById('Form2Close').click()")


def measure_worker(page):
    for control in ("RadioButton3", "RadioButton2", "Button8", "RadioButton13"):
        page.js("document.getElementById(arguments[0]).click()", control)
    page.set_slider(100)
    page.wait_for(lambda: rested(page), 60, "the instant's picture did not come")
    page.driver.set_script_timeout(120)
    for exact in (False, True):
        times = sorted(page.driver.execute_async_script(WORKER, exact))
        print(f"the workers' {'exact' if exact else 'moving'} picture at the steps 0, 100 .. 900:"
              f" median {times[len(times) // 2]:.0f} ms, longest {times[-1]:.0f} ms", flush=True)
    page.js("document.getElementById('Form2Close').click()")


def measure_magnet_slider(page):
    for control in ("RadioButton3", "RadioButton2", "RadioButton6"):
        page.js("document.getElementById(arguments[0]).click()", control)
    for box in ("CheckBox1", "CheckBox4"):
        if not page.checked(box):
            page.js("document.querySelector('#' + arguments[0] + ' input').click()", box)
    page.set_slider(0)
    page.wait_for(lambda: rested(page), 60, "the still picture did not come")
    # One position every 8 ms, as the window's probe moves it.
    since = drag(page, "ScrollBar1", 0, 100, 1, 8)
    report("magnet's slider dragged with \"Linien mitführen\", a move every 8 ms", page.js(FIGURES, since))


def main():
    numbers = [float(v) for v in sys.argv[1:]]
    width, height, ratio = (numbers + [1920, 1080, 1][len(numbers):])[:3]
    page = Page(int(width), int(height), ratio=ratio)
    try:
        print(f"{int(width)} x {int(height)} at device pixel ratio {ratio:g},"
              f" {page.js('return navigator.hardwareConcurrency')} logical processors", flush=True)
        measure_companion(page)
        measure_worker(page)
        page.js(WATCH)
        measure_magnet_slider(page)
    finally:
        page.close()


if __name__ == "__main__":
    main()
