#!/usr/bin/env bash
# Shows the plugin's windows with the 64-bit module under Wine (tests/screenshots/*.cmds), saves a
# picture of each (taken by wfxhost.exe just before it answers the window) as
# docs/screenshots/NAME.png, and checks that
# the windows were shown and pictured. A picture that shows nothing (the window was not on the
# virtual screen yet when it was taken) is reported; the check fails only when every picture is
# empty.
# Usage: tools/screenshots.sh [BUILD_DIR]   (default build/win64)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build/win64}")
# shellcheck source=wine_env.sh
source "$root/tools/wine_env.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each pass runs a script with a fresh module folder: every window at the default font, then the
# edit-contact dialog at a larger display font (its pictures are named large-N-NAME.png).
run_pass() {
  local script="$1" prefix="$2" settings="$3"
  local module="$work/module-$script"
  mkdir -p "$module" "$work/pictures-$script"
  cp "$build/plugin/Linnet.wfx64" "$module/"
  cp "$root/tests/screenshots/"*.vcf "$module/"
  [ -z "$settings" ] || printf '%s' "$settings" >"$module/Linnet.ini"
  run_wine "$build/tools/wfxhost/wfxhost.exe" --screenshots "$(wine_path "$work/pictures-$script")" \
    "$(wine_path "$module/Linnet.wfx64")" "$(wine_path "$root/tests/screenshots/$script.cmds")" \
    >"$work/output-$script.txt" || { cat "$work/output-$script.txt"; exit 1; }
  for bmp in "$work/pictures-$script"/*.bmp; do
    [ -e "$bmp" ] && mv "$bmp" "$work/pictures/$prefix$(basename "$bmp")"
  done
}
mkdir -p "$work/pictures"
run_pass windows "" ""
run_pass large_font large- $'[Display]\r\nFont.Name=Tahoma\r\nFont.Size=11\r\n'

mkdir -p "$root/docs/screenshots"
shown=0
count=0
for bmp in "$work/pictures"/*.bmp; do
  [ -e "$bmp" ] || continue
  name=$(basename "$bmp" .bmp)
  png="$root/docs/screenshots/$name.png"
  convert "$bmp" "$png"
  colours=$(convert "$png" -format %k info:)
  if [ "$colours" -gt 4 ]; then
    echo "ok $name.png ($(identify -format '%wx%h' "$png"), $colours colours)"
    shown=$((shown + 1))
  else
    echo "note: $name.png shows nothing ($colours colours)"
  fi
  count=$((count + 1))
done
if [ "$count" -eq 0 ] || [ "$shown" -eq 0 ]; then
  echo "FAIL no window was pictured ($count windows)"
  cat "$work"/output-*.txt
  exit 1
fi
