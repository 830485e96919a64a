#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
"""One compile database for clang-tidy with every C++ source of the project once.

The desktop build compiles all but the page's sources and the step cost probe,
which only a build for WebAssembly compiles. Their commands come from the web
build, with the flags em++ adds on its own (em++ --cflags: the target, the
sysroot with Emscripten's libc++), so that clang-tidy reads them as em++ does.
Fails when a source is in neither build: clang-tidy would never see it.
"""

import argparse
import json
import os
import shlex
import subprocess
import sys


def sources(root):
    """Every .cpp of the project, outside build folders and hidden ones."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if not (s.startswith('build') or s == 'out' or s.startswith('.'))]
        found += [os.path.join(folder, f) for f in files if f.endswith('.cpp')]
    return sorted(found)


def entries(build):
    """The build's commands, by source file."""
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as database:
        return {os.path.normpath(os.path.join(e['directory'], e['file'])): e for e in json.load(database)}


def expand_response_files(arguments, directory):
    """CMake hands em++ the include folders in a response file (@file)."""
    expanded = []
    for argument in arguments:
        if argument.startswith('@'):
            with open(os.path.join(directory, argument[1:]), encoding='utf-8') as response:
                expanded += shlex.split(response.read())
        else:
            expanded.append(argument)
    return expanded


def as_em_does(entry, em_flags):
    arguments = expand_response_files(shlex.split(entry['command']), entry['directory'])
    return {'directory': entry['directory'], 'file': entry['file'],
            'arguments': arguments[:1] + em_flags + arguments[1:]}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--root', required=True)
    parser.add_argument('--desktop', required=True, help='the configured desktop build')
    parser.add_argument('--web', required=True, help='the configured web build')
    parser.add_argument('--output', required=True, help='folder for compile_commands.json')
    args = parser.parse_args()

    desktop = entries(args.desktop)
    web = entries(args.web)
    em_flags = shlex.split(subprocess.run(['em++', '--cflags'], check=True, capture_output=True, text=True).stdout)
    database = []
    missing = []
    for source in sources(os.path.abspath(args.root)):
        if source in desktop:
            database.append(desktop[source])
        elif source in web:
            database.append(as_em_does(web[source], em_flags))
        else:
            missing.append(os.path.relpath(source, args.root))
    if missing:
        print('tidy-database.py: compiled in no build, so clang-tidy would not see: ' + ' '.join(missing),
              file=sys.stderr)
        return 1
    os.makedirs(args.output, exist_ok=True)
    with open(os.path.join(args.output, 'compile_commands.json'), 'w', encoding='utf-8') as out:
        json.dump(database, out, indent=1)
    return 0


if __name__ == '__main__':
    sys.exit(main())
