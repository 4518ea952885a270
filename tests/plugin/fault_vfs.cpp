/*
 * Puts a wrapper around SQLite's "unix" file layer so that a test can steer disk behaviour through
 * one shared plan. Installing makes the wrapper the default layer; each file it opens then carries
 * both its own method table and the real layer's file. Calls that can be made to fail first
 * consult the plan, which counts them while counting is on, and are forwarded only if they are let
 * through. Locking is counted, while unlocking, closing and shared memory go straight to the real
 * layer.
 */
#include "tests/plugin/fault_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace linnet::testing {
namespace {

sqlite3_vfs* Real() { return sqlite3_vfs_find("unix"); }

struct FaultFile {
  sqlite3_file base;
  // Points into the same block of memory, which SQLite allocates by szOsFile, so it is never freed
  // on its own.
  sqlite3_file* real;  // the real layer's file, allocated right after this struct
};

// The cast holds because `base` is the first member: SQLite's pointer to the file is also the
// pointer to the wrapper.
sqlite3_file* RealOf(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

// Counts a call that reaches the disk; true when the plan makes this one fail.
bool Fails() {
  FaultPlan& plan = Faults();
  if (!plan.counting) return false;
  ++plan.calls;
  // With `fail_at` 3, calls 1 and 2 pass, 3 fails and 4 passes again; with `persistent`, 4 and
  // later ones fail too.
  const bool fails = plan.fail_at > 0 &&
                     (plan.calls == plan.fail_at || (plan.persistent && plan.calls > plan.fail_at));
  if (fails) ++plan.failed;
  return fails;
}

int Close(sqlite3_file* f) { return RealOf(f)->pMethods->xClose(RealOf(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  if (Fails()) return SQLITE_IOERR_READ;
  return RealOf(f)->pMethods->xRead(RealOf(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  if (Fails()) return SQLITE_FULL;
  FaultPlan& plan = Faults();
  if (plan.free_bytes >= 0) {
    // The size is asked of the real file directly, so this question takes no number in the count
    // and cannot be made to fail.
    sqlite3_int64 size = 0;
    RealOf(f)->pMethods->xFileSize(RealOf(f), &size);
    // Only bytes past the end cost space: in a 4096-byte file, writing 4096 bytes at offset 0
    // costs nothing, at offset 4096 it costs 4096.
    const int64_t growth = std::max<int64_t>(0, offset + amount - size);
    // A refusal here leaves the budget as it was and does not add to `failed`. The budget is
    // shared by all files, and truncating or deleting gives nothing back.
    if (growth > plan.free_bytes) return SQLITE_FULL;
    plan.free_bytes -= growth;
  }
  return RealOf(f)->pMethods->xWrite(RealOf(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Fails()) return SQLITE_IOERR_TRUNCATE;
  return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
}
// No test here cuts the power, so nothing needs to reach the platters: a sync only counts (and
// can fail), which keeps the sweep of every call fast.
int Sync(sqlite3_file*, int) { return Fails() ? SQLITE_IOERR_FSYNC : SQLITE_OK; }
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (Fails()) return SQLITE_IOERR_FSTAT;
  return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
}
int Lock(sqlite3_file* f, int level) {
  if (Fails()) return SQLITE_IOERR_LOCK;
  return RealOf(f)->pMethods->xLock(RealOf(f), level);
}
// Unlocking always works: a lock that could never be given back is no fault of a disk.
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  if (Fails()) return SQLITE_IOERR_CHECKRESERVEDLOCK;
  return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return RealOf(f)->pMethods->xShmMap(RealOf(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealOf(f)->pMethods->xShmBarrier(RealOf(f)); }
int ShmUnmap(sqlite3_file* f, int remove) {
  return RealOf(f)->pMethods->xShmUnmap(RealOf(f), remove);
}

// Version 2: no memory-mapped reads, so that every read passes through the wrapper.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* wrapper = reinterpret_cast<FaultFile*>(file);
  // SQLite calls xClose only on a file whose methods are set, so a failure before the real open
  // must leave them null.
  wrapper->base.pMethods = nullptr;
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  if (Fails()) return SQLITE_CANTOPEN;
  // Only the main database is affected; journals keep their flags. READWRITE | CREATE | MAIN_DB
  // becomes READONLY | MAIN_DB.
  if (Faults().read_only_database && (flags & SQLITE_OPEN_MAIN_DB))
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  const int rc = Real()->xOpen(Real(), name, wrapper->real, flags, out_flags);
  // Follows the real file's methods rather than `rc`, so a file that the real layer wants closed
  // even after a failed open is closed through the wrapper.
  if (wrapper->real->pMethods) wrapper->base.pMethods = &kMethods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int sync_directory) {
  if (Fails()) return SQLITE_IOERR_DELETE;
  return Real()->xDelete(Real(), name, sync_directory);
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  if (Fails()) return SQLITE_IOERR_ACCESS;
  return Real()->xAccess(Real(), name, flags, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
  Faults().slept_us += microseconds;
  return microseconds;
}

sqlite3_vfs MakeVfs() {
  sqlite3_vfs vfs = *Real();
  // Room for the wrapper and, right behind it, the real layer's file that Open places there.
  vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + Real()->szOsFile;
  vfs.zName = "linnet-fault";
  vfs.pNext = nullptr;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xSleep = Sleep;
  // The rest (names, randomness, time) is the real layer's, which ignores the
  // vfs argument it is given except for its own fields copied here.
  return vfs;
}

}  // namespace

FaultPlan& Faults() {
  static FaultPlan plan;
  return plan;
}

void InstallFaultVfs() {
  // SQLite keeps the pointer it is given, so the layer must outlive this call; later installs
  // register the same object again.
  static sqlite3_vfs vfs = MakeVfs();
  // Clears any earlier plan, so a test sets its faults after installing.
  Faults() = {};
  sqlite3_vfs_register(&vfs, 1);
}

void RemoveFaultVfs() {
  Faults() = {};
  // Registering again only moves the default; the wrapper stays on SQLite's list under its name.
  sqlite3_vfs_register(Real(), 1);
}

}  // namespace linnet::testing
