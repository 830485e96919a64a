#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""Packs the page into one self-contained HTML file.

The WebAssembly module, the pictures and the fonts go in as base64 data, the
page's JavaScript modules as one module script and the worker's as a text
block the page starts the worker from. The Content-Security-Policy allows the
inline script and style by their hashes and lets the page load nothing.

What the page says when it cannot run comes from the translations (the .ts
files, context PageStart, each text known by its comment): a browser without
WebAssembly cannot ask the core, and one without scripts reads the
<noscript> block, which says it in every language.
"""
import argparse
import base64
import hashlib
import html
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

IMPORT = re.compile(r"^import\s*\{([^}]*)\}\s*from\s*'\./([\w-]+\.js)';\s*$", re.M)
EXPORT = re.compile(r"^export (?=(async function|function|class|const|let) )", re.M)
MIME = {".png": "image/png", ".jpg": "image/jpeg", ".wasm": "application/wasm"}


def bundle(entry):
    """The modules entry imports, dependencies first, as one script.

    Import lines go and so does the export keyword; every top-level name of
    the page's modules is distinct, so the modules can share one scope.
    """
    order = []

    def visit(path, trail):
        if path in order:
            return
        if path in trail:
            sys.exit(f"pack.py: import cycle through {path.name}")
        source = path.read_text(encoding="utf-8")
        for _, dependency in IMPORT.findall(source):
            visit(path.parent / dependency, trail + [path])
        order.append(path)

    visit(entry, [])
    parts = []
    for path in order:
        source = IMPORT.sub("", path.read_text(encoding="utf-8"))
        source = EXPORT.sub("", source)
        if re.search(r"^\s*(import|export)\b", source, re.M):
            sys.exit(f"pack.py: {path.name} uses an import or export form the packer does not know")
        parts.append(f"// {path.name}\n{source}")
    text = "\n".join(parts)
    if "</script" in text.lower():
        sys.exit("pack.py: a script may not contain </script")
    return text


def sha256(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii") + "'"


def base64_of(path):
    return base64.b64encode(path.read_bytes()).decode("ascii")


def font_faces(regular, bold, family):
    faces = []
    for path, weight in ((regular, 400), (bold, 700)):
        faces.append(
            f'@font-face {{ font-family: "{family}"; font-weight: {weight}; font-style: normal; '
            f"src: url(data:font/ttf;base64,{base64_of(path)}) format('truetype'); }}"
        )
    return "\n".join(faces) + "\n"


def start_texts(translations):
    """{language: {key: text}} of context PageStart, German from the sources."""
    texts = {}
    for path in translations:
        language = re.sub(r"^induktar_", "", path.stem)
        for context in ElementTree.parse(path).getroot().iter("context"):
            if context.findtext("name") != "PageStart":
                continue
            for message in context.iter("message"):
                key = message.findtext("comment")
                texts.setdefault("de", {})[key] = message.findtext("source")
                texts.setdefault(language, {})[key] = message.findtext("translation")
    return texts


def noscript(texts):
    parts = []
    for language, said in texts.items():
        lines = [f"<h1>{html.escape(said['title'])}</h1>"]
        lines += [f"<p>{html.escape(said[key])}</p>" for key in ("noScripts", "advice")]
        parts.append(f'<div class="failure" lang="{language}">{"".join(lines)}</div>')
    return "<noscript>" + "".join(parts) + "</noscript>"


def data_block(attributes, payload):
    return f"<script type=\"text/plain\" {attributes}>{payload}</script>"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--assets", type=pathlib.Path, required=True, help="the folder with the pictures")
    parser.add_argument("--font-regular", type=pathlib.Path, required=True)
    parser.add_argument("--font-bold", type=pathlib.Path, required=True)
    parser.add_argument("--translations", type=pathlib.Path, nargs="+", required=True, help="the .ts files")
    parser.add_argument("--output", type=pathlib.Path, required=True)
    args = parser.parse_args()
    web = pathlib.Path(__file__).resolve().parent

    style = font_faces(args.font_regular, args.font_bold, "Liberation Sans")
    style += (web / "induktar.css").read_text(encoding="utf-8")
    script = bundle(web / "main.js")
    worker = bundle(web / "worker.js")

    blocks = [f'<script type="application/octet-stream" id="induktar-core">{base64_of(args.wasm)}</script>']
    for picture in sorted(args.assets.iterdir()):
        if picture.suffix in (".png", ".jpg"):
            blocks.append(data_block(f'data-asset="{picture.name}" data-mime="{MIME[picture.suffix]}"',
                                     base64_of(picture)))
    blocks.append(data_block('id="induktar-worker"', worker))
    texts = start_texts(args.translations)
    said = json.dumps(texts, ensure_ascii=False).replace("</", "<\\/")
    blocks.append(f'<script type="application/json" id="induktar-start-texts">{said}</script>')

    csp = "; ".join([
        "default-src 'none'",
        f"script-src {sha256(script)} 'wasm-unsafe-eval'",
        f"style-src {sha256(style)}",
        "img-src data: blob:",
        "font-src data:",
        "worker-src blob:",
        "connect-src 'none'",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = (web / "induktar.html").read_text(encoding="utf-8")
    for marker, text in (("@CSP@", csp), ("@STYLE@", style), ("@NOSCRIPT@", noscript(texts)),
                         ("@DATA@", "\n".join(blocks)), ("@SCRIPT@", script)):
        page = page.replace(marker, text, 1)
    args.output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
