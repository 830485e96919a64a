#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""Writes the translations of Qt's .ts files as a C++ table for the core.

The .ts files are the one source of every translation: Qt's tools compile
them for the desktop window, and this table carries the same texts into the
Qt-free core, which the page and the window's shared behaviour read.
"""
import argparse
import pathlib
import re
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ UTF-8 string literal that holds exactly `text`."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\?':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F:
            out.append(char)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def entries(path):
    language = re.sub(r"^induktar_", "", path.stem)
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                yield language, name, message.findtext("source"), translation.text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    parser.add_argument("ts", type=pathlib.Path, nargs="+")
    args = parser.parse_args()
    rows = sorted(set(row for path in args.ts for row in entries(path)))
    languages = sorted({row[0] for row in rows})
    lines = [
        "// Written by texts/make-translation-table.py from the .ts files; do not edit.",
        '#include "texts/TranslationTable.h"',
        "",
        "namespace induktar {",
        "",
        "const std::vector<TranslationEntry>& TranslationEntries()",
        "{",
        "    static const std::vector<TranslationEntry> entries{",
    ]
    for language, context, source, translation in rows:
        lines.append(f"        {{{literal(language)}, {literal(context)}, {literal(source)}, {literal(translation)}}},")
    lines += ["    };", "    return entries;", "}", "",
              "const std::vector<std::string_view>& TranslatedLanguages()", "{",
              "    static const std::vector<std::string_view> languages{"
              + ", ".join(literal(language) for language in languages) + "};",
              "    return languages;", "}", "", "} // namespace induktar", ""]
    text = "\n".join(lines)
    if not args.output.exists() or args.output.read_text(encoding="utf-8") != text:
        args.output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
