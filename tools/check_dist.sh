#!/usr/bin/env bash
# Checks a distribution zip: unpacks it into a temporary folder and checks what it holds, one
# line per check ("ok" or "FAIL"); the exit status is 1 when any check failed.
#   - the files: pluginst.inf, Linnet.wfx, Linnet.wfx64, Help/English.html, Language/Template.lng,
#     at least the German translation, nothing else;
#   - the modules: 32-bit and 64-bit DLLs, plain exports of plugin/linnet.def, system imports only
#     (tools/check_dll.sh);
#   - the install descriptor names both modules;
#   - the help page has every anchor the windows open, and its own links lead somewhere;
#   - the template is what the text table gives now, and every translation has every text of it
#     with the same placeholders (make_language_template --check);
#   - with --wine: the unpacked Linnet.wfx64 loads in wfxhost.exe under Wine and lists the root,
#     in English and, chosen in its settings, in German.
# Usage: tools/check_dist.sh ZIP [--tool MAKE_LANGUAGE_TEMPLATE] [--wine WFXHOST_EXE]
# MAKE_LANGUAGE_TEMPLATE is the language tool built for this machine; by default the one that the
# target dist builds beside the zip (host-tools/make_language_template). WFXHOST_EXE is the
# host emulator of a 64-bit Windows build (build/win64/tools/wfxhost/wfxhost.exe).
set -uo pipefail
usage() {
  echo "usage: $0 ZIP [--tool MAKE_LANGUAGE_TEMPLATE] [--wine WFXHOST_EXE]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
root=$(cd "$(dirname "$0")/.." && pwd)
zip=$(readlink -f "$1")
shift
tool="$(dirname "$zip")/host-tools/make_language_template"
wfxhost=""
while [ $# -gt 0 ]; do
  case "$1" in
    --tool) [ $# -ge 2 ] || usage; tool=$(readlink -f "$2"); shift 2 ;;
    --wine) [ $# -ge 2 ] || usage; wfxhost=$(readlink -f "$2"); shift 2 ;;
    *) usage ;;
  esac
done

anchors=(view_contact edit_contact config config_display config_export_import config_custom_fields
         config_language face format multi_edit edit_custom_field_props edit_custom_field_values)

failures=0
pass() { echo "ok    $*"; }
fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}
# Prints the lines of a command's output below a failed check.
indent() { sed 's/^/        /'; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dir="$tmp/unpacked"

if ! unzip -q "$zip" -d "$dir" 2>"$tmp/unzip.err"; then
  fail "unpack $zip"
  indent <"$tmp/unzip.err"
  exit 1
fi
pass "unpack $(basename "$zip")"

# Files.
required=(pluginst.inf Linnet.wfx Linnet.wfx64 Help/English.html Language/Template.lng
          Language/Deutsch.lng)
missing=()
for f in "${required[@]}"; do [ -f "$dir/$f" ] || missing+=("$f"); done
unexpected=$(cd "$dir" && find . -type f | sed 's|^\./||' | sort |
  grep -vxE 'pluginst\.inf|Linnet\.wfx|Linnet\.wfx64|Help/[^/]+\.html|Language/[^/]+\.lng' || true)
if [ ${#missing[@]} -eq 0 ] && [ -z "$unexpected" ]; then
  pass "files: $(cd "$dir" && find . -type f | wc -l) as expected"
else
  fail "files: missing: ${missing[*]:-none}; unexpected: ${unexpected:-none}"
fi

# Modules.
check_module() {
  local file=$1 format=$2 out
  [ -f "$dir/$file" ] || return
  if x86_64-w64-mingw32-objdump -f "$dir/$file" 2>/dev/null | grep -q "file format $format"; then
    pass "$file: $format DLL"
  else
    fail "$file: not a $format DLL"
  fi
  if out=$(bash "$root/tools/check_dll.sh" "$dir/$file" 2>&1); then
    pass "$file: ${out#*: }"
  else
    fail "$file: exports or imports"
    indent <<<"$out"
  fi
}
check_module Linnet.wfx pei-i386
check_module Linnet.wfx64 pei-x86-64

# Install descriptor.
if [ -f "$dir/pluginst.inf" ]; then
  inf=$(tr -d '\r' <"$dir/pluginst.inf")
  value() { awk -F= -v k="$1" 'tolower($1)==k {sub(/^[^=]*=/, ""); print; exit}' <<<"$inf"; }
  problems=()
  grep -qix '\[plugininstall\]' <<<"$inf" || problems+=("no [plugininstall] section")
  [ "$(value type)" = wfx ] || problems+=("type is '$(value type)', not wfx")
  [ "$(value file)" = Linnet.wfx ] || problems+=("file is '$(value file)'")
  [ "$(value file64)" = Linnet.wfx64 ] || problems+=("file64 is '$(value file64)'")
  [ -n "$(value defaultdir)" ] || problems+=("no defaultdir")
  [ -n "$(value description)" ] || problems+=("no description")
  [ "$(value defaultname)" = Phonebook ] || problems+=("defaultname is '$(value defaultname)'")
  zip_version=$(basename "$zip" | sed -n 's/^Linnet-\(.*\)\.zip$/\1/p')
  if [ -n "$zip_version" ] && [ "$(value version)" != "$zip_version" ]; then
    problems+=("version '$(value version)' differs from the zip's $zip_version")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    pass "pluginst.inf: type wfx, file Linnet.wfx, file64 Linnet.wfx64, version $(value version)"
  else
    fail "pluginst.inf: $(IFS=';'; echo "${problems[*]}")"
  fi
fi

# Help.
help="$dir/Help/English.html"
if [ -f "$help" ]; then
  targets=$(grep -oE '(id|name)="[^"]+"' "$help" | sed -E 's/^[a-z]+="(.*)"$/\1/' | sort -u)
  absent=()
  for a in "${anchors[@]}"; do grep -qx "$a" <<<"$targets" || absent+=("$a"); done
  if [ ${#absent[@]} -eq 0 ]; then
    pass "Help/English.html: all ${#anchors[@]} anchors of the windows"
  else
    fail "Help/English.html: anchors missing: ${absent[*]}"
  fi
  dead=()
  while read -r link; do
    grep -qx "$link" <<<"$targets" || dead+=("#$link")
  done < <(grep -oE 'href="#[^"]*"' "$help" | sed -E 's/^href="#(.*)"$/\1/' | sort -u)
  if [ ${#dead[@]} -eq 0 ]; then
    pass "Help/English.html: every link inside the page has its target"
  else
    fail "Help/English.html: links without a target: ${dead[*]}"
  fi
fi

# Language files.
if [ ! -x "$tool" ]; then
  fail "language files: no make_language_template at $tool (build the target dist, or name it)"
else
  if [ -f "$dir/Language/Template.lng" ]; then
    if "$tool" >"$tmp/Template.lng" && cmp -s "$tmp/Template.lng" "$dir/Language/Template.lng"; then
      pass "Language/Template.lng: every section and key of the text table, as generated"
    else
      fail "Language/Template.lng: differs from the text table's template"
      diff <(tr -d '\r' <"$tmp/Template.lng") <(tr -d '\r' <"$dir/Language/Template.lng") |
        head -20 | indent
    fi
  fi
  while IFS= read -r -d '' lng; do
    name="Language/$(basename "$lng")"
    [ "$name" = Language/Template.lng ] && continue
    if out=$(cd "$dir" && "$tool" --check "$name" 2>&1); then
      pass "$name: all ${out##*ok, } of the template, with their placeholders"
    else
      fail "$name: differs from the template"
      indent <<<"$out"
    fi
  done < <(find "$dir/Language" -maxdepth 1 -name '*.lng' -print0 2>/dev/null | sort -z)
fi

# The module as a user gets it, loaded by the host emulator under Wine: the root lists its
# service items, and with the German file chosen in the settings their German names.
list_root() {  # FOLDER: prints the root listing of FOLDER/Linnet.wfx64
  printf 'root\nls \\\n' >"$1/ls.cmds"
  run_wine "$wfxhost" "$(wine_path "$1/Linnet.wfx64")" "$(wine_path "$1/ls.cmds")"
}
if [ -n "$wfxhost" ] && [ -f "$dir/Linnet.wfx64" ]; then
  # shellcheck source=wine_env.sh
  source "$root/tools/wine_env.sh"
  cp -r "$dir" "$tmp/english"
  if out=$(list_root "$tmp/english" 2>&1) && grep -q $'\t# Create contact\t' <<<"$out" &&
     grep -q $'\t# Configuration\t' <<<"$out"; then
    pass "Linnet.wfx64 under Wine: the root lists # Configuration and # Create contact"
  else
    fail "Linnet.wfx64 under Wine: root listing"
    indent <<<"$out"
  fi
  cp -r "$dir" "$tmp/german"
  printf '[State]\r\nFirstRun=0\r\n[Program]\r\nLanguage=Deutsch.lng\r\n' >"$tmp/german/Linnet.ini"
  if out=$(list_root "$tmp/german" 2>&1) && grep -q $'\t# Kontakt anlegen\t' <<<"$out" &&
     grep -q $'\t# Konfiguration\t' <<<"$out"; then
    pass "Linnet.wfx64 under Wine: with Deutsch.lng the root lists # Konfiguration and # Kontakt anlegen"
  else
    fail "Linnet.wfx64 under Wine: German root listing"
    indent <<<"$out"
  fi
fi

if [ $failures -eq 0 ]; then
  echo "$(basename "$zip"): all checks passed"
  exit 0
fi
echo "$(basename "$zip"): $failures check(s) failed"
exit 1
