#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the project and runs every test, in stages: the layout check and
# clang-tidy (format), the Qt-free core cross-built for arm64 and run under
# qemu-user (arm64), the page and the core in WebAssembly (web), the normal
# build with every test (dev), and everything but the page once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer (sanitize). Used by CI and by
# the README.
#
#   scripts/run-tests.sh              every stage, as CI runs them
#   scripts/run-tests.sh web dev      only these, in the order of known_stages
#   scripts/run-tests.sh core web     the Qt-free core natively (core), which
#                                     dev covers and a full run therefore skips
#
# A failed stage does not stop the stages after it. At the end a table says how
# long each stage took and how it ended; the exit status is 1 if any failed, 2
# for an unknown stage name.
set -euo pipefail
cd "$(dirname "$0")/.."

all_stages=(format arm64 web dev sanitize)
# Every stage that can be named, in the order they run; core only when named.
known_stages=(format core arm64 web dev sanitize)

# Each stage but format is a workflow preset of CMakePresets.json: configure,
# build and test one build. Workflows take no -j; CMake and CTest read these.
# The window's and the page's tests spend about half their time waiting for
# timers, the browser and the X server, so twice as many tests as cores run
# side by side; the page's pace test runs alone all the same (RUN_SERIAL).
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$((2 * jobs))
export QT_QPA_PLATFORM=offscreen

# The layout (.clang-format) and clang-tidy's checks (.clang-tidy).
stage_format() {
  ./scripts/check-format.sh
  ./scripts/check-tidy.sh
}

# The native Qt-free build is no stage of a full run: it compiled the very
# objects the normal build compiles, with the same flags, and ran the same tests
# on them; that the core builds without Qt the arm64 and web stages show. Named
# alone it is the quick round after a change to the core: no Qt, no page, none
# of the long tests.
stage_core() {
  cmake --workflow --preset core-only
}

# Cross-built and run under qemu-user: long double is a 128-bit software type
# there, and the pinned pictures must still be the desktop's. The preset leaves
# out the long tests (sweep, slow): under emulation they would take hours, and
# the normal build runs them.
stage_arm64() {
  cmake --workflow --preset arm64
}

# The page and the core's tests in WebAssembly; the normal build's web tests
# open this page in headless Chromium.
stage_web() {
  cmake --workflow --preset web
}

stage_dev() {
  if [ -f build-web/induktar.html ]; then
    cmake --workflow --preset dev
  else
    echo "No page in build-web/: the page's tests (label web) need the web stage first." >&2
    cmake --workflow --preset dev-without-page
  fi
}

# The preset leaves out the long tests: they trace pictures for hours under the
# sanitizers, and the code they run is run here by the core's own tests. Its
# test preset sets the sanitizers' options.
stage_sanitize() {
  cmake --workflow --preset sanitize
}

# The stages asked for, in the canonical order whatever order they were named in.
wanted=("$@")
if [ ${#wanted[@]} -eq 0 ]; then
  wanted=("${all_stages[@]}")
fi
for name in "${wanted[@]}"; do
  case " ${known_stages[*]} " in
    *" $name "*) ;;
    *)
      echo "run-tests.sh: unknown stage '$name'; the stages are: ${known_stages[*]}" >&2
      exit 2
      ;;
  esac
done
stages=()
for name in "${known_stages[@]}"; do
  case " ${wanted[*]} " in
    *" $name "*) stages+=("$name") ;;
  esac
done

names=()
seconds=()
cpu=()
results=()
failed=0
timing=$(mktemp)
trap 'rm -f "$timing"' EXIT
# Processor seconds (user and system) of every process the script has waited
# for so far, into cpu_so_far; `times` must run in this shell, not in a
# command substitution's. On a machine shared with other work a stage's
# wall-clock time grows with the others' load; its processor time hardly.
count_cpu() {
  times >"$timing"
  cpu_so_far=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.0f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$timing")
}
for name in "${stages[@]}"; do
  echo "== $name"
  started=$SECONDS
  count_cpu
  cpu_before=$cpu_so_far
  # A subshell of its own, outside any condition, so that its first failing
  # command ends it; the stages after it still run.
  set +e
  (
    set -e
    "stage_$name"
  )
  status=$?
  set -e
  names+=("$name")
  seconds+=($((SECONDS - started)))
  count_cpu
  cpu+=($((cpu_so_far - cpu_before)))
  if [ "$status" -eq 0 ]; then
    results+=(ok)
  else
    results+=("failed ($status)")
    failed=1
  fi
done

echo
printf '%-10s %8s %8s  %s\n' stage seconds cpu status
total=0
total_cpu=0
for i in "${!names[@]}"; do
  printf '%-10s %8s %8s  %s\n' "${names[$i]}" "${seconds[$i]}" "${cpu[$i]}" "${results[$i]}"
  total=$((total + seconds[i]))
  total_cpu=$((total_cpu + cpu[i]))
done
printf '%-10s %8s %8s\n' total "$total" "$total_cpu"
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$failed"
