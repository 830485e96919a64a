# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""The page in a real headless Chromium, driven through Selenium.

Every page is the built file copied alone into an empty temporary folder and
opened from file://, as a teacher would open it from a USB stick.

Environment: INDUKTAR_PAGE (the built page), INDUKTAR_WINDOW_GEOMETRY (the
desktop window's geometry dump), INDUKTAR_PLAIN_RUN (the plain reference run).
"""
import array
import base64
import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT = 780, 640
CHROMIUM_ARGUMENTS = [
    "--headless=new",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
]


class Page:
    """The page in a browser of the given viewport, device pixel ratio and
    languages; `mobile` lays out as a phone or tablet does, `touch` gives a
    touch screen; `arguments` go to Chromium as well; `address` follows the
    page's own, a fragment such as "#start=ring".

    Starting Chromium costs far more than loading the page, so tests of one
    browser's options share it: `Page.browser` starts it without a page, and
    `open` gives each test a freshly opened page in it."""

    def __init__(self, width=1025, height=725, languages="de", ratio=1, mobile=False, touch=False, arguments=(),
                 wait=True, address=""):
        self.start(languages, arguments)
        self.open(width, height, ratio=ratio, mobile=mobile, touch=touch, wait=wait, address=address)

    @classmethod
    def browser(cls, languages="de", arguments=()):
        """A browser with no page yet, to `open` one in for every test."""
        page = cls.__new__(cls)
        page.start(languages, arguments)
        return page

    def start(self, languages, arguments):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="induktar-page-"))
        self.downloads = self.folder / "downloads"
        self.downloads.mkdir()
        page = self.folder / "site" / "induktar.html"
        page.parent.mkdir()
        shutil.copy(os.environ["INDUKTAR_PAGE"], page)
        # A page of the same origin that keeps nothing, to forget there what the last test's page stored.
        blank = page.with_name("blank.html")
        blank.write_text("<!DOCTYPE html><title>blank</title>")
        self.blank = blank.as_uri()
        options = webdriver.ChromeOptions()
        for argument in CHROMIUM_ARGUMENTS + [f"--user-data-dir={self.folder / 'profile'}", *arguments]:
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
        options.binary_location = "/usr/bin/chromium"
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd(
            "Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(self.downloads)}
        )
        self.url = page.as_uri()

    def open(self, width=1025, height=725, ratio=1, mobile=False, touch=False, wait=True, address=""):
        """The page opened anew, as if in a browser just started: nothing of an earlier page's
        storage, emulation, permissions, downloads or log is left."""
        self.forget()
        self.driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile},
        )
        if touch:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        started = time.monotonic()
        self.driver.get(self.url + address)
        if wait:
            self.wait_for(lambda: self.run_state() == "idle", 30, "the page did not start")
        self.load_seconds = time.monotonic() - started

    def forget(self):
        """Leaves the last page and undoes what it or its test changed."""
        self.driver.get(self.blank)
        self.js("localStorage.clear(); sessionStorage.clear();")
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
        self.driver.execute_cdp_cmd("Browser.resetPermissions", {})
        shutil.rmtree(self.downloads)
        self.downloads.mkdir()
        # The logs are read from here on, for the page about to load alone.
        self.driver.get_log("browser")
        self.driver.get_log("performance")

    def restart(self):
        """A fresh visit at the page's own address: a reload would keep the setting in the address."""
        self.driver.get(self.url)
        self.wait_for(lambda: self.run_state() == "idle", 30, "the page did not start")

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.folder, ignore_errors=True)

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def element(self, name):
        return self.driver.find_element("id", name)

    def click(self, name):
        self.element(name).click()

    def checked(self, name):
        return self.js("return document.querySelector('#' + arguments[0] + ' input').checked", name)

    def hidden(self, name):
        return self.js("return document.getElementById(arguments[0]).hidden", name)

    def run_state(self):
        return self.js("return document.getElementById('PaintBox1')?.dataset.run")

    def steps(self):
        return int(self.js("return induktarProbe.steps()"))

    def set_pace(self, steps_per_second):
        self.js("induktarProbe.setPace(arguments[0])", steps_per_second)

    def set_slider(self, position):
        self.js(
            "const s = document.getElementById('ScrollBar1'); s.value = arguments[0];"
            "s.dispatchEvent(new Event('input'));",
            position,
        )

    def wait_for(self, condition, seconds, message):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError(message)
            time.sleep(0.02)

    def draw(self, seconds=120):
        """Presses "Zeichnen" and waits until the run's picture is taken."""
        self.click("Button1")
        self.wait_for(lambda: self.run_state() == "done", seconds, "the run did not end")

    def words(self, bytes_expression):
        """Bytes the page holds, read as words: 0xAABBGGRR per pixel, row by row."""
        text = self.js(
            f"const bytes = {bytes_expression};"
            "let s = ''; for (let i = 0; i < bytes.length; i += 0x8000)"
            "  s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));"
            "return btoa(s);"
        )
        words = array.array("I")
        words.frombytes(base64.b64decode(text))
        return words

    def layer(self):
        """The drawing area's layer as the screen shows it."""
        return self.words("(() => { const c = document.getElementById('PaintBox1');"
                          "return c.getContext('2d').getImageData(0, 0, c.width, c.height).data; })()")

    def area_layer(self):
        """The drawing area's own 780 x 640 pixels, whatever the screen's resolution."""
        return self.words("new Uint8Array(induktar.area.area.buffer)")

    def plotted(self):
        """Pixels of the layer that hold a colour, counted in the page."""
        return self.js(
            "const c = document.getElementById('PaintBox1');"
            "const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let n = 0; for (let i = 3; i < bytes.length; i += 4) n += bytes[i] !== 0; return n;"
        )

    def left(self, name):
        return self.js("return document.getElementById(arguments[0]).offsetLeft", name)

    def rect(self, name):
        """The element's box in the viewport: [left, top, right, bottom]."""
        return self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left, r.top, r.right, r.bottom];", name)

    def touch(self, kind, x=0, y=0):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap(self, name, hold=0.0, move=0):
        """A finger on the element's centre, held `hold` seconds, wandering `move` pixels."""
        left, top, right, bottom = self.rect(name)
        x, y = (left + right) / 2, (top + bottom) / 2
        self.touch("touchStart", x, y)
        if move:
            self.touch("touchMove", x + move, y)
        time.sleep(hold)
        self.touch("touchEnd")

    def accessibility_tree(self):
        """The nodes screen readers see: [(role, name, description)] in document order."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [(n.get("role", {}).get("value"), n.get("name", {}).get("value", ""),
                 n.get("description", {}).get("value", "")) for n in nodes if not n.get("ignored")]

    def console_errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


class PageTest(unittest.TestCase):
    """A fresh page for every test, in one browser for the class."""

    viewport = (1025, 725)
    emulation = {}

    @classmethod
    def setUpClass(cls):
        cls.browser = Page.browser()
        cls.addClassCleanup(cls.browser.close)

    def setUp(self):
        self.page = self.browser
        self.page.open(*self.viewport, **self.emulation)

    def assertNoConsoleError(self):
        self.assertEqual(self.page.console_errors(), [])


class PlainRun:
    """The plain reference run, started at once: its plotted pixels {(px, py): colour 0x00BBGGRR}."""

    def __init__(self, settings, folder):
        self.output = pathlib.Path(folder) / "plain.bin"
        self.process = subprocess.Popen([
            os.environ["INDUKTAR_PLAIN_RUN"],
            f"start={'ring' if settings['ring'] else 'magnet'}",
            f"add={int(settings['addFields'])}",
            f"switch={'on' if settings['switchOn'] else 'off'}",
            f"dbdt={'large' if settings['largeDbDt'] else 'small'}",
            f"colour={settings['colorMode']}",
            f"black={int(settings['black'])}",
            f"reverse={int(settings['reversed'])}",
            f"position={settings['position']}",
            f"output={self.output}",
        ])

    def pixels(self):
        if self.process.wait() != 0:
            raise AssertionError("the plain reference run failed")
        words = array.array("I")
        words.frombytes(self.output.read_bytes())
        return {(i % WIDTH, i // WIDTH): word & 0xFFFFFF for i, word in enumerate(words) if word}


def page_pixels(layer):
    return {(i % WIDTH, i // WIDTH): word & 0xFFFFFF for i, word in enumerate(layer) if word >> 24}
