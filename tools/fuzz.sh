#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer, ASan and UBSan, in build/fuzz) and runs
# each for SECONDS (default 20) on its seed corpus. The corpus each run grows is kept in
# build/fuzz/corpus/<target> for the next run; a crash, leak, time-out or memory blow-up leaves
# its input in build/fuzz/findings/ and makes the script fail.
#   tools/fuzz.sh [SECONDS] [TARGET...]      e.g. tools/fuzz.sh 600 vcard_mapping
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-20}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(vcard_reader vcard_mapping vcard_round_trip quoted_printable base64 ini_file language_file
           format_text build_name parse_version jpeg photo_size)
fi

# Absolute paths: some code under test makes its own folder the current directory.
build=$root/build/fuzz
CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "${targets[@]/#/fuzz_}"

seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
# Photo seeds: the committed samples and one whose frame header asks for 30000 x 30000 pixels.
mkdir -p "$seeds/jpeg"
cp fuzz/corpus/jpeg/*.jpg "$seeds/jpeg/"
python3 - fuzz/corpus/jpeg/baseline.jpg "$seeds/jpeg/huge.jpg" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
at = data.find(b'\xff\xc0')
data[at + 5:at + 9] = (30000).to_bytes(2, 'big') * 2  # height, width
open(sys.argv[2], 'wb').write(data)
PY

seed_dirs() {
  case $1 in
    vcard_reader | vcard_mapping | vcard_round_trip | quoted_printable | base64) echo "$root/tests/data/vcard" ;;
    language_file) echo "$root/lang" ;;
    jpeg) echo "$seeds/jpeg" ;;
    *) echo "$root/fuzz/corpus/$1" ;;
  esac
}

mkdir -p "$build/findings"
failed=()
summary=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  dict=()
  case $target in vcard_*) dict=(-dict="$root/fuzz/vcard.dict") ;; esac
  log="$build/$target.log"
  echo "== fuzz_$target for ${seconds}s"
  status=0
  # -rss_limit_mb/-malloc_limit_mb: one input may not take more than 1 GB; a picture or file
  # that asks for more is a finding.
  "$build/fuzz_$target" "$corpus" $(seed_dirs "$target") "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  summary+=("$(printf '%-18s %10s runs  %5s MB peak' "$target" "${runs:-?}" "${rss:-?}")")
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    grep -E "ERROR|SUMMARY|check failed|Test unit written" "$log" | head -20 || true
  fi
done

echo "== fuzz summary (${seconds}s each)"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in $build/findings, logs in $build/*.log)" >&2
  exit 1
fi
