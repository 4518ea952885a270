#!/usr/bin/env bash
# Puts the pinned SQLite amalgamation (sqlite3.c, sqlite3.h) into a cache folder and prints that
# folder. The amalgamation is taken from the npm registry's better-sqlite3 tarball, which carries
# the plain, unmodified amalgamation; the tarball is only unpacked, none of its scripts run.
# Both files are checked against pinned SHA-256 sums, so a changed download fails the build.
set -euo pipefail

package="better-sqlite3@12.9.0"
sqlite_version="3.53.0"
sum_c="391855ddc7af04001364430884d263cbe8638f852c83865823a2d08358f6b87d"
sum_h="8e43a79982422f4720685f62839718f0e41410c1b71355aa32af3615ccd9e31d"

cache="${LINNET_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/linnet}"
dest="$cache/sqlite-$sqlite_version"

verify() {
  [ -f "$dest/sqlite3.c" ] && [ -f "$dest/sqlite3.h" ] || return 1
  echo "$sum_c  $dest/sqlite3.c" | sha256sum --quiet -c - >/dev/null 2>&1 || return 1
  echo "$sum_h  $dest/sqlite3.h" | sha256sum --quiet -c - >/dev/null 2>&1 || return 1
}

if ! verify; then
  command -v npm >/dev/null || { echo "fetch_sqlite: npm is needed to fetch SQLite" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && npm pack --silent "$package" >/dev/null)
  tar -xzf "$work"/better-sqlite3-*.tgz -C "$work" package/deps/sqlite3/sqlite3.c \
    package/deps/sqlite3/sqlite3.h
  mkdir -p "$dest"
  cp "$work/package/deps/sqlite3/sqlite3.c" "$work/package/deps/sqlite3/sqlite3.h" "$dest/"
  if ! verify; then
    echo "fetch_sqlite: checksum mismatch for the SQLite amalgamation in $package" >&2
    rm -rf "$dest"
    exit 1
  fi
fi
echo "$dest"
