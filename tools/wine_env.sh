#!/usr/bin/env bash
# Sourced by scripts that run Windows programs under Wine: one private prefix, one virtual X
# display exported before the first wine call (the first Wine process fixes the display for all
# later ones), the server kept alive between runs. Provides run_wine CMD... (with a time-out,
# carriage returns removed) and wine_path FILE (the Windows form of a Linux path).
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="${LINNET_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/linnet/wineprefix}"
export WINEARCH=win64

_wine=$(command -v wine64 || true)
[ -n "$_wine" ] || _wine=/usr/lib/wine/wine64

if [ -z "${LINNET_WINE_DISPLAY_READY:-}" ]; then
  if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    for n in 97 98 99 96 95; do
      if [ ! -e "/tmp/.X$n-lock" ]; then
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        export DISPLAY=":$n"
        sleep 1
        break
      fi
      # A display left by an earlier run of ours is reused when it answers.
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        break
      fi
    done
  fi
  export LINNET_WINE_DISPLAY_READY=1
  mkdir -p "$(dirname "$WINEPREFIX")"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 180 "$_wine" wineboot --init >/dev/null 2>&1 || true
  fi
  wineserver -p >/dev/null 2>&1 || true
fi

run_wine() {
  timeout "${LINNET_WINE_TIMEOUT:-120}" "$_wine" "$@" 2>&1 | tr -d '\r'
  return "${PIPESTATUS[0]}"
}

wine_path() {
  # Wine maps the Linux root to drive Z:.
  local p
  p=$(readlink -f "$1")
  printf 'Z:%s' "${p//\//\\}"
}
