#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Induktar developers
# Builds the project and runs every test, in stages: the layout check (format),
# the Qt-free core cross-built for arm64 and run under qemu-user (arm64), the
# page and the core in WebAssembly (web), the normal build with every test
# (dev), and everything but the page once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer (sanitize). Used by CI and by the README.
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

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

stage_format() {
  ./scripts/check-format.sh
}

# The native Qt-free build is no stage of a full run: it compiled the very
# objects the normal build compiles, with the same flags, and ran the same tests
# on them; that the core builds without Qt the arm64 and web stages show. Named
# alone it is the quick round after a change to the core: no Qt, no page, none
# of the long tests.
stage_core() {
  cmake --preset core-only
  cmake --build --preset core-only -j "$jobs"
  ctest --preset core-only -j "$jobs"
}

stage_arm64() {
  # Cross-built and run under qemu-user: long double is a 128-bit software type
  # there, and the pinned pictures must still be the desktop's. The preset
  # leaves out the long tests (sweep, slow): under emulation they would take
  # hours, and the normal build runs them.
  cmake --preset arm64
  cmake --build --preset arm64 -j "$jobs"
  ctest --preset arm64 -j "$jobs"
}

stage_web() {
  # The page and the core's tests in WebAssembly; the normal build's web tests
  # open this page in headless Chromium.
  ./scripts/build-web.sh
  ctest --test-dir build-web -j "$jobs" --output-on-failure --no-tests=error
}

stage_dev() {
  cmake --preset dev
  cmake --build --preset dev -j "$jobs"
  if [ -f build-web/induktar.html ]; then
    ctest --preset dev -j "$jobs"
  else
    echo "No page in build-web/: the page's tests (label web) need the web stage first." >&2
    ctest --preset dev -j "$jobs" -LE web
  fi
}

stage_sanitize() {
  # The preset leaves out the long tests: they trace pictures for hours under
  # the sanitizers, and the code they run is run here by the core's own tests.
  cmake --preset sanitize
  cmake --build --preset sanitize -j "$jobs"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/scripts/lsan-suppressions.txt" \
    ctest --preset sanitize -j "$jobs"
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
