# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page's window against the desktop window's own geometry, and what the page loads."""
import json
import os
import subprocess
import unittest

from pagetest import PageTest

# Every control's rectangle relative to the window's client area, as the page shows it.
PAGE_GEOMETRY = """
const form = document.getElementById('Form1').getBoundingClientRect();
const result = {form: [form.left, form.top, form.width, form.height], controls: {}};
for (const element of document.querySelectorAll('#Form1 [id]')) {
  const r = element.getBoundingClientRect();
  const caption = element.matches('label') ? element.querySelector('span').textContent : element.textContent;
  result.controls[element.id] = {rect: [r.left - form.left, r.top - form.top, r.width, r.height],
                                 caption: caption, visible: !element.closest('[hidden]')};
}
return result;
"""

SHOW_EVERYTHING = "for (const e of document.querySelectorAll('#Form1 [hidden]')) e.hidden = false;"


def window_geometry():
    dump = subprocess.run([os.environ["INDUKTAR_WINDOW_GEOMETRY"]], check=True, capture_output=True, text=True,
                          env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
    return json.loads(dump.stdout)


class Layout(PageTest):
    def test_every_control_where_the_window_has_it(self):
        window = window_geometry()
        self.assertEqual(self.page.driver.title, window["caption"])
        at_start = self.page.js(PAGE_GEOMETRY)
        # Hidden controls have no box on the page; shown, each must be in place.
        self.page.js(SHOW_EVERYTHING)
        shown = self.page.js(PAGE_GEOMETRY)
        self.assertEqual(shown["form"], [0, 0, 1025, 725], "shown 1:1 at the page's origin")
        self.assertGreaterEqual(len(window["controls"]), 47)
        for control in window["controls"]:
            name = control["name"]
            with self.subTest(name):
                self.assertIn(name, shown["controls"])
                self.assertEqual(shown["controls"][name]["rect"], control["rect"])
                self.assertEqual(at_start["controls"][name]["visible"], control["visible"])
                if control["caption"]:
                    self.assertEqual(shown["controls"][name]["caption"], control["caption"])
        self.assertNoConsoleError()

    def test_painted_in_the_windows_colours_and_sizes(self):
        window = window_geometry()
        facts = self.page.js("""
const style = (id) => getComputedStyle(document.getElementById(id));
const bar = document.querySelector('#Form2Frame .titlebar');
document.getElementById('Form2Frame').hidden = false;
const barHeight = bar.getBoundingClientRect().height;
document.getElementById('Form2Frame').hidden = true;
const area = document.getElementById('PaintBox1').getBoundingClientRect();
return {buttonFace: style('Form1').getPropertyValue('--button-face'), barHeight,
        area: [area.width, area.height]};
""")
        # The face the page's pictures paint a button with is the window's own.
        self.assertEqual(facts["buttonFace"], window["buttonFace"])
        self.assertEqual(facts["barHeight"], 24, "the companion's title bar")
        self.assertEqual(facts["area"], [780, 640])

    def test_texts_from_the_module_outlive_the_next_call(self):
        # Two texts asked for in a row, read only afterwards: each is an
        # allocation of its own, not a buffer the second call writes over.
        texts = self.page.js("""
const core = induktar.core;
const exports = core.exports;
const read = (at) => {
  const bytes = new Uint8Array(exports.memory.buffer, at);
  return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
};
const layouts = ['de', 'en'].map((language) => core.withText(language,
  (at, length) => exports.induktar_companion_layout_json(at, length)));
const names = exports.induktar_names();
const result = {layouts: layouts.map(read), names: read(names)};
[...layouts, names].forEach((at) => exports.induktar_free(at));
return result;
""")
        german, english = (json.loads(text) for text in texts["layouts"])
        self.assertEqual(german["caption"], "Zeitverlauf")
        self.assertEqual(english["caption"], "Time course")
        self.assertIn("commandKinds", json.loads(texts["names"]))

    def test_slider_is_a_range_of_0_to_100_at_40(self):
        slider = self.page.element("ScrollBar1")
        self.assertEqual(slider.tag_name, "input")
        self.assertEqual([slider.get_attribute(a) for a in ("type", "min", "max", "value")],
                         ["range", "0", "100", "40"])

    def test_loads_nothing_and_allows_no_request(self):
        self.page.set_pace(0)
        self.page.draw()
        requests = []
        for entry in self.page.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                # What the page and its worker ask for; Chromium's own pages (the new tab
                # it starts with, whatever its version) fetch for themselves.
                by_the_page = message["params"].get("documentURL", "").startswith((self.page.url, "blob:"))
                if by_the_page and url != self.page.url and not url.startswith(("data:", "blob:")):
                    requests.append(url)
        self.assertEqual(requests, [])
        policy = self.page.js(
            "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertIn("connect-src 'none'", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.assertNoConsoleError()
        print(f"page loaded in {self.page.load_seconds:.2f} s")


class ScaledViewport(PageTest):
    viewport = (800, 1000)

    def test_whole_window_fits_keeping_its_proportions(self):
        form = self.page.js("const r = document.getElementById('Form1').getBoundingClientRect();"
                            "return [r.left, r.top, r.width, r.height];")
        scale = 800 / 1025
        self.assertAlmostEqual(form[2], 1025 * scale, places=1)
        self.assertAlmostEqual(form[3], 725 * scale, places=1)
        self.assertAlmostEqual(form[0], 0, places=1)
        # Centred to the nearest whole pixel: the window's edges stay sharp.
        self.assertAlmostEqual(form[1], (1000 - 725 * scale) / 2, delta=0.5)
        self.assertEqual(form[1], round(form[1]))
        button = self.page.js("const r = document.getElementById('Button1').getBoundingClientRect();"
                              "return [r.left, r.top];")
        self.assertAlmostEqual(button[0], (792 + 40) * scale, places=1)
        self.page.click("Button6")
        self.assertFalse(self.page.hidden("Panel9"))


if __name__ == "__main__":
    unittest.main()
