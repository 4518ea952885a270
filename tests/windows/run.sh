#!/usr/bin/env bash
# The Win32 window check: the 64-bit module's real windows under Wine, each inspected as a user
# sees it (tests/windows/windows.cmds, at the default display font and at 11 points with each
# postal code before its region; german.cmds, the configuration in the shipped German). It fails
# on a control that is covered by another window, whose text does not fit, that overlaps a
# sibling, or whose picture did not reach the screen, unless exceptions.txt names it, and when a
# state that expected.txt names was never reached (an editor that did not open, a hint that did
# not show).
# Usage: tests/windows/run.sh [BUILD_DIR]   (default build/win64); KEEP=1 keeps its work folder.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(readlink -f "${1:-$root/build/win64}")
# shellcheck source=../../tools/wine_env.sh
source "$root/tools/wine_env.sh"

work=$(mktemp -d)
[ -n "${KEEP:-}" ] && echo "work folder: $work" || trap 'rm -rf "$work"' EXIT

# One pass: a fresh module folder with the pictures' contacts and the language files, the
# settings file given, the script run.
run_pass() {
  local name="$1" script="$2" settings="$3"
  local module="$work/$name"
  mkdir -p "$module/Language"
  cp "$build/plugin/Linnet.wfx64" "$root/tests/screenshots/"*.vcf "$module/"
  cp "$root/lang/"*.lng "$module/Language/"
  [ -z "$settings" ] || printf '%s' "$settings" >"$module/Linnet.ini"
  LINNET_WINE_TIMEOUT=300 run_wine_desktop "$build/tools/wfxhost/wfxhost.exe" \
    "$(wine_path "$module/Linnet.wfx64")" "$(wine_path "$script")" >"$work/$name.txt"
  local rc=$?
  [ "$rc" -eq 0 ] || { echo "FAIL $name: wfxhost ended with $rc"; cat "$work/$name.txt"; return 1; }
}

failed=0
for pass in default large de; do
  script="$here/windows.cmds"
  settings=""
  case "$pass" in
    # The large pass also puts each postal code before its region.
    large) settings=$'[Display]\r\nFont.Name=Tahoma\r\nFont.Size=11\r\nShowPostalCodeBeforeRegion=1\r\n' ;;
    # The configuration in the shipped translation, whose texts are longer.
    de)
      script="$here/german.cmds"
      settings=$'[State]\r\nFirstRun=0\r\n[Program]\r\nLanguage=Deutsch.lng\r\n'
      ;;
  esac
  run_pass "$pass" "$script" "$settings" || { failed=1; continue; }
  out="$work/$pass.txt"
  inspected=$(grep -c '^inspect ' "$out")
  # Faults: every flag of a line that exceptions.txt does not name for this pass (or for all).
  while read -r line; do
    set -- $line
    form=$2 control=$3
    shift 5
    for flag in "$@"; do
      if ! grep -v '^#' "$here/exceptions.txt" |
        awk -v p="$pass" -v f="$form" -v c="$control" -v g="$flag" \
          '($1 == "all" || $1 == p) && $2 == f && $3 == c && $4 == g {found = 1} END {exit !found}'
      then
        echo "FAIL $pass: $form $control $flag   ($line)"
        failed=1
      fi
    done
  done < <(grep -E '^inspect .* (covered|cut|overlaps=|blank)' "$out" | sort -u)
  # Every state the script brings about must have been seen.
  [ "$pass" = de ] && expected="$here/expected-de.txt" || expected="$here/expected.txt"
  while read -r form control; do
    [ -z "$form" ] || [ "${form:0:1}" = "#" ] && continue
    if ! grep -q "^inspect $form $control " "$out"; then
      echo "FAIL $pass: $form $control was never inspected"
      failed=1
    fi
  done <"$expected"
  echo "$pass: $inspected controls inspected"
done
if [ "$failed" -ne 0 ]; then
  echo "FAIL the window check"
  exit 1
fi
echo "ok the window check"
