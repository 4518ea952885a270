// The peak resident memory of the whole process, as the system accounts it (Linux: VmHWM of
// /proc/self/status, which writing "5" to /proc/self/clear_refs sets back to what the process
// holds now), so that a figure can stand next to the peak memory of the operation it measures.
#pragma once

namespace linnet::bench {

// Sets the peak back to the memory the process holds now; false where the system cannot.
bool ResetPeakMemory();
// The peak since the start or the last reset, in MB; a negative number when it is not known.
double PeakMemoryMB();
// What the process holds resident now, in MB (VmRSS); negative when not known.
double ResidentMemoryMB();

}  // namespace linnet::bench
