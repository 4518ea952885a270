#!/usr/bin/env bash
# Checks a built Windows module statically: it exports every name of plugin/linnet.def plainly
# (no "@n" decoration, nothing twice) and imports system DLLs only, no compiler runtime.
# Usage: tools/check_dll.sh MODULE
set -euo pipefail
module="$1"
root=$(cd "$(dirname "$0")/.." && pwd)
dump=$(x86_64-w64-mingw32-objdump -p "$module")

exports=$(awk '/^\[Ordinal\/Name Pointer\] Table/{f=1;next} f&&/^[[:space:]]*\[/{print $NF} f&&!/^[[:space:]]*\[/{f=0}' \
  <<<"$dump" | sort)
wanted=$(awk 'NR>1 && NF{print $1}' "$root/plugin/linnet.def" | sort)
fail=0
if [ "$exports" != "$wanted" ]; then
  echo "$module: exports differ from plugin/linnet.def:"
  diff <(echo "$wanted") <(echo "$exports") || true
  fail=1
fi

allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|ole32|oleaut32|msvcrt|msimg32|shlwapi|version|gdiplus|winhttp|uxtheme|imm32|winmm|api-ms-win-[a-z0-9-]+)\.dll$'
while read -r dll; do
  if ! grep -qiE "$allowed" <<<"$dll"; then
    echo "$module: imports $dll, which is not a system DLL"
    fail=1
  fi
done < <(grep -E "^[[:space:]]*DLL Name:" <<<"$dump" | awk '{print $3}')

[ $fail -eq 0 ] && echo "$module: $(wc -l <<<"$exports") plain exports, system imports only"
exit $fail
