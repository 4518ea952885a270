#!/usr/bin/env bash
# The Win32 window check: the 64-bit module's real windows under Wine, each inspected as a user
# sees it (tests/windows/windows.cmds: every window and the states a user brings about in it;
# german.cmds: the configuration in the shipped German), on the covering set of display settings
# (tools/window_passes.sh: 96, 120 and 144 DPI at the default font, 96 and 144 DPI at 11 points
# with each postal code before its region, German at 144 DPI), the passes side by side. It fails
# on a control that is covered by another window, whose text does not fit, that overlaps a
# sibling, or whose picture did not reach the screen, unless exceptions.txt names it, and when a
# state that expected.txt names was never reached (an editor that did not open, a hint that did
# not show).
# Usage: tests/windows/run.sh [BUILD_DIR]   (default build/win64); KEEP=1 keeps its work folder.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(readlink -f "${1:-$root/build/win64}")
# shellcheck source=../../tools/window_passes.sh
source "$root/tools/window_passes.sh"

work=$(mktemp -d)
[ -n "${KEEP:-}" ] && echo "work folder: $work" || trap 'rm -rf "$work"' EXIT

started=$(date +%s)
run_window_passes "$root" "$build" "$work"
echo "the passes took $(($(date +%s) - started)) s side by side"

failed=0
for pass in "${window_passes[@]}"; do
  read -r name dpi kind script <<<"$pass"
  out="$work/$name.txt"
  rc=$(cat "$work/$name.rc" 2>/dev/null || echo 1)
  if [ "$rc" -ne 0 ]; then
    echo "FAIL $name: wfxhost ended with $rc"
    cat "$out"
    failed=1
    continue
  fi
  inspected=$(grep -c '^inspect ' "$out")
  # Faults: every flag of a line that exceptions.txt does not name for this pass (or for all).
  while read -r line; do
    set -- $line
    form=$2 control=$3
    shift 5
    for flag in "$@"; do
      if ! grep -v '^#' "$here/exceptions.txt" |
        awk -v p="$name" -v f="$form" -v c="$control" -v g="$flag" \
          '($1 == "all" || $1 == p) && $2 == f && $3 == c && $4 == g {found = 1} END {exit !found}'
      then
        echo "FAIL $name: $form $control $flag   ($line)"
        failed=1
      fi
    done
  done < <(grep -E '^inspect .* (covered|cut|overlaps=|blank)' "$out" | sort -u)
  # Every state the script brings about must have been seen.
  [ "$kind" = de ] && expected="$here/expected-de.txt" || expected="$here/expected.txt"
  while read -r form control word; do
    [ -z "$form" ] || [ "${form:0:1}" = "#" ] && continue
    if ! grep -q "^inspect $form $control " "$out"; then
      echo "FAIL $name: $form $control was never inspected"
      failed=1
    elif [ -n "$word" ] && ! grep "^inspect $form $control " "$out" | grep -qw -- "$word"; then
      echo "FAIL $name: $form $control was never inspected as $word"
      failed=1
    fi
  done <"$expected"
  echo "$name ($dpi DPI, $kind): $inspected controls inspected"
done
if [ "$failed" -ne 0 ]; then
  echo "FAIL the window check"
  exit 1
fi
echo "ok the window check"
