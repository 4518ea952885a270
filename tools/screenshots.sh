#!/usr/bin/env bash
# Pictures of the plugin's windows as a user sees them: the 64-bit module under Wine, inside
# Wine's own virtual desktop (which draws the frames and title bars), driven by the window
# check's script (tests/windows/windows.cmds: every window, and the states a user brings about
# in it, each pictured when inspected) at the default display font and at 11 points, and the
# configuration dialog in German (tests/windows/german.cmds). wfxhost.exe takes the pictures
# (--screenshots); a picture that shows what an earlier one showed is dropped, the others become
# docs/screenshots/[PASS-]N-FORM.png. The check fails when no window was pictured.
# Usage: tools/screenshots.sh [BUILD_DIR]   (default build/win64)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build/win64}")
# shellcheck source=wine_env.sh
source "$root/tools/wine_env.sh"

# A fixed folder: the file names that messages show come out the same in every run's pictures.
# Runs from several worktrees at once take turns in it.
exec 9>/tmp/linnet-screenshots.lock
flock 9
work=/tmp/linnet-screenshots
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
# One pass: a fresh module folder with the contacts (and the language files), the settings file
# given, the script run with pictures taken.
run_pass() {
  local name="$1" script="$2" settings="$3"
  local module="$work/module-$name"
  mkdir -p "$module/Language" "$work/pictures-$name"
  cp "$build/plugin/Linnet.wfx64" "$root/tests/screenshots/"*.vcf "$module/"
  cp "$root/lang/"*.lng "$module/Language/"
  [ -z "$settings" ] || printf '%s' "$settings" >"$module/Linnet.ini"
  LINNET_WINE_TIMEOUT=300 run_wine_desktop "$build/tools/wfxhost/wfxhost.exe" \
    --screenshots "$(wine_path "$work/pictures-$name")" \
    "$(wine_path "$module/Linnet.wfx64")" "$(wine_path "$script")" \
    >"$work/output-$name.txt" || { cat "$work/output-$name.txt"; exit 1; }
}
run_pass default "$root/tests/windows/windows.cmds" ""
run_pass large "$root/tests/windows/windows.cmds" $'[Display]\r\nFont.Name=Tahoma\r\nFont.Size=11\r\n'
run_pass de "$root/tests/windows/german.cmds" \
  $'[State]\r\nFirstRun=0\r\n[Program]\r\nLanguage=Deutsch.lng\r\n'

mkdir -p "$root/docs/screenshots"
rm -f "$root/docs/screenshots/"*.png
# A picture that shows what an earlier one of the same window showed is dropped: below the
# title bar (active or not) no more than a caret's few pixels differ.
same_as_kept() {
  local crop="$1" size="$2" i differ
  for i in "${!kept_pictures[@]}"; do
    [ "${kept_sizes[$i]}" = "$size" ] || continue
    differ=$(compare -metric AE "${kept_pictures[$i]}" "$crop" null: 2>&1 || true)
    [ "${differ%%.*}" -lt 40 ] 2>/dev/null && return 0
  done
  return 1
}
kept_pictures=()
kept_sizes=()
shown=0
for pass in default large de; do
  prefix="$pass-"
  [ "$pass" = default ] && prefix=""
  for bmp in $(ls "$work/pictures-$pass"/*.bmp 2>/dev/null | sort -V); do
    name=$(basename "$bmp" .bmp)
    size=$(identify -format '%wx%h' "$bmp")
    crop="$bmp.below-title.png"
    convert "$bmp" -crop +0+24 +repage "$crop"
    same_as_kept "$crop" "$size" && continue
    kept_pictures+=("$crop")
    kept_sizes+=("$size")
    # Without the times of writing, a picture that shows the same is the same file again.
    convert "$bmp" -define png:exclude-chunks=date,time "$root/docs/screenshots/$prefix$name.png"
    echo "ok $prefix$name.png ($size)"
    shown=$((shown + 1))
  done
done
if [ "$shown" -eq 0 ]; then
  echo "FAIL no window was pictured"
  cat "$work"/output-*.txt
  exit 1
fi
echo "$shown pictures in docs/screenshots"
