#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the project and runs every test, in stages: the layout check, the
# Qt-free core on its own and cross-built for arm64, the web page, the normal
# build, and everything but the page once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Used by CI and by the README.
#
#   scripts/run-tests.sh              every stage, as CI runs them
#   scripts/run-tests.sh core web     only these, in the order below
#
# At the end it prints how long each stage took and how it ended.
set -euo pipefail
cd "$(dirname "$0")/.."

all_stages=(format core arm64 web dev sanitize)

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

stage_format() {
  ./scripts/check-format.sh
}

stage_core() {
  cmake --preset core-only
  cmake --build --preset core-only -j "$jobs"
  # The geometry sweep is the same code in every build; the normal build runs it.
  ctest --preset core-only -j "$jobs" -LE sweep
}

stage_arm64() {
  # Cross-built and run under qemu-user: long double is a 128-bit software type
  # there, and the pinned pictures must still be the desktop's. The comparisons
  # with the plain reference (slow) trace it in that software type and take
  # most of an hour under emulation; the native builds run them.
  cmake --preset arm64
  cmake --build --preset arm64 -j "$jobs"
  ctest --preset arm64 -j "$jobs" -LE 'sweep|slow'
}

stage_web() {
  # The page and the core's tests in WebAssembly; the normal build's web tests
  # open this page in headless Chromium.
  ./scripts/build-web.sh
  ctest --test-dir build-web -j "$jobs"
}

stage_dev() {
  cmake --preset dev
  cmake --build --preset dev -j "$jobs"
  ctest --preset dev -j "$jobs"
}

stage_sanitize() {
  cmake --preset sanitize
  cmake --build --preset sanitize -j "$jobs"
  # The geometry sweep traces every drawable picture; the normal build has run it,
  # and under the sanitizers it would take most of an hour.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/scripts/lsan-suppressions.txt" \
    ctest --preset sanitize -j "$jobs" -LE sweep
}

# The stages asked for, in the canonical order whatever order they were named in.
wanted=("$@")
if [ ${#wanted[@]} -eq 0 ]; then
  wanted=("${all_stages[@]}")
fi
for name in "${wanted[@]}"; do
  case " ${all_stages[*]} " in
    *" $name "*) ;;
    *)
      echo "run-tests.sh: unknown stage '$name'; the stages are: ${all_stages[*]}" >&2
      exit 2
      ;;
  esac
done
stages=()
for name in "${all_stages[@]}"; do
  case " ${wanted[*]} " in
    *" $name "*) stages+=("$name") ;;
  esac
done

names=()
seconds=()
results=()
report() {
  echo
  printf '%-10s %8s  %s\n' stage seconds status
  local i
  for i in "${!names[@]}"; do
    printf '%-10s %8s  %s\n' "${names[$i]}" "${seconds[$i]}" "${results[$i]}"
  done
}

failed=0
for name in "${stages[@]}"; do
  names+=("$name")
  if [ "$failed" -ne 0 ]; then
    # A later stage would test on top of a broken one; the table says so.
    seconds+=(-)
    results+=("not run")
    continue
  fi
  echo "== $name"
  started=$(date +%s)
  # A subshell of its own, outside any condition, so that its first failing
  # command ends it, and the table is still printed.
  set +e
  (
    set -e
    "stage_$name"
  )
  status=$?
  set -e
  seconds+=($(($(date +%s) - started)))
  if [ "$status" -eq 0 ]; then
    results+=(ok)
  else
    results+=("failed ($status)")
    failed=$status
  fi
done
report
exit "$failed"
