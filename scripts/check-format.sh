#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Fails when a C++ file of the project is not laid out as .clang-format says.
# Fix with: scripts/check-format.sh --fix
#
# In a clone the files are those git tracks; an unpacked source archive has no
# .git, and there they are every .cpp and .h outside the build folders.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only where this folder is the top of a git work tree: an archive unpacked
# inside some other clone would otherwise list none of its files.
if command -v git >/dev/null && prefix=$(git rev-parse --show-prefix 2>/dev/null) && [ -z "$prefix" ]; then
  mapfile -d '' sources < <(git ls-files -z '*.cpp' '*.h')
else
  mapfile -d '' sources < <(find . \( -name 'build*' -o -name out -o -name '.?*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
if [ ${#sources[@]} -eq 0 ]; then
  echo "check-format.sh: found no C++ files to check" >&2
  exit 1
fi

if [ "${1:-}" = --fix ]; then
  clang-format -i "${sources[@]}"
else
  clang-format --dry-run --Werror "${sources[@]}"
fi
