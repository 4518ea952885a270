#!/usr/bin/env bash
# The import's threads under ThreadSanitizer (linux-tsan preset, build/tsan): the vCard and plugin
# unit tests (the lexer's two parts, the record stream's mapping threads, the importer), the
# sync's tests (its uploads on several connections at once), then a
# file of 20,000 cards copied in through wfxhost, large enough that the lexer reads it in two
# parts and both mapping threads run many batches. Fails on any report of a data race.
#   tools/tsan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/tsan
[ -f "$build/CMakeCache.txt" ] || cmake --preset linux-tsan >/dev/null
cmake --build "$build" --target vcard_tests plugin_tests sync_tests wfxhost Linnet -j"$(nproc)"

export TSAN_OPTIONS="halt_on_error=1 exitcode=66"
# Without address randomisation where the machine allows it: ThreadSanitizer cannot place its
# shadow memory beside the mappings of a kernel that randomises with many bits.
run=()
if setarch "$(uname -m)" -R true 2>/dev/null; then run=(setarch "$(uname -m)" -R); fi
"${run[@]}" "$build/tests/vcard/vcard_tests" --gtest_brief=1
# The fault sweep runs single-threaded code thousands of times: the Linux test build covers it.
"${run[@]}" "$build/tests/plugin/plugin_tests" --gtest_brief=1 --gtest_filter=-*FaultSweep*
# The sync's uploads on several connections at once (against Radicale and Xandikos on loopback).
"${run[@]}" "$build/tests/sync/sync_tests" --gtest_brief=1 --gtest_filter='*SyncEngine*'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/cards.vcf" <<'PY'
import sys
with open(sys.argv[1], 'w', newline='') as f:
    for i in range(20000):
        f.write(f"BEGIN:VCARD\r\nVERSION:2.1\r\nN:Last{i};First{i};;;\r\n"
                f"TEL;CELL:+49 171 {i:07d}\r\nEMAIL;INTERNET:p{i}@example.org\r\n"
                f"NOTE;ENCODING=QUOTED-PRINTABLE:line one=0D=0A=\r\nline two {i}\r\nEND:VCARD\r\n")
PY
cp "$build/plugin/libLinnet.so" "$work/Linnet.so"
printf 'answer Yes\nput "%s" \\Import\\cards.vcf\nls \\Import\nunload\n' "$work/cards.vcf" \
  >"$work/import.cmds"
"${run[@]}" "$build/tools/wfxhost/wfxhost" "$work/Linnet.so" "$work/import.cmds" >"$work/output.txt"
contacts=$(grep -c $'^[0-9]*\tFirst[0-9]* Last[0-9]*\.vcf\t' "$work/output.txt" || true)
if [ "$contacts" != 20000 ]; then
  echo "tsan: the import through wfxhost listed $contacts contacts of 20000" >&2
  exit 1
fi
echo "tsan: unit tests, the sync's uploads and an import of 20000 cards through wfxhost without a data race"
