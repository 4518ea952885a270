#!/usr/bin/env bash
# The hostile-input suite (tests/hostile): builds the Linux module and wfxhost without sanitizers
# (so that the memory figures are the module's own) and, unless --no-wine is given, the 64-bit
# module and wfxhost.exe; writes the large input files into a temporary folder; runs every case
# on Linux and the most important ones under Wine. Fails when a case's output, exit code or peak
# memory is off.
#   tools/hostile.sh [--no-wine] [LINUX_BUILD_DIR [WIN64_BUILD_DIR]]
# The build folders default to build/hostile (linux-release preset) and build/hostile-win64
# (win64 preset); CI passes build/linux-release and build/win64, which it has built already.
set -euo pipefail
cd "$(dirname "$0")/.."
wine=1
if [ "${1:-}" = --no-wine ]; then
  wine=0
  shift
fi
linux_build=${1:-build/hostile}
win64_build=${2:-build/hostile-win64}

build() {  # PRESET DIR
  [ -f "$2/CMakeCache.txt" ] || cmake --preset "$1" -B "$2" >/dev/null
  cmake --build "$2" --target Linnet wfxhost -j2
}
build linux-release "$linux_build"
[ $wine = 0 ] || build win64 "$win64_build"

inputs=$(mktemp -d)
trap 'rm -rf "$inputs"' EXIT
echo "== hostile inputs"
python3 tests/hostile/make_inputs.py "$inputs"
du -sh "$inputs"/* | sed 's/^/  /'

status=0
echo "== hostile (Linux)"
bash tests/hostile/run.sh linux "$linux_build" "$inputs" || status=1
if [ $wine = 1 ]; then
  echo "== hostile (Wine, 64-bit module)"
  # Every case, as on Linux; LINNET_HOSTILE_WINE_CASES chooses fewer.
  # shellcheck disable=SC2086
  bash tests/hostile/run.sh wine "$win64_build" "$inputs" ${LINNET_HOSTILE_WINE_CASES:-} ||
    status=1
fi
exit $status
