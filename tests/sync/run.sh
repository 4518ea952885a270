#!/usr/bin/env bash
# The sync's platform services and CardDAV requests (tools/carddav_check) against Radicale and
# Xandikos started here on loopback and stopped by their PIDs; on Linux (libcurl, expat, the
# credentials file) or on the 64-bit build under Wine (WinHTTP, XmlLite, the Credential Manager).
# Each run's output must be check_<server>.expected.
#   tests/sync/run.sh linux|wine BUILD_DIR
set -euo pipefail
mode="$1"
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
cleanup() {
  bash "$here/server.sh" stop "$work/radicale"
  bash "$here/server.sh" stop "$work/xandikos"
  rm -rf "$work"
}
trap cleanup EXIT

case "$mode" in
  linux)
    check=("$build/tools/carddav_check/carddav_check")
    ;;
  wine)
    # shellcheck source=../../tools/wine_env.sh
    source "$root/tools/wine_env.sh"
    check=(run_wine "$build/tools/carddav_check/carddav_check.exe")
    ;;
  *)
    echo "usage: $0 linux|wine BUILD_DIR" >&2
    exit 2
    ;;
esac

bash "$here/server.sh" start radicale "$work/radicale" >/dev/null
bash "$here/server.sh" start xandikos "$work/xandikos" >/dev/null
radicale="http://127.0.0.1:$(cat "$work/radicale/server.port")/"
xandikos="http://127.0.0.1:$(cat "$work/xandikos/server.port")/"
# Anna's address book on Radicale (Xandikos makes its own at the start).
curl -s -o /dev/null -u anna:anna-pw -X PROPFIND "${radicale}anna/"
curl -s -o /dev/null -u anna:anna-pw -X MKCOL -H "Content-Type: application/xml" --data-binary \
  '<?xml version="1.0" encoding="utf-8"?><D:mkcol xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype><D:displayname>Check Book</D:displayname></D:prop></D:set></D:mkcol>' \
  "${radicale}anna/check/"

touch "$work/credentials"
chmod 600 "$work/credentials"
fail=0
for server in radicale xandikos; do
  url=$radicale
  args=("$url" anna)
  if [ $server = xandikos ]; then args=("$xandikos"); fi
  out="$work/$server.out"
  LINNET_CREDENTIALS_FILE="$work/credentials" LINNET_CHECK_PASSWORD=anna-pw \
    "${check[@]}" "${args[@]}" >"$out" 2>&1 || true
  if diff -u "$here/check_$server.expected" "$out"; then
    echo "sync check $mode $server: ok"
  else
    echo "sync check $mode $server: FAILED"
    fail=1
  fi
  if grep -q anna-pw "$out"; then
    echo "sync check $mode $server: the password appears in the output"
    fail=1
  fi
done
exit $fail
