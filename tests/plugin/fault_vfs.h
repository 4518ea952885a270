// A SQLite file layer for fault tests: it wraps the system's layer, becomes the default while
// installed, and can make the database file read-only, let a disk run full, and make the busy
// wait pass at once (the time slept is counted, not waited).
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
};

// Registers the wrapper as the default file layer; connections opened afterwards use it.
void InstallFaultVfs();
// Makes the system's layer the default again (after every connection of the wrapper closed).
void RemoveFaultVfs();
FaultPlan& Faults();

}  // namespace linnet::testing
