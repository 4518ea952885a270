#!/usr/bin/env bash
# Checks the vCard files Linnet exports with an independent reader, ez-vcard (Debian's
# libez-vcard-java with libvinnie-java, on the Java runtime; tools/setup.sh installs them).
#   tests/interop/run.sh linux BUILD_DIR   libLinnet.so with the Linux wfxhost
#   tests/interop/run.sh wine BUILD_DIR    Linnet.wfx64 with wfxhost.exe under Wine
#
# The module imports phonebook.vcf (every field of the edit dialog, custom fields, Latin-1,
# Cyrillic, CJK and emoji text, multi-line notes, several values per field, a photo) and exports
# all contacts, and copies one out, in vCard 2.1 (ANSI and UTF-8 export), 3.0 and 4.0, chosen with
# ImportExport/ExportVCardVersion in its settings file. VCardDump.java prints what ez-vcard reads
# from each file; it must be expected.txt, which is what ez-vcard reads from phonebook.vcf itself.
# Every card's UID must come back as it was. What 2.1 cannot carry is left out of the comparison
# of 2.1 files: their REV is local time with a "Z", as earlier versions wrote and read it (it must
# still read as a time), and ez-vcard takes a backslash before a blank in 2.1
# text as an escape (a note's ";" is written "\;", which ez-vcard and Linnet read back). Then
# Linnet reads each export back into a fresh phone book and exports it in 3.0: ez-vcard must read
# the same again, and a 3.0 or 4.0 file must give back the very bytes of the first 3.0 export.
# With KEEP=1 the work folder (named in the output of a failed check) is kept.
set -uo pipefail
mode="$1"
build=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
jars=/usr/share/java/ez-vcard.jar:/usr/share/java/vinnie.jar

# shellcheck source=../../tools/module_host.sh
if ! source "$root/tools/module_host.sh"; then
  echo "usage: $0 linux|wine BUILD_DIR" >&2
  exit 2
fi
# A local path as wfxhost takes it.
if [ "$mode" = wine ]; then
  to_host() { wine_path "$1"; }
else
  to_host() { printf '%s' "$1"; }
fi

export TZ=Europe/Berlin LINNET_ANSI_CODEPAGE=1252
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
javac -encoding UTF-8 -cp "$jars" -d "$work/java" "$here/VCardDump.java" || exit 1
dump() { java -cp "$jars:$work/java" VCardDump "$1"; }

passed=0
failed=0
check() {  # NAME EXPECTED ACTUAL
  if diff -u "$2" "$3" >"$work/diff"; then
    echo "PASS interop $mode $1"
    passed=$((passed + 1))
  else
    echo "FAIL interop $mode $1"
    cat "$work/diff"
    failed=$((failed + 1))
  fi
}

# A folder holding a copy of the module, whose settings file chooses the version.
new_book() {  # FOLDER
  mkdir -p "$1"
  cp "$module_built" "$1/Linnet.$extension"
  printf '[ImportExport]\r\nExportVCardVersion=2.1\r\n' >"$1/Linnet.ini"
}
set_export() {  # FOLDER VERSION UTF8
  sed -i -E "s/^ExportVCardVersion=[^\r]*/ExportVCardVersion=$2/; s/^ExportInUTF8=[^\r]*/ExportInUTF8=$3/" \
    "$1/Linnet.ini"
}
run_host() {  # FOLDER SCRIPT-TEXT
  printf '%s\n' "$2" >"$1/script.cmds"
  "${host[@]}" "$(to_host "$1/Linnet.$extension")" "$(to_host "$1/script.cmds")" >"$1/host.log" 2>&1 ||
    { echo "wfxhost failed:"; cat "$1/host.log"; }
}
import_file() {  # FOLDER FILE
  cp "$2" "$1/in.vcf"
  run_host "$1" $'answer Yes\nput in.vcf \\in.vcf'
}
export_all() {  # FOLDER VERSION UTF8 TARGET
  set_export "$1" "$2" "$3"
  run_host "$1" $'get "\\# Export all in one file" contacts.vcf\nget "\\Dr. Jürgen Karl-Heinz Müller, MBA.vcf" single.vcf overwrite'
  mv "$1/contacts.vcf" "$4"
}

# ez-vcard's reading of FILE must be expected.txt, changed by the sed script LOST (what the
# file's version could not carry; "" for nothing).
compare() {  # NAME LOST FILE
  dump "$3" | sed -E "$2" >"$work/got.txt"
  sed -E "$2" "$here/expected.txt" >"$work/want.txt"
  check "$1" "$work/want.txt" "$work/got.txt"
}
lost_21='s/^REV: [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$/REV: (a time)/; /^NOTE: /s/\\ / /g'

dump "$here/phonebook.vcf" >"$work/source.txt"
check "phonebook.vcf as ez-vcard reads it" "$here/expected.txt" "$work/source.txt"

book="$work/book/Телефонная книга Müller"
new_book "$book"
import_file "$book" "$here/phonebook.vcf"
for form in 2.1:0 2.1:1 3.0:0 4.0:0; do
  version=${form%:*}
  utf8=${form#*:}
  name="$version$([ "$utf8" = 1 ] && echo " UTF-8")"
  out="$work/export $name.vcf"
  export_all "$book" "$version" "$utf8" "$out"
  lost=""
  [ "$version" = 2.1 ] && lost=$lost_21
  compare "vCard $name read by ez-vcard" "$lost" "$out"
  # Copy out writes the same card as the export of all contacts.
  if cmp -s "$book/single.vcf" <(head -c "$(stat -c %s "$book/single.vcf")" "$out"); then
    echo "PASS interop $mode vCard $name copy out"
    passed=$((passed + 1))
  else
    echo "FAIL interop $mode vCard $name copy out: single.vcf is not the first card of the export"
    failed=$((failed + 1))
  fi
done

# Linnet's own reader gives back the same contacts from every version.
for form in 2.1 "2.1 UTF-8" 3.0 4.0; do
  again="$work/again $form/Книга"
  new_book "$again"
  import_file "$again" "$work/export $form.vcf"
  export_all "$again" 3.0 0 "$work/again $form.vcf"
  compare "vCard $form read back by Linnet" "" "$work/again $form.vcf"
  case "$form" in
    3.0 | 4.0) check "vCard $form read back by Linnet, bytes" "$work/export 3.0.vcf" "$work/again $form.vcf" ;;
  esac
done

echo "interop: $passed passed, $failed failed"
[ $failed -eq 0 ]
