#!/usr/bin/env bash
# Runs the end-to-end scripts through wfxhost and compares the output with what is expected.
#   tests/e2e/run.sh linux BUILD_DIR   libLinnet.so with the Linux wfxhost
#   tests/e2e/run.sh wine BUILD_DIR    Linnet.wfx64 with wfxhost.exe under Wine
# Each case NAME.cmds runs in a fresh folder whose name has non-ASCII letters, holding only a
# copy of the module (named Linnet, or as a "# module: NAME" first line says); the files the
# plugin leaves there are listed after the output as "file NAME". Files in a folder NAME.files
# are put beside the module first. A line "# check: FILE TEXT" makes the runner look for the line
# TEXT in FILE afterwards ("check FILE: TEXT" or "check FILE: missing TEXT"); a line "# only: MODE"
# runs the case in that mode alone (the others report it skipped). NAME.expected holds
# the expected output; times of the current year in it read "<now>", and the module's folder
# "<dir>/" (Wine's note that the file dialog cannot read the volume label of Z:\ is dropped). With UPDATE=1 the expected
# files are rewritten. A case NAME.py drives several host processes at once (two windows of the
# host on one phone book) and checks what they print and leave; it prints its own PASS or FAIL.
set -uo pipefail
mode="$1"
build=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

# shellcheck source=../../tools/module_host.sh
if ! source "$root/tools/module_host.sh"; then
  echo "usage: $0 linux|wine BUILD_DIR" >&2
  exit 2
fi

export TZ=Europe/Berlin LINNET_ANSI_CODEPAGE=1252
passed=0
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for cmds in "$here"/*.cmds; do
  name=$(basename "$cmds" .cmds)
  only=$(sed -n 's/^# only: *//p' "$cmds")
  if [ -n "$only" ] && [ "$only" != "$mode" ]; then
    echo "SKIP $mode $name (only $only)"
    continue
  fi
  dir="$work/$name/Телефонная книга Müller"
  mkdir -p "$dir"
  module_name=$(sed -n '1s/^# module: *//p' "$cmds")
  module="$dir/${module_name:-Linnet}.$extension"
  cp "$module_built" "$module"
  [ -d "$here/$name.files" ] && cp -r "$here/$name.files/." "$dir/"
  if [ "$mode" = wine ]; then
    module_arg=$(wine_path "$module")
    script_arg=$(wine_path "$cmds")
  else
    module_arg="$module"
    script_arg="$cmds"
  fi
  actual="$work/$name.actual"
  {
    "${host[@]}" "$module_arg" "$script_arg"
    echo "exit $?"
    (cd "$dir" && find . -maxdepth 1 -type f ! -name "$(basename "$module")" -printf 'file %P\n' | sort)
    sed -n 's/^# check: *//p' "$cmds" | while read -r file text; do
      if tr -d '\r' <"$dir/$file" 2>/dev/null | sed '1s/^\xEF\xBB\xBF//' | grep -qxF -- "$text"; then
        echo "check $file: $text"
      else
        echo "check $file: missing $text"
      fi
    done
  } 2>&1 | grep -v '^wine: Read access denied for device' |
    sed -E "s/$(date -u +%Y)-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z/<now>/g" |
    D1="$dir/" D2="${module_arg%\\*}\\" perl -pe 's/\Q$ENV{D1}\E/<dir>\//g; s/\Q$ENV{D2}\E/<dir>\//g' \
      >"$actual"
  if [ "${UPDATE:-}" = 1 ]; then
    cp "$actual" "$here/$name.expected"
  fi
  if diff -u "$here/$name.expected" "$actual" >"$work/$name.diff"; then
    echo "PASS $mode $name"
    passed=$((passed + 1))
  else
    echo "FAIL $mode $name"
    cat "$work/$name.diff"
    failed=$((failed + 1))
  fi
done
# Cases of several host processes at once, each a Python script of its own.
for script in "$here"/*.py; do
  if LINNET_WINE="${_wine:-}" timeout 600 python3 "$script" "$mode" "$build"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
done
echo "e2e $mode: $passed passed, $failed failed"
[ $failed -eq 0 ]
