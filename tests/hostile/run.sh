#!/usr/bin/env bash
# Runs the hostile-input scripts through wfxhost and checks output, exit code and peak memory.
#   tests/hostile/run.sh linux BUILD_DIR INPUT_DIR [CASE...]   libLinnet.so, Linux wfxhost
#   tests/hostile/run.sh wine BUILD_DIR INPUT_DIR [CASE...]    Linnet.wfx64, wfxhost.exe (Wine)
# INPUT_DIR holds the large files of make_inputs.py; each case NAME.cmds runs in a fresh folder
# with a copy of the module and links to those files. NAME.expected holds the expected output
# (UPDATE=1 rewrites it). A line "# max-rss-mb: N" in the script bounds the peak resident memory
# of the host process; every case prints its peak memory and time. The script's "memory" lines
# (the resident memory at that point) and "peak" lines (the peak so far) are compared as
# "memory <n> MB" and "peak <n> MB" and printed with the figures; a line "# max-memory-mb: N"
# bounds the last memory line. Paths in the case's folder read "<dir>/" with "/" between their
# folders on either system. A line "# max-seconds: N" bounds the run's time. A line
# "# place: INPUT PATH" puts the input file INPUT at PATH in the case's folder (a settings file
# as Linnet.ini, a language file into Language/).
set -uo pipefail
mode="$1"
build=$(readlink -f "$2")
inputs=$(readlink -f "$3")
shift 3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# shellcheck source=../../tools/module_host.sh
if ! source "$root/tools/module_host.sh"; then
  echo "usage: $0 linux|wine BUILD_DIR INPUT_DIR [CASE...]" >&2
  exit 2
fi
# Measured by /usr/bin/time, so Wine is started here as run_wine starts it.
[ "$mode" = wine ] &&
  host=(timeout "${LINNET_WINE_TIMEOUT:-300}" "$_wine" "$build/tools/wfxhost/wfxhost.exe")

cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  for cmds in "$here"/*.cmds; do cases+=("$(basename "$cmds" .cmds)"); done
fi

export TZ=Europe/Berlin LINNET_ANSI_CODEPAGE=1252
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for name in "${cases[@]}"; do
  cmds="$here/$name.cmds"
  dir="$work/$name/Linnet"
  mkdir -p "$dir"
  module="$dir/Linnet.$extension"
  cp "$module_built" "$module"
  for input in "$inputs"/*; do ln "$input" "$dir/" 2>/dev/null || cp "$input" "$dir/"; done
  while read -r input place; do
    mkdir -p "$(dirname "$dir/$place")"
    ln "$inputs/$input" "$dir/$place" 2>/dev/null || cp "$inputs/$input" "$dir/$place"
  done < <(sed -n 's/^# place: *//p' "$cmds")
  if [ "$mode" = wine ]; then
    module_arg=$(wine_path "$module")
    script_arg=$(wine_path "$cmds")
  else
    module_arg="$module"
    script_arg="$cmds"
  fi
  limit=$(sed -n 's/^# max-rss-mb: *//p' "$cmds")
  memory_limit=$(sed -n 's/^# max-memory-mb: *//p' "$cmds")
  time_limit=$(sed -n 's/^# max-seconds: *//p' "$cmds")
  actual="$work/$name.actual"
  usage="$work/$name.usage"
  {
    /usr/bin/time -o "$usage" -f '%M %e' "${host[@]}" "$module_arg" "$script_arg"
    echo "exit $?"
  } 2>&1 </dev/null | tr -d '\r' | grep -v '^Command exited with non-zero status' |
    sed -E "s/$(date -u +%Y)-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z/<now>/g" |
    D1="$dir/" D2="${module_arg%\\*}\\" perl -pe 's/\Q$ENV{D1}\E/<dir>\//g; s/\Q$ENV{D2}\E([^"\s]*)/"<dir>\/" . ($1 =~ tr|\\|\/|r)/ge' \
      >"$actual.raw"
  memory=$(sed -n 's/^memory \([0-9]*\) MB$/\1/p' "$actual.raw" | paste -sd' ' -)
  peaks=$(sed -n 's/^peak \([0-9]*\) MB$/\1/p' "$actual.raw" | paste -sd' ' -)
  sed -E 's/^(memory|peak) [0-9]+ MB$/\1 <n> MB/' "$actual.raw" >"$actual"
  read -r rss_kb seconds < <(tail -1 "$usage")
  rss_mb=$((rss_kb / 1024))
  [ "${UPDATE:-}" = 1 ] && cp "$actual" "$here/$name.expected"
  verdict=PASS
  if ! diff -u "$here/$name.expected" "$actual" >"$work/$name.diff"; then
    verdict=FAIL
    cat "$work/$name.diff"
  fi
  if [ -n "$limit" ] && [ "$rss_mb" -gt "$limit" ]; then
    verdict=FAIL
    echo "$name: peak memory $rss_mb MB over the bound of $limit MB"
  fi
  if [ -n "$time_limit" ] && awk -v s="$seconds" -v l="$time_limit" 'BEGIN { exit !(s > l) }'; then
    verdict=FAIL
    echo "$name: $seconds s over the bound of $time_limit s"
  fi
  last_memory=${memory##* }
  if [ -n "$memory_limit" ] && { [ -z "$last_memory" ] || [ "$last_memory" -gt "$memory_limit" ]; }; then
    verdict=FAIL
    echo "$name: memory at the end ${last_memory:-unknown} MB over the bound of $memory_limit MB"
  fi
  printf '%s %s %-14s peak %5s MB (bound %s MB)  %6s s%s%s\n' "$verdict" "$mode" "$name" "$rss_mb" \
    "${limit:--}" "$seconds" "${memory:+  resident at the memory lines: $memory MB}" \
    "${peaks:+  peak at the peak lines: $peaks MB}"
  if [ $verdict = PASS ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "hostile $mode: $passed passed, $failed failed"
[ $failed -eq 0 ]
