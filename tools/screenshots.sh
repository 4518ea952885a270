#!/usr/bin/env bash
# Pictures of the plugin's windows as a user sees them: the 64-bit module under Wine, inside
# Wine's own virtual desktop (which draws the frames and title bars), driven by the window
# check's script (tests/windows/windows.cmds: every window, and the states a user brings about
# in it, each pictured when inspected) and the configuration dialog in German
# (tests/windows/german.cmds), on the window check's covering set of display settings
# (tools/window_passes.sh), the passes side by side. wfxhost.exe takes the pictures
# (--screenshots); a picture that shows what an earlier one showed is dropped, the others become
# docs/screenshots/[PASS-]N-FORM.png. The check fails when no window was pictured.
# Usage: tools/screenshots.sh [BUILD_DIR]   (default build/win64)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(readlink -f "${1:-$root/build/win64}")
# shellcheck source=window_passes.sh
source "$root/tools/window_passes.sh"

# A fixed folder: the file names that messages show come out the same in every run's pictures.
# Runs from several worktrees at once take turns in it.
exec 9>/tmp/linnet-screenshots.lock
flock 9
work=/tmp/linnet-screenshots
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
for pass in "${window_passes[@]}"; do
  read -r name _ <<<"$pass"
  mkdir -p "$work/pictures-$name"
done
# Every pass side by side, each picture folder named after its pass.
folder=$(readlink -f "$work")
run_window_passes "$root" "$build" "$work" --screenshots "Z:${folder//\//\\}\\pictures-PASS"
for pass in "${window_passes[@]}"; do
  read -r name _ <<<"$pass"
  if [ "$(cat "$work/$name.rc" 2>/dev/null || echo 1)" -ne 0 ]; then
    cat "$work/$name.txt"
    exit 1
  fi
done

mkdir -p "$root/docs/screenshots"
# The pictures of the passes run (all, unless LINNET_WINDOW_PASSES keeps some) are made anew.
for pass in "${window_passes[@]}"; do
  read -r pass _ <<<"$pass"
  if [ "$pass" = default ]; then
    find "$root/docs/screenshots" -maxdepth 1 -regex '.*/[0-9]+-[^/]*\.png' -delete
  else
    find "$root/docs/screenshots" -maxdepth 1 -regex ".*/$pass-[0-9]+-[^/]*\.png" -delete
  fi
done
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
for pass in "${window_passes[@]}"; do
  read -r pass _ <<<"$pass"
  # The 120-DPI pass is checked, not pictured: its windows lie between those at 96 and 144.
  [ "$pass" = dpi120 ] && continue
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
  cat "$work"/*.txt
  exit 1
fi
echo "$shown pictures in docs/screenshots"
