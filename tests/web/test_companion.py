# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The companion window "Zeitverlauf" in the page: its graphs and figures, the
drawing area that follows its instant with the renderer's very pixels,
playing the event, closing it, and its table."""
import array
import base64
import os
import subprocess
import tempfile
import time
import unittest

from pagetest import HEIGHT, WIDTH, PageTest

RENDER = os.environ["INDUKTAR_RENDER"]

# The buttons of the ring, the switching, the drive and the suspension, the
# slider's step, the renderer's words for all of them, the instant as a time or
# as the same step. At direct current with the ring held the slider covers the
# beginning of the event: 0 ... 30 ms for aluminium and copper at "groß",
# 0 ... 25 ms for the slotted ring; under alternating current three periods,
# 0 ... 60 ms at 50 Hz; for the free ring the whole swing of 2 s. The window's test holds its pictures of the
# steps to the renderer's too.
DIRECT, ALTERNATING, HELD, FREE = "RadioButton15", "RadioButton16", "RadioButton17", "RadioButton18"
INSTANTS = [
    ("RadioButton10", "RadioButton1", DIRECT, HELD, 62, ["--ring", "aluminium", "--switch", "on", "--time", "1.86"]),
    ("RadioButton11", "RadioButton2", DIRECT, HELD, 200, ["--ring", "copper", "--switch", "off", "--time", "6"]),
    ("RadioButton14", "RadioButton1", DIRECT, HELD, 400, ["--ring", "slotted", "--switch", "on", "--time", "10"]),
    ("RadioButton11", "RadioButton2", ALTERNATING, HELD, 237, ["--ring", "copper", "--drive", "ac", "--time", "14.22"]),
    ("RadioButton12", "RadioButton1", ALTERNATING, FREE, 500,
     ["--ring", "cold-aluminium", "--drive", "ac", "--ring-free", "--time", "1000"]),
    ("RadioButton10", "RadioButton1", DIRECT, HELD, 19, ["--ring", "aluminium", "--switch", "on", "--step", "19"]),
    ("RadioButton11", "RadioButton2", DIRECT, HELD, 40, ["--ring", "copper", "--switch", "off", "--step", "40"]),
    ("RadioButton14", "RadioButton1", DIRECT, HELD, 300, ["--ring", "slotted", "--switch", "on", "--step", "300"]),
    ("RadioButton13", "RadioButton2", DIRECT, HELD, 37, ["--ring", "superconducting", "--switch", "off", "--step", "37"]),
    ("RadioButton12", "RadioButton1", DIRECT, HELD, 7, ["--ring", "cold-aluminium", "--switch", "on", "--step", "7"]),
    ("RadioButton11", "RadioButton2", ALTERNATING, FREE, 333,
     ["--ring", "copper", "--drive", "ac", "--ring-free", "--step", "333"]),
]


class Companion(PageTest):
    def set_instant(self, step):
        self.page.js(
            "const s = document.getElementById('ScrollBar2'); s.value = arguments[0];"
            "s.dispatchEvent(new Event('input'));",
            step,
        )

    def wait_until_rested(self):
        self.page.wait_for(lambda: self.page.js("return document.getElementById('PaintBox1').dataset.live") == "rested",
                           60, "the instant's picture did not come")

    def rendered_lines(self, words):
        """The renderer's lines alone, as the page's area holds its pixels: 0xAABBGGRR."""
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "lines.png")
            subprocess.run([RENDER, "--lines-only", "--start", "ring", "--colour", "two", *words, "--output", path],
                           check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            with open(path, "rb") as png:
                data = base64.b64encode(png.read()).decode("ascii")
        # Decoded by the browser, which the page's own pixels come from too.
        text = self.page.driver.execute_async_script(
            "const [data, done] = arguments; const image = new Image();"
            "image.onload = () => { const c = document.createElement('canvas'); c.width = image.width;"
            "  c.height = image.height; const g = c.getContext('2d'); g.drawImage(image, 0, 0);"
            "  const bytes = g.getImageData(0, 0, c.width, c.height).data; let s = '';"
            "  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));"
            "  done(btoa(s)); };"
            "image.src = 'data:image/png;base64,' + data;",
            data,
        )
        decoded = array.array("I")
        decoded.frombytes(base64.b64decode(text))
        return decoded

    def test_opens_with_graphs_and_figures_named_for_screen_readers(self):
        page = self.page
        self.assertTrue(page.hidden("Form2Frame"))
        page.click("Button8")
        self.assertFalse(page.hidden("Form2Frame"))
        self.assertEqual(page.element("Form2Title").text, "Zeitverlauf")
        self.assertEqual(page.js("return document.getElementById('Label10').textContent"),
                         "Kraftstoß J = 0,360 mN·s: abgestoßen")
        self.assertIn("23,1 A, nach 1,86 ms", page.element("PaintBox2").get_attribute("aria-description"))
        self.assertFalse(page.hidden("Panel7"), "switching is chosen in the main window")
        self.assertGreater(page.js("return document.getElementById('PaintBox2').layers[0].length"), 100)
        self.assertNoConsoleError()

    def graph_texts(self):
        return self.page.js("return document.getElementById('PaintBox2').layers[0]"
                            ".filter((s) => s.kind === 'label').map((s) => s.text)")

    def test_alternating_current_and_the_free_ring_add_their_graphs(self):
        page = self.page
        page.click("Button8")
        displacement = "Auslenkung x des Rings (positiv: vom Magneten weg)"
        self.assertNotIn(displacement, self.graph_texts())
        page.click(ALTERNATING)
        page.click(FREE)
        texts = self.graph_texts()
        self.assertIn(displacement, texts)
        self.assertIn("2,0 s", texts)
        self.assertTrue(page.checked("RadioButton20"), "the swing is shown")
        self.assertFalse(page.checked("RadioButton19"))
        figures = page.js("return document.getElementById('Label12').textContent")
        self.assertTrue(figures.startswith("Energie vom Magneten "), figures)
        self.assertIn("Auslenkung des Rings", page.element("PaintBox2").get_attribute("aria-description"))
        page.click(HELD)
        texts = self.graph_texts()
        self.assertNotIn(displacement, texts)
        self.assertTrue(any(t.startswith("⟨F⟩ = ") for t in texts), texts)
        self.assertTrue(page.checked("RadioButton19"))
        self.assertNoConsoleError()

    def test_the_drawing_area_follows_the_instant(self):
        page = self.page
        page.click("RadioButton8")
        page.click("RadioButton9")
        page.click("Button8")
        for ring, switching, drive, suspension, step, words in INSTANTS:
            with self.subTest(words=" ".join(words)):
                page.click(switching)
                page.click(ring)
                page.click(drive)
                page.click(suspension)
                self.set_instant(step)
                self.wait_until_rested()
                # The graphs' cursor waited for the picture of the slider's instant, and both say so.
                for area in ("PaintBox1", "PaintBox2"):
                    self.assertEqual(page.js("return document.getElementById(arguments[0]).dataset.instant", area),
                                     str(step))
                shown = page.area_layer()
                rendered = self.rendered_lines(words)
                self.assertEqual(len(shown), WIDTH * HEIGHT)
                differing = sum(1 for a, b in zip(shown, rendered) if (a >> 24 != 0) != (b >> 24 != 0) or
                                (a >> 24 != 0 and (a & 0xFFFFFF) != (b & 0xFFFFFF)))
                self.assertEqual(differing, 0)

    def test_the_ring_field_chosen_is_drawn_and_said(self):
        page = self.page
        page.click("RadioButton8")
        page.click("RadioButton9")
        self.assertTrue(page.hidden("Label19"))
        page.click("Button8")
        page.click("RadioButton2")
        self.assertEqual(page.element("Label19").text, "Ringfeld verstärkt, wie in den Standbildern")
        for check, step, words, choice in [(True, 33, "Ringfeld maßstäblich", "scale"),
                                           (False, 800, "Ringfeld verstärkt, wie in den Standbildern", "still")]:
            with self.subTest(choice=choice):
                if check != page.checked("CheckBox5"):
                    page.click("CheckBox5")
                self.assertEqual(page.element("Label19").text, words)
                self.set_instant(step)
                self.wait_until_rested()
                shown = page.area_layer()
                rendered = self.rendered_lines(["--switch", "off", "--ring-field", choice, "--step", str(step)])
                differing = sum(1 for a, b in zip(shown, rendered) if (a >> 24 != 0) != (b >> 24 != 0) or
                                (a >> 24 != 0 and (a & 0xFFFFFF) != (b & 0xFFFFFF)))
                self.assertEqual(differing, 0)
        page.click("Form2Close")
        self.assertTrue(page.hidden("Label19"))
        self.assertNoConsoleError()

    def test_plays_the_event_to_its_end_and_closes(self):
        page = self.page
        page.click("Button8")
        page.click("Button9")
        self.assertEqual(page.element("Button9").text, "Anhalten")
        page.wait_for(lambda: page.js("return Number(document.getElementById('ScrollBar2').value)") == 1000, 60,
                      "the event did not play to its end")
        self.assertEqual(page.element("Button9").text, "Abspielen")
        self.wait_until_rested()
        lines = page.area_layer()
        self.assertGreater(sum(1 for word in lines if word >> 24), 1000)
        page.click("Form2Close")
        self.assertTrue(page.hidden("Form2Frame"))
        self.assertIsNone(page.js("return document.getElementById('PaintBox1').dataset.live"))
        self.assertEqual(page.area_layer(), lines, "closing keeps the last picture")
        page.set_slider(41)
        self.assertEqual(page.plotted(), 0, "afterwards the slider clears, as before")
        self.assertNoConsoleError()

    def test_moving_the_slider_while_playing_tells_the_core_only_the_users_moves(self):
        page = self.page
        page.js("induktarProbe.recordOperations()")
        page.click("Button8")
        page.click("Button9")
        page.wait_for(lambda: page.js("return Number(document.getElementById('ScrollBar2').value)") >= 40, 60,
                      "the event did not play")
        self.set_instant(500)
        page.click("Button9")
        page.wait_for(lambda: page.js("return Number(document.getElementById('ScrollBar2').value)") >= 540, 60,
                      "the event did not play on")
        page.click("Form2Close")
        roles = {c["name"]: c["role"] for c in page.js("return induktar.tables")}
        self.assertEqual(page.js("return induktarProbe.operations()"),
                         [roles["Button8"], roles["Button9"], roles["ScrollBar2"], roles["Button9"]])
        self.assertNoConsoleError()

    def test_saves_its_table(self):
        page = self.page
        page.click("Button8")
        page.click("RadioButton11")
        page.js("const r = document.getElementById('PaintBox2').getBoundingClientRect();"
                "document.getElementById('PaintBox2').dispatchEvent(new MouseEvent('contextmenu',"
                "  { bubbles: true, clientX: r.left + 50, clientY: r.top + 50 }));")
        items = page.js("return [...document.querySelectorAll('#Form2Menu [role^=menuitem]')].map((i) => i.textContent)")
        self.assertEqual(items, ["Diagramme speichern …", "Diagramme als SVG speichern …", "Tabelle speichern …",
                                 "Diagramme kopieren", "Diagramme drucken …"])
        page.js("document.querySelectorAll('#Form2Menu [role^=menuitem]')[2].click()")
        # Named for ring and switching; the caption first, then the German header and fields.
        table = page.downloads / "Zeitverlauf-Kupfer-ein.csv"
        page.wait_for(table.exists, 10, "no table was saved")
        time.sleep(0.2)
        lines = table.read_text().splitlines()
        self.assertEqual(lines[0], '"Kupferring, Einschalten, dB/dt groß, Abstand 40 mm, nicht umgepolt, festgehalten, t = 0 ms"')
        self.assertTrue(lines[1].startswith("Zeit t (s);Spulenstrom i (Anteil);"), lines[1])
        self.assertEqual(len(lines[2].split(";")), 6)
        self.assertEqual(len(lines), 1003)


if __name__ == "__main__":
    unittest.main()
