#!/usr/bin/env bash
# The demonstration: installs what is missing, builds the Linux module and the host emulator,
# and lets the emulator load the plugin on a fresh phone book and list its root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build_all.sh linux >/dev/null
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
cp build/linux/plugin/libLinnet.so "$demo/Linnet.so"
echo "Module: $demo/Linnet.so"
TZ=${TZ:-UTC} build/linux/tools/wfxhost/wfxhost "$demo/Linnet.so" tests/e2e/demo.cmds
echo "Files beside the module:"
ls -1 "$demo"
