#pragma once
// File-system faults for the save tests. The test program puts its own fsync, fdatasync, chmod,
// fchmod, link, linkat (counted as "link"), rename, unlink, write, pwrite and pwrite64 before
// the C library's; each call counts as one step and passes on to the library unless a fault is
// armed:
// - failing: the named call fails with the given errno (every time from its fromCall-th call on,
//   until disarmed);
// - killAtStep: the process kills itself (SIGKILL) just before step n (1 = the first).
#include <string>

namespace fs_faults {

void Reset();
// Steps counted since Reset.
long Steps();
void FailCall(const std::string& name, int error, long fromCall = 1);
void KillAtStep(long step);

}  // namespace fs_faults
