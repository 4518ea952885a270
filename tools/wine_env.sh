#!/usr/bin/env bash
# Sourced by scripts that run Windows programs under Wine: one private prefix, one virtual X
# display exported before the first wine call (the first Wine process fixes the display for all
# later ones), the server kept alive between runs. Provides run_wine CMD... (with a time-out,
# carriage returns removed), run_wine_desktop CMD... (the same inside Wine's own virtual desktop,
# which draws every window's frame and title bar as a user sees them) and wine_path FILE (the
# Windows form of a Linux path). Wine's own fonts (Tahoma, MS Sans Serif...) are put into the
# prefix, so windows look the same on every machine.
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
  # Wine finds the fonts of its package only once they are in the prefix's font folder.
  fonts="$WINEPREFIX/drive_c/windows/Fonts"
  if [ -d /usr/share/wine/fonts ] && [ -d "$fonts" ] && [ ! -e "$fonts/tahoma.ttf" ]; then
    cp /usr/share/wine/fonts/*.ttf "$fonts/" 2>/dev/null || true
  fi
  # The resolution lives in the prefix's registry (Wine reads the user's desktop settings);
  # programs started from now on take it.
  timeout 60 "$_wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "${LINNET_WINE_DPI:-96}" /f >/dev/null 2>&1 </dev/null || true
  wineserver -p >/dev/null 2>&1 </dev/null || true
  # Start Wine's own services now, detached from any output of ours: a service started by a
  # later run would inherit that run's output and keep it open.
  timeout 120 "$_wine" wineboot >/dev/null 2>&1 </dev/null || true
fi

# Output goes through a file, not a pipe, so no process Wine leaves behind can hold it open.
run_wine() {
  local out rc
  out=$(mktemp)
  timeout "${LINNET_WINE_TIMEOUT:-120}" "$_wine" "$@" >"$out" 2>&1 </dev/null
  rc=$?
  tr -d '\r' <"$out"
  rm -f "$out"
  return $rc
}

run_wine_desktop() {
  local program="$1"
  shift
  run_wine explorer /desktop=linnet,1280x1024 "$(wine_path "$program")" "$@"
}

wine_path() {
  # Wine maps the Linux root to drive Z:.
  local p
  p=$(readlink -f "$1")
  printf 'Z:%s' "${p//\//\\}"
}
