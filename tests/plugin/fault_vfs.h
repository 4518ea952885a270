// A SQLite file layer for fault tests: it wraps the system's layer, becomes the default while
// installed, and can make the database file read-only, let a disk run full, make the busy wait
// pass at once (the time slept is counted, not waited), and fail the N-th call that reaches the
// disk, as SQLite's own I/O-error tests do.
#pragma once

#include <cstdint>

namespace linnet::testing {

struct FaultPlan {
  // The database file opens read-only, as on a write-protected medium.
  bool read_only_database = false;
  // Bytes that files may still grow by in all; a write past it fails as on a full disk.
  // Negative: no limit.
  int64_t free_bytes = -1;
  // Microseconds the busy handler asked to sleep, counted instead of slept.
  int64_t slept_us = 0;

  // While `counting` is set, every call that reaches the disk and can fail is counted: opening,
  // deleting and probing files, reading, writing, syncing, truncating, asking a file's size,
  // taking a lock and asking for one. The call numbered `fail_at` (from 1; 0: none) fails as a
  // failing disk makes it fail (a write with SQLITE_FULL, the others with their SQLITE_IOERR
  // codes) without reaching the disk; with `persistent`, so does every counted call after it.
  bool counting = false;
  int64_t calls = 0;
  int64_t fail_at = 0;
  bool persistent = false;
  int64_t failed = 0;  // calls made to fail
};

// Registers the wrapper as the default file layer; connections opened afterwards use it.
void InstallFaultVfs();
// Makes the system's layer the default again (after every connection of the wrapper closed).
void RemoveFaultVfs();
FaultPlan& Faults();

}  // namespace linnet::testing
