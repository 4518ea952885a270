#!/usr/bin/env bash
# The sync's platform services and CardDAV requests (tools/carddav_check) against Radicale and
# Xandikos started here on loopback and stopped by their PIDs; on Linux (libcurl, expat, the
# credentials file) or on the 64-bit build under Wine (WinHTTP, XmlLite, the Credential Manager).
# Each run's output must be check_<server>.expected; the HTTP service against the platform
# tests' server (redirects, Basic, Digest, gzip, time-outs, TLS) check_http_<mode>.expected. Then the module itself through wfxhost
# (tests/sync/drive.cmds, output drive.expected; UPDATE=1 on Linux writes it anew): a folder bound
# to an address book on Radicale, synchronized from its service item and the root's; and 3,000
# contacts with photos synchronized into a folder, every one listed, photos byte for byte.
#   tests/sync/run.sh linux|wine BUILD_DIR
set -euo pipefail
mode="$1"
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
http_pids=()
cleanup() {
  bash "$here/server.sh" stop "$work/radicale"
  bash "$here/server.sh" stop "$work/xandikos"
  for pid in "${http_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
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

# The HTTP service itself against the platform tests' server, plain and with https.
/usr/bin/python3 "$root/tests/platform/http_test_server.py" >"$work/http.port" &
http_pids+=($!)
/usr/bin/python3 "$root/tests/platform/http_test_server.py" --tls >"$work/https.port" &
http_pids+=($!)
for _ in $(seq 1 100); do
  [ -s "$work/http.port" ] && [ -s "$work/https.port" ] && break
  sleep 0.1
done
"${check[@]}" http "http://127.0.0.1:$(awk '{print $2}' "$work/http.port")" \
  "https://127.0.0.1:$(awk '{print $2}' "$work/https.port")" >"$work/http.out" 2>&1 || true
if diff -u "$here/check_http_$mode.expected" "$work/http.out"; then
  echo "http check $mode: ok"
else
  echo "http check $mode: FAILED"
  http_failed=1
fi

touch "$work/credentials"
chmod 600 "$work/credentials"
fail=${http_failed:-0}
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

# Runs SCRIPT through wfxhost on the module copied into FOLDER, with the credentials file
# CREDENTIALS. Its output, in $out, with times, ports and the folder made neutral, must be
# NAME.expected (UPDATE=1 on Linux writes it anew); says "LABEL MODE: ok" or sets fail.
run_module_script() {
  local name="$1" folder="$2" script="$3" credentials="$4" label="$5"
  local module_arg="$folder/Linnet.$extension" script_arg="$script"
  if [ "$mode" = wine ]; then
    module_arg=$(wine_path "$module_arg")
    script_arg=$(wine_path "$script")
  fi
  out="$work/$name.out"
  LINNET_CREDENTIALS_FILE="$credentials" TZ=Europe/Berlin LINNET_ANSI_CODEPAGE=1252 \
    "${host[@]}" "$module_arg" "$script_arg" 2>&1 | grep -v '^wine: Read access denied' |
    sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z/<time>/g; s/127\.0\.0\.1:[0-9]+/127.0.0.1:<port>/g' |
    D1="$folder/" D2="${module_arg%\\*}\\" perl -pe 's/\Q$ENV{D1}\E/<dir>\//g; s/\Q$ENV{D2}\E/<dir>\//g' \
      >"$out" || true
  [ "${UPDATE:-}" = 1 ] && [ "$mode" = linux ] && cp "$out" "$here/$name.expected"
  if diff -u "$here/$name.expected" "$out"; then
    echo "$label $mode: ok"
  else
    echo "$label $mode: FAILED"
    fail=1
  fi
}

# The same account through the module, as the host drives it (wfxhost): the service item of a
# bound folder and of the root, the progress and its abort, the counting message.
# shellcheck source=../../tools/module_host.sh
source "$root/tools/module_host.sh"
dir="$work/drive"
mkdir -p "$dir"
cp "$module_built" "$dir/Linnet.$extension"
printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:White;Carol\r\nFN:Carol White\r\nEMAIL;INTERNET:carol@example.com\r\nEND:VCARD\r\n' >"$dir/new.vcf"
for who in "Green Eva" "Hall Finn" "Ito Gus"; do
  read -r last first <<<"$who"
  printf 'BEGIN:VCARD\r\nVERSION:2.1\r\nN:%s;%s\r\nFN:%s %s\r\nEND:VCARD\r\n' "$last" "$first" "$first" "$last"
done >"$dir/three.vcf"
for who in "anna-1 Anna Smith anna@example.com" "bob-1 Bob Jones bob@example.com"; do
  read -r uid first last email <<<"$who"
  curl -s -o /dev/null -u anna:anna-pw -X PUT -H "Content-Type: text/vcard" -H "If-None-Match: *" \
    --data-binary "$(printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%s\r\nN:%s;%s;;;\r\nFN:%s %s\r\nEMAIL:%s\r\nEND:VCARD\r\n' \
      "$uid" "$last" "$first" "$first" "$last" "$email")" "${radicale}anna/check/$uid.vcf"
done
printf '[State]\r\nFirstRun=0\r\n[SyncAccounts]\r\nAccount1=Radicale\r\nAccount1.Server=%s\r\nAccount1.User=anna\r\n[SyncBindings]\r\nBinding1=\\Family\r\nBinding1.Account=Radicale\r\nBinding1.Collection=%sanna/check/\r\nBinding1.Name=Check Book\r\n' \
  "$radicale" "$radicale" >"$dir/Linnet.ini"
: >"$work/drive-credentials"
chmod 600 "$work/drive-credentials"
LINNET_CREDENTIALS_FILE="$work/drive-credentials" LINNET_CHECK_PASSWORD=anna-pw \
  "${check[@]}" store "$radicale" anna >/dev/null
run_module_script drive "$dir" "$here/drive.cmds" "$work/drive-credentials" "sync through wfxhost"
cards=$(curl -s -u anna:anna-pw -X PROPFIND -H "Depth: 1" "${radicale}anna/check/" | grep -o '<href>[^<]*\.vcf</href>' | wc -l)
if [ "$cards" != 6 ]; then
  echo "sync through wfxhost $mode: the server holds $cards cards, not 6"
  fail=1
fi
for file in "$dir/Linnet.ini" "$dir/Linnet.db" "$out"; do
  if [ -f "$file" ] && grep -qa anna-pw "$file"; then
    echo "sync through wfxhost $mode: the password appears in $(basename "$file")"
    fail=1
  fi
done

# The configuration page as a user works it (tests/sync/page.cmds, output page.expected; UPDATE=1
# on Linux writes it anew): an account added with a wrong password, its test failing in plain
# words, the password changed, the test finding the address book, a new folder bound to it, the
# folder synchronized from its service item. The password goes into the credential store only
# (the credentials file on Linux, Wine's Credential Manager under Wine).
curl -s -o /dev/null -u anna:anna-pw -X MKCOL -H "Content-Type: application/xml" --data-binary \
  '<?xml version="1.0" encoding="utf-8"?><D:mkcol xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype><D:displayname>Page Book</D:displayname></D:prop></D:set></D:mkcol>' \
  "${radicale}anna/page/"
for who in "pia-1 Pia Lang pia@example.com" "ole-1 Ole Berg ole@example.com"; do
  read -r uid first last email <<<"$who"
  curl -s -o /dev/null -u anna:anna-pw -X PUT -H "Content-Type: text/vcard" -H "If-None-Match: *" \
    --data-binary "$(printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%s\r\nN:%s;%s;;;\r\nFN:%s %s\r\nEMAIL:%s\r\nEND:VCARD\r\n' \
      "$uid" "$last" "$first" "$first" "$last" "$email")" "${radicale}anna/page/$uid.vcf"
done
page="$work/page"
mkdir -p "$page"
cp "$module_built" "$page/Linnet.$extension"
printf '[State]\r\nFirstRun=0\r\n' >"$page/Linnet.ini"
# A list takes an entry by its text on Linux, by its index under Wine.
if [ "$mode" = wine ]; then sync_page=6 sync_book=1; else sync_page=Synchronization sync_book="Page Book"; fi
sed -e "s|@SERVER@|$radicale|g" -e "s|@PAGE@|$sync_page|g" -e "s|@BOOK@|$sync_book|g" \
  "$here/page.cmds" >"$page/page.cmds"
: >"$work/page-credentials"
chmod 600 "$work/page-credentials"
# Wine's Credential Manager keeps what an earlier run left: the account starts without one.
[ "$mode" = wine ] && { "${check[@]}" forget "$radicale" anna >/dev/null 2>&1 || true; }
run_module_script page "$page" "$page/page.cmds" "$work/page-credentials" \
  "configuration page through wfxhost"
for file in "$page/Linnet.ini" "$page/Linnet.db" "$out"; do
  if [ ! -f "$file" ] || grep -qa -e anna-pw -e wrong-pw "$file"; then
    echo "configuration page through wfxhost $mode: a password appears in $(basename "$file") (or it is missing)"
    fail=1
  fi
done
stored=$(LINNET_CREDENTIALS_FILE="$work/page-credentials" LINNET_CHECK_PASSWORD=anna-pw \
  "${check[@]}" holds "$radicale" anna 2>/dev/null | tr -d '\r')
if [ "$stored" != same ]; then
  echo "configuration page through wfxhost $mode: the credential store does not hold the password"
  fail=1
fi

# 3,000 contacts with photos: the cards go into Radicale's storage directly (3,000 PUTs would
# take a minute), the folder is synchronized from its service item, and every contact must be
# there with its photo byte for byte.
mkdir -p "$work/radicale/collections/collection-root/anna/many"
printf '{"D:displayname": "Many", "tag": "VADDRESSBOOK"}' \
  >"$work/radicale/collections/collection-root/anna/many/.Radicale.props"
/usr/bin/python3 - "$work/radicale/collections/collection-root/anna/many" "$work/photos" <<'PY'
import base64, os, sys
folder, photos = sys.argv[1], sys.argv[2]
os.makedirs(photos, exist_ok=True)
for i in range(3000):
    data = b"\xff\xd8\xff\xe0" + bytes((i * 7 + k * 13) % 256 for k in range(2500)) + b"\xff\xd9"
    b64 = base64.b64encode(data).decode()
    folded = "\r\n ".join([b64[:60]] + [b64[j:j + 74] for j in range(60, len(b64), 74)])
    card = (f"BEGIN:VCARD\r\nVERSION:3.0\r\nUID:many-{i:04d}\r\nN:Many{i:04d};Given;;;\r\n"
            f"FN:Given Many{i:04d}\r\nPHOTO;ENCODING=b;TYPE=JPEG:{folded}\r\nEND:VCARD\r\n")
    open(f"{folder}/many-{i:04d}.vcf", "w", newline="").write(card)
    if i in (0, 1234, 2999):
        open(f"{photos}/{i}", "w").write(b64)
PY
cat >"$dir/many.cmds" <<'CMDS'
mkdir \Many
answer OK
exec "\Many\# Synchronize" open
ls \Many
get "\Many\Given Many0000.vcf" m0.vcf
get "\Many\Given Many1234.vcf" m1234.vcf
get "\Many\Given Many2999.vcf" m2999.vcf
CMDS
printf '[SyncBindings]\r\nBinding1=\\Many\r\nBinding1.Account=Radicale\r\nBinding1.Collection=%sanna/many/\r\nBinding1.Name=Many\r\n[SyncAccounts]\r\nAccount1=Radicale\r\nAccount1.Server=%s\r\nAccount1.User=anna\r\n' \
  "$radicale" "$radicale" >"$dir/Linnet.ini"
rm -f "$dir/Linnet.db"
module_arg="$dir/Linnet.$extension"
script_arg="$dir/many.cmds"
if [ "$mode" = wine ]; then
  module_arg=$(wine_path "$module_arg")
  script_arg=$(wine_path "$script_arg")
fi
LINNET_CREDENTIALS_FILE="$work/drive-credentials" TZ=Europe/Berlin LINNET_ANSI_CODEPAGE=1252 \
  "${host[@]}" "$module_arg" "$script_arg" >"$work/many.out" 2>&1 || true
listed=$(grep -c 'Given Many[0-9]*\.vcf' "$work/many.out" || true)
message=$(grep -o 'synchronized: [0-9]* downloaded' "$work/many.out" || true)
photos_ok=0
for i in 0 1234 2999; do
  file="$dir/m$(printf '%d' $i).vcf"
  [ $i = 0 ] && file="$dir/m0.vcf"
  got=$(tr -d '\r' <"$file" 2>/dev/null | sed -n 's/^PHOTO;[^:]*://p' | head -1)
  [ -n "$got" ] && [ "$got" = "$(cat "$work/photos/$i")" ] && photos_ok=$((photos_ok + 1))
done
if [ "$listed" = 3000 ] && [ "$message" = "synchronized: 3000 downloaded" ] && [ $photos_ok = 3 ]; then
  echo "3,000 contacts with photos through wfxhost $mode: ok"
else
  echo "3,000 contacts with photos through wfxhost $mode: FAILED ($listed listed, '$message', $photos_ok photos alike)"
  fail=1
fi
exit $fail
