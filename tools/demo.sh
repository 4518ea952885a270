#!/usr/bin/env bash
# The demonstration: installs what is missing, builds the Linux module and the host emulator,
# and lets the emulator load the plugin on a fresh phone book, list its root, make and rename
# a folder, import three contacts, show two of their fields and export them again, telling at
# each step what happens and how to read what follows (tests/e2e/demo.cmds).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset linux >/dev/null
cmake --build --preset linux --target Linnet wfxhost >/dev/null
demo=$(mktemp -d)
trap 'rm -rf "$demo"' EXIT
cp build/linux/plugin/libLinnet.so "$demo/Linnet.so"
cp tests/e2e/import.files/three.vcf "$demo/"
echo "The plugin, built for Linux, lies alone in a new folder with a vCard file to import:"
echo "  $demo/Linnet.so"
echo "wfxhost, the host emulator, loads it and plays the file manager (tests/e2e/demo.cmds):"
echo
TZ=${TZ:-UTC} build/linux/tools/wfxhost/wfxhost "$demo/Linnet.so" tests/e2e/demo.cmds
echo
echo "8. The folder now: the module, its phone book (Linnet.db, one SQLite file), its"
echo "   settings (Linnet.ini), the names of its columns for the file manager (Linnet.lng), the"
echo "   file it exported and the one it imported:"
ls -1 "$demo" | sed 's/^/   /'
echo
echo "9. The first card of the exported file, as a phone or another address book reads it:"
sed -n '1,/^END:VCARD/p' "$demo/contacts.vcf" | tr -d '\r' | sed 's/^/   /'
