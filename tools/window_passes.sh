#!/usr/bin/env bash
# Sourced by tests/windows/run.sh and tools/screenshots.sh: the covering set of display settings
# the windows are checked and pictured at, and a runner that runs the passes side by side.
#
# A pass is NAME DPI SETTINGS SCRIPT: the display's resolution (96 DPI is a scale of 100 %, 120
# is 125 %, 144 is 150 %), the plugin's settings (default: none; large: the display font at 11
# points with each postal code before its region; de: the configuration in the shipped German)
# and the wfxhost script (tests/windows/windows.cmds or german.cmds). Each pass runs in a Wine
# prefix of its own (the resolution is a setting of the prefix: LINNET_WINEPREFIX-NAME) on an X
# display of its own, started for the pass and stopped after it by its process id.
window_passes=(
  "default 96 default windows.cmds"
  "dpi120 120 default windows.cmds"
  "dpi144 144 default windows.cmds"
  "large 96 large windows.cmds"
  "large144 144 large windows.cmds"
  "de144 144 de german.cmds"
)
# LINNET_WINDOW_PASSES (names, blank-separated) keeps only those passes: a machine with fewer X
# displays to spare runs the set in turns.
if [ -n "${LINNET_WINDOW_PASSES:-}" ]; then
  _kept=()
  for _pass in "${window_passes[@]}"; do
    [[ " $LINNET_WINDOW_PASSES " == *" ${_pass%% *} "* ]] && _kept+=("$_pass")
  done
  window_passes=("${_kept[@]}")
  unset _kept _pass
fi

# The settings file of a kind of pass.
pass_settings() {
  case "$1" in
    large) printf '[Display]\r\nFont.Name=Tahoma\r\nFont.Size=11\r\nShowPostalCodeBeforeRegion=1\r\n' ;;
    de) printf '[State]\r\nFirstRun=0\r\n[Program]\r\nLanguage=Deutsch.lng\r\n' ;;
  esac
}

# The X display numbers of the passes: LINNET_WINE_DISPLAYS when given (one number a pass),
# else free ones (without a lock file) from 60 on.
pass_displays() {
  if [ -n "${LINNET_WINE_DISPLAYS:-}" ]; then
    echo "$LINNET_WINE_DISPLAYS"
    return
  fi
  local n found=()
  for n in $(seq 60 99); do
    [ -e "/tmp/.X$n-lock" ] || found+=("$n")
    [ "${#found[@]}" -lt "${#window_passes[@]}" ] || break
  done
  echo "${found[@]}"
}

# run_window_pass ROOT BUILD WORK DISPLAY NAME DPI KIND SCRIPT [WFXHOST OPTIONS...]: a fresh
# module folder WORK/NAME with the pictures' contacts and the language files, the settings of
# KIND, the script run by the 64-bit wfxhost.exe at DPI on X display DISPLAY; its output in
# WORK/NAME.txt, its end code returned.
run_window_pass() {
  local root="$1" build="$2" work="$3" n="$4" name="$5" dpi="$6" kind="$7" script="$8"
  shift 8
  local module="$work/$name"
  mkdir -p "$module/Language"
  cp "$build/plugin/Linnet.wfx64" "$root/tests/screenshots/"*.vcf "$module/"
  # The script with the addresses of the pass servers (start_pass_servers) put in.
  sed -e "s|@RADICALE@|$(cat "$work/servers/radicale.url")|g" \
    -e "s|@HTTPS@|$(cat "$work/servers/https.url")|g" \
    -e "s|@HTTP@|$(cat "$work/servers/http.url")|g" "$root/tests/windows/$script" >"$module/$script"
  cp "$root/lang/"*.lng "$module/Language/"
  pass_settings "$kind" >"$module/Linnet.ini"
  [ -s "$module/Linnet.ini" ] || rm -f "$module/Linnet.ini"
  (
    local base="${LINNET_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/linnet/wineprefix}"
    export LINNET_WINEPREFIX="$base-$name" LINNET_WINE_DPI="$dpi"
    unset LINNET_WINE_DISPLAY_READY
    # The screenshot script's lock (descriptor 9) stays with the script: nothing started for a
    # pass, which may outlive it, holds it.
    exec 9>&-
    local xvfb
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    # The pass's own display, or none: Wine must not fall back to a display of its own choice.
    local up=""
    for _ in $(seq 60); do
      if xdpyinfo >/dev/null 2>&1; then
        up=1
        break
      fi
      sleep 0.5
    done
    if [ -z "$up" ]; then
      echo "the X display :$n did not start" >"$work/$name.txt"
      kill "$xvfb" 2>/dev/null
      exit 1
    fi
    # shellcheck source=wine_env.sh
    source "$root/tools/wine_env.sh"
    LINNET_WINE_TIMEOUT=300 run_wine_desktop "$build/tools/wfxhost/wfxhost.exe" "$@" \
      "$(wine_path "$module/Linnet.wfx64")" "$(wine_path "$module/$script")" \
      >"$work/$name.txt"
    rc=$?
    wineserver -k >/dev/null 2>&1 </dev/null || true
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    exit $rc
  )
}

# start_pass_servers ROOT WORK: the servers the synchronization page talks to, on loopback, for
# all passes: Radicale (anna with the address book "Family" of two cards, bob with none), the
# platform tests' HTTP server (no CardDAV server) and the same with https (a certificate of
# nobody's). Their addresses in WORK/servers/*.url; stop_pass_servers ends them by their PIDs.
start_pass_servers() {
  local root="$1" work="$2"
  mkdir -p "$work/servers"
  bash "$root/tests/sync/server.sh" start radicale "$work/servers/radicale" >/dev/null
  local radicale="http://127.0.0.1:$(cat "$work/servers/radicale/server.port")/"
  echo "$radicale" >"$work/servers/radicale.url"
  curl -s -o /dev/null -u anna:anna-pw -X PROPFIND "${radicale}anna/"
  curl -s -o /dev/null -u bob:bob-pw -X PROPFIND "${radicale}bob/"
  curl -s -o /dev/null -u anna:anna-pw -X MKCOL -H "Content-Type: application/xml" --data-binary \
    '<?xml version="1.0" encoding="utf-8"?><D:mkcol xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype><D:displayname>Family</D:displayname></D:prop></D:set></D:mkcol>' \
    "${radicale}anna/family/"
  local who uid first last
  for who in "maja-1 Maja Lindqvist" "tom-1 Tom Berg"; do
    read -r uid first last <<<"$who"
    curl -s -o /dev/null -u anna:anna-pw -X PUT -H "Content-Type: text/vcard" --data-binary \
      "$(printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%s\r\nN:%s;%s;;;\r\nFN:%s %s\r\nEND:VCARD\r\n' \
        "$uid" "$last" "$first" "$first" "$last")" "${radicale}anna/family/$uid.vcf"
  done
  /usr/bin/python3 "$root/tests/platform/http_test_server.py" >"$work/servers/http.port" &
  echo $! >"$work/servers/http.pid"
  /usr/bin/python3 "$root/tests/platform/http_test_server.py" --tls >"$work/servers/https.port" &
  echo $! >"$work/servers/https.pid"
  for _ in $(seq 100); do
    [ -s "$work/servers/http.port" ] && [ -s "$work/servers/https.port" ] && break
    sleep 0.1
  done
  echo "http://127.0.0.1:$(awk '{print $2}' "$work/servers/http.port")/" >"$work/servers/http.url"
  echo "https://127.0.0.1:$(awk '{print $2}' "$work/servers/https.port")/" >"$work/servers/https.url"
}

stop_pass_servers() {
  local root="$1" work="$2" pid
  bash "$root/tests/sync/server.sh" stop "$work/servers/radicale"
  for pid in "$work/servers/http.pid" "$work/servers/https.pid"; do
    [ -f "$pid" ] && kill "$(cat "$pid")" 2>/dev/null
  done
  return 0
}

# run_window_passes ROOT BUILD WORK [WFXHOST OPTIONS...]: every pass side by side; the options
# may name PASS, which becomes the pass's name (a picture folder per pass). WORK/NAME.rc holds
# each pass's end code.
run_window_passes() {
  local root="$1" build="$2" work="$3"
  shift 3
  local pass name dpi kind script option i=0
  local pids=() displays
  read -r -a displays <<<"$(pass_displays)"
  start_pass_servers "$root" "$work"
  for pass in "${window_passes[@]}"; do
    read -r name dpi kind script <<<"$pass"
    local options=()
    for option in "$@"; do options+=("${option//PASS/$name}"); done
    (
      run_window_pass "$root" "$build" "$work" "${displays[$i]}" "$name" "$dpi" "$kind" \
        "$script" "${options[@]}"
      echo $? >"$work/$name.rc"
    ) &
    pids+=($!)
    i=$((i + 1))
  done
  wait "${pids[@]}"
  stop_pass_servers "$root" "$work"
}
