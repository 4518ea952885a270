#!/usr/bin/env bash
# Everything that proves a change: installs what is missing, builds the four presets, runs the
# unit tests under the sanitizers and the import's threads under ThreadSanitizer, checks the
# Windows modules statically, checks every window of the 64-bit module under Wine as a user sees
# it, and runs the end-to-end scripts on Linux and on the 64-bit module under Wine, the CardDAV
# requests against Radicale and Xandikos on loopback (Linux and Wine), the check of
# the exported vCard files with an independent reader (ez-vcard), the fuzz targets for a bounded
# time and the hostile-input suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build_all.sh

echo "== unit tests"
ctest --preset linux -j"$(nproc)"

echo "== the import's threads under ThreadSanitizer"
bash tools/tsan.sh

echo "== Windows modules"
bash tools/check_dll.sh build/win32/plugin/Linnet.wfx
bash tools/check_dll.sh build/win64/plugin/Linnet.wfx64

echo "== distribution"
cmake --build --preset win64 --target dist
version=$(sed -nE 's/^project\(Linnet VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
bash tools/check_dist.sh "build/win64/Linnet-$version.zip" --wine build/win64/tools/wfxhost/wfxhost.exe

echo "== windows under Wine"
bash tools/screenshots.sh build/win64
bash tests/windows/run.sh build/win64

echo "== end-to-end"
bash tests/e2e/run.sh linux build/linux
bash tests/e2e/run.sh wine build/win64

echo "== CardDAV requests against Radicale and Xandikos"
bash tests/sync/run.sh linux build/linux
bash tests/sync/run.sh wine build/win64

echo "== vCard export read by ez-vcard"
bash tests/interop/run.sh linux build/linux
bash tests/interop/run.sh wine build/win64

echo "== fuzzing"
bash tools/fuzz.sh 20

echo "== hostile input"
bash tools/hostile.sh build/linux-release build/win64
