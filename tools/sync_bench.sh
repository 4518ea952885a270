#!/usr/bin/env bash
# The sync's benchmark: Radicale on loopback with 10,000 cards, and in the same run
#   - the floor: the fastest bare requests that fetch every card, sent by curl to the warm server
#     (sync-collection with address-data; sync-collection of ETags and one multiget of all);
#   - the peer: vdirsyncer syncing the same collection into a local folder;
#   - Linnet (bench/sync_bench): the first sync into an empty folder, a sync with nothing changed,
#     one after a card changed on the server, the upload of 1,000 new contacts four at once and
#     one after another;
#   - 1,000 PUTs by curl one after another and four at once, to tell whether uploads at once pay.
# Prints the figures and the ratios the goals name. Usage: tools/sync_bench.sh [CARDS]
set -euo pipefail
cd "$(dirname "$0")/.."
cards="${1:-10000}"
cmake --preset linux-release >/dev/null
cmake --build --preset linux-release --target sync_bench >/dev/null
bench=build/linux-release/bench/sync_bench
work=$(mktemp -d)
trap 'bash tests/sync/server.sh stop "$work/radicale"; rm -rf "$work"' EXIT

bash tests/sync/server.sh start radicale "$work/radicale" >/dev/null
port=$(cat "$work/radicale/server.port")
root="http://127.0.0.1:$port"
auth=(-u anna:anna-pw)
mkcol='<?xml version="1.0" encoding="utf-8"?><D:mkcol xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype></D:prop></D:set></D:mkcol>'
curl -s -o /dev/null "${auth[@]}" -X PROPFIND "$root/anna/"
for book in book upload serial curlput curlput4; do
  curl -s -o /dev/null "${auth[@]}" -X MKCOL -H "Content-Type: application/xml" --data-binary "$mkcol" "$root/anna/$book/"
done
# The cards go into Radicale's storage folder directly: 10,000 PUTs would take minutes.
/usr/bin/python3 - "$work/radicale/collections/collection-root/anna/book" "$cards" <<'PY'
import sys
folder, n = sys.argv[1], int(sys.argv[2])
for i in range(n):
    uid = f"bench-{i:05d}"
    card = (f"BEGIN:VCARD\r\nVERSION:3.0\r\nUID:{uid}\r\nN:Person{i:05d};Given;;;\r\n"
            f"FN:Given Person{i:05d}\r\nEMAIL;TYPE=INTERNET,WORK:given.person{i}@example.com\r\n"
            f"TEL;TYPE=CELL:+49 170 {i:07d}\r\nADR;TYPE=HOME:;;Street {i};Berlin;;10115;Germany\r\n"
            f"ORG:Company {i % 50}\r\nNOTE:Benchmark card {i}\r\nEND:VCARD\r\n")
    with open(f"{folder}/{uid}.vcf", "w", newline="") as f:
        f.write(card)
PY

report() {  # report BODY: a REPORT on the collection, its time in seconds
  curl -s -o "$work/answer.xml" -w '%{time_total}' "${auth[@]}" -X REPORT -H "Depth: 1" \
    -H "Content-Type: application/xml" --data-binary "$1" "$root/anna/book/"
}
best() { sort -g | head -1; }
with_cards='<?xml version="1.0"?><D:sync-collection xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><D:sync-token/><D:sync-level>1</D:sync-level><D:prop><D:getetag/><C:address-data/></D:prop></D:sync-collection>'
etags='<?xml version="1.0"?><D:sync-collection xmlns:D="DAV:"><D:sync-token/><D:sync-level>1</D:sync-level><D:prop><D:getetag/></D:prop></D:sync-collection>'
echo "warming Radicale's cache of $cards cards: $(report "$etags") s"
floor_one=$(for _ in 1 2 3; do report "$with_cards"; echo; done | best)
list=$(for _ in 1 2 3; do report "$etags"; echo; done | best)
{
  printf '<?xml version="1.0"?><C:addressbook-multiget xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav"><D:prop><D:getetag/><C:address-data/></D:prop>'
  grep -o '<href>[^<]*</href>' "$work/answer.xml" | sed 's/href>/D:href>/g'
  printf '</C:addressbook-multiget>'
} >"$work/multiget.xml"
multiget=$(for _ in 1 2 3; do curl -s -o /dev/null -w '%{time_total}\n' "${auth[@]}" -X REPORT -H "Depth: 1" -H "Content-Type: application/xml" --data-binary "@$work/multiget.xml" "$root/anna/book/"; done | best)
floor_two=$(echo "$list + $multiget" | bc -l)
floor=$(printf '%s\n%s\n' "$floor_one" "$floor_two" | best)

mkdir -p "$work/vdir/local" "$work/vdir/status"
cat >"$work/vdir/config" <<CONF
[general]
status_path = "$work/vdir/status/"
[pair bench]
a = "bench_remote"
b = "bench_local"
collections = null
[storage bench_remote]
type = "carddav"
url = "$root/anna/book/"
username = "anna"
password = "anna-pw"
[storage bench_local]
type = "filesystem"
path = "$work/vdir/local/"
fileext = ".vcf"
CONF
vdir() { /usr/bin/time -f '%e' -o "$work/vdir/time" vdirsyncer -c "$work/vdir/config" "$@" >"$work/vdir/log" 2>&1; cat "$work/vdir/time"; }
vdir discover >/dev/null || true
vdir_first=$(vdir sync)
vdir_again=$(vdir sync)
vdir_cards=$(find "$work/vdir/local" -name '*.vcf' | wc -l)

read -r _ first first_requests first_cards _ < <(LINNET_BENCH_PASSWORD=anna-pw "$bench" "$root/anna/book/" "$root/anna/upload/" "$root/anna/serial/" anna | tee "$work/linnet" | head -1)
read -r _ unchanged unchanged_requests _ _ < <(sed -n 2p "$work/linnet")
read -r _ one one_requests one_cards _ < <(sed -n 3p "$work/linnet")
read -r _ upload upload_requests upload_cards _ < <(sed -n 4p "$work/linnet")
read -r _ serial _ _ _ < <(sed -n 5p "$work/linnet")

put_all() {  # put_all COLLECTION PARALLEL: 1,000 new cards by curl
  seq 1 1000 | xargs -P "$2" -I{} curl -s -o /dev/null "${auth[@]}" -X PUT -H "If-None-Match: *" \
    -H "Content-Type: text/vcard" --data-binary \
    $'BEGIN:VCARD\r\nVERSION:3.0\r\nUID:put-{}\r\nFN:Put {}\r\nN:{};Put;;;\r\nEND:VCARD\r\n' \
    "$root/anna/$1/put-{}.vcf"
}
start=$(date +%s.%N); put_all curlput 1; put_one=$(echo "$(date +%s.%N) - $start" | bc -l)
start=$(date +%s.%N); put_all curlput4 4; put_four=$(echo "$(date +%s.%N) - $start" | bc -l)

ratio() { printf '%.2f' "$(echo "$1 / $2" | bc -l)"; }
echo
echo "Radicale $(dpkg-query -W -f='${Version}' radicale 2>/dev/null), $cards cards on loopback"
printf 'floor: sync-collection with the cards %.3f s; sync-collection %.3f s + one multiget %.3f s = %.3f s\n' "$floor_one" "$list" "$multiget" "$floor_two"
printf 'vdirsyncer: first sync %s s (%s cards), with nothing changed %s s\n' "$vdir_first" "$vdir_cards" "$vdir_again"
printf 'Linnet: first sync %.3f s (%s cards, %s requests): %sx vdirsyncer (goal 0.25x), %sx the floor (goal 1.5x)\n' \
  "$first" "$first_cards" "$first_requests" "$(ratio "$first" "$vdir_first")" "$(ratio "$first" "$floor")"
printf 'Linnet: nothing changed %.3f s, %s requests (vdirsyncer %sx of it)\n' "$unchanged" "$unchanged_requests" "$(ratio "$vdir_again" "$unchanged")"
printf 'Linnet: one change %.3f s, %s requests, %s card (goal: 3 requests, 1 s)\n' "$one" "$one_requests" "$one_cards"
printf 'Linnet: upload of %s new contacts %.3f s, %s requests (%.1f ms a card), four at once; one after another %.3f s (%sx)\n' \
  "$upload_cards" "$upload" "$upload_requests" "$(echo "1000 * $upload / $upload_cards" | bc -l)" "$serial" "$(ratio "$upload" "$serial")"
printf 'curl: 1,000 PUTs one after another %.3f s, four at once %.3f s (%sx)\n' "$put_one" "$put_four" "$(ratio "$put_four" "$put_one")"
