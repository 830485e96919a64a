# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page inside a course page's frame, sandboxed as course platforms do
("allow-scripts allow-downloads") and not, opened from a file and from a web
server: it runs, opens at the setting of its address with the time course,
draws, saves, copies or says why not, prints, and keeps no settings where the
frame may not store any, without an error; and the same page opened alone."""
import contextlib
import pathlib
import re
import struct
import subprocess
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagetest import Page

LESSON = "#start=ring&add&colour=two&position=60&ring=copper&time-course"
# The same as the core writes it back.
WRITTEN = "#start=ring&add&colour=two&position=60&time-course&ring=copper"
SANDBOX = "allow-scripts allow-downloads"
COURSE_PAGE = """<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Kurs</title><link rel="icon" href="data:,"></head>
<body><iframe id="lesson" src="induktar.html{address}"{sandbox} width="1000" height="700"></iframe></body></html>
"""


@contextlib.contextmanager
def web_server(folder):
    """The folder served on a free port of 127.0.0.1 alone."""
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1", "0"], cwd=folder,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        port = re.search(r"port (\d+)", server.stdout.readline()).group(1)
        yield f"http://127.0.0.1:{port}/"
    finally:
        server.terminate()
        server.wait()
        server.stdout.close()


class Embedded(unittest.TestCase):
    def setUp(self):
        self.page = Page(wait=False)
        self.addCleanup(self.page.close)
        self.site = pathlib.Path(self.page.folder) / "site"
        for name, sandbox in (("sandboxed.html", f' sandbox="{SANDBOX}"'), ("framed.html", "")):
            (self.site / name).write_text(COURSE_PAGE.format(address=LESSON, sandbox=sandbox), encoding="utf-8")

    def enter(self, url):
        page = self.page
        page.driver.switch_to.default_content()
        page.driver.get(url)
        if "#" not in url:
            page.driver.switch_to.frame(page.element("lesson"))
        page.wait_for(lambda: page.run_state() == "idle", 30, f"the page did not start in {url}")

    def check_lesson(self):
        page = self.page
        for name in ("RadioButton8", "CheckBox1", "RadioButton9", "RadioButton11"):
            self.assertTrue(page.checked(name), name)
        self.assertEqual(page.js("return Number(document.getElementById('ScrollBar1').value)"), 60)
        self.assertFalse(page.hidden("Form2Frame"), "the time course is not open")
        self.assertTrue(page.hidden("AddressNote"))
        page.set_pace(0)
        page.draw()
        self.assertGreater(page.plotted(), 1000)

    def menu(self, caption):
        page = self.page
        page.js("document.getElementById('PaintBox1').dispatchEvent(new MouseEvent('contextmenu'))")
        page.js("[...document.querySelectorAll('#ContextMenu button')]"
                ".find((e) => e.firstChild.textContent === arguments[0]).click()", caption)

    def check_files_clipboard_and_print(self, frame):
        page = self.page
        saved = page.downloads / "Feldlinien.png"
        saved.unlink(missing_ok=True)
        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("s").key_up(Keys.CONTROL).perform()
        page.wait_for(saved.exists, 10, "no picture was saved")
        self.assertEqual(struct.unpack(">II", saved.read_bytes()[16:24]), (780, 640))
        # The link: on the clipboard where the frame may write there, else shown to copy by hand.
        self.menu("Link zu dieser Einstellung kopieren")
        message = page.js("return document.getElementById('LinkMessage')?.textContent ?? null")
        if message is not None:
            self.assertIn("Hier ist er zum Kopieren von Hand:", message)
            self.assertIn(f"induktar.html{WRITTEN}", message)
            page.driver.find_element("css selector", "#LinkMessage button").click()
        # The picture: the file instead where the clipboard is refused.
        page.click("Button7")
        if frame == "sandboxed":
            page.wait_for(lambda: page.js("return document.getElementById('ClipboardMessage') !== null"), 5,
                          "a frame without the clipboard must offer the file")
        if page.js("return document.getElementById('ClipboardMessage') !== null"):
            saved.unlink(missing_ok=True)
            page.driver.find_element("css selector", "#ClipboardMessage button").click()
            page.wait_for(saved.exists, 10, "the clipboard's file was not saved")
        # Printing reaches the browser's print with the picture alone.
        page.js("window.print = () => { window.printed = document.querySelector('#PrintPicture > img') !== null; };")
        self.menu("Drucken …")
        page.wait_for(lambda: page.js("return window.printed === true"), 10, "nothing was printed")

    def test_runs_in_a_sandboxed_and_an_open_frame_from_a_file_and_a_server(self):
        with web_server(self.site) as server:
            for origin, base in (("file", self.site.as_uri() + "/"), ("server", server)):
                for frame, url in (("alone", f"induktar.html{LESSON}"), ("sandboxed", "sandboxed.html"),
                                   ("framed", "framed.html")):
                    with self.subTest(origin=origin, frame=frame):
                        self.enter(base + url)
                        storage = self.page.js("try { localStorage.length; return 'kept'; } catch { return 'refused'; }")
                        if frame == "sandboxed":
                            self.assertEqual(storage, "refused", "the frame is not sandboxed")
                        self.check_lesson()
                        self.check_files_clipboard_and_print(frame)
                        # The frame may store nothing: the language is chosen all the same, for this visit.
                        self.menu("English")
                        self.assertEqual(self.page.js("return document.documentElement.lang"), "en")
                        self.assertEqual(self.page.console_errors(), [])
                        # The next case starts from nothing stored.
                        self.page.js("try { localStorage.clear(); } catch { /* refused in the sandbox */ }")


if __name__ == "__main__":
    unittest.main()
