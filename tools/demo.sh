#!/usr/bin/env bash
# The demonstration: installs what is missing, builds the Linux module and the host emulator,
# and lets the emulator load the plugin on a fresh phone book, list its root, make and rename
# a folder, import three contacts and export them again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux --target Linnet wfxhost >/dev/null
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
cp build/linux/plugin/libLinnet.so "$demo/Linnet.so"
cp tests/e2e/import.files/three.vcf "$demo/"
echo "Module: $demo/Linnet.so"
TZ=${TZ:-UTC} build/linux/tools/wfxhost/wfxhost "$demo/Linnet.so" tests/e2e/demo.cmds
echo "Files beside the module:"
ls -1 "$demo"
echo "The exported vCard file (first card):"
sed -n '1,/^END:VCARD/p' "$demo/contacts.vcf" | tr -d '\r'
