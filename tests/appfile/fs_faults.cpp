/*
 * Defines functions with the names of C library calls, so that calls bound to them go through
 * step() first. That function counts the call, may then kill the process and may then fail the
 * call; otherwise the wrapper hands its arguments to the library's function. The settings are
 * plain globals: a forked child works on its own copy, and what is armed there does not reach the
 * parent.
 */
#include "fs_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

long gSteps = 0;
long gKillAt = 0;
char gFailing[32] = "";
int gFailError = 0;
long gFailFrom = 1;
long gFailingCalls = 0;  // calls of the failing name so far

// One step of the named call: false (with errno set) when it is to fail.
bool step(const char* name) {
    ++gSteps;
    // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy up, as in a real
    // crash of the program.
    if (gKillAt > 0 && gSteps == gKillAt) ::raise(SIGKILL);
    // The order of the conditions matters: only calls of the armed name are counted. With fromCall
    // 2, the first call makes the count 1 and passes, the second makes it 2 and fails, as do those
    // after it.
    if (gFailing[0] != '\0' && std::strcmp(gFailing, name) == 0 && ++gFailingCalls >= gFailFrom) {
        errno = gFailError;
        return false;
    }
    return true;
}

template <typename F>
F next(const char* name) {
    // RTLD_NEXT searches behind this program's own definitions; a search from the start could find
    // the wrapper again and recurse without end.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace fs_faults {

void Reset() {
    gSteps = 0;
    gKillAt = 0;
    gFailing[0] = '\0';
    gFailError = 0;
    gFailFrom = 1;
    gFailingCalls = 0;
}

long Steps() { return gSteps; }

void FailCall(const std::string& name, int error, long fromCall) {
    // Copies at most 31 characters. The last byte is never written and stays zero, so the name is
    // always terminated.
    std::strncpy(gFailing, name.c_str(), sizeof gFailing - 1);
    gFailError = error;
    gFailFrom = fromCall;
    gFailingCalls = 0;
}

// The step is counted from the last Reset, so Reset has to come first.
void KillAtStep(long step) { gKillAt = step; }

}  // namespace fs_faults

extern "C" {

int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    return step("fsync") ? real(fd) : -1;
}

int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    return step("fdatasync") ? real(fd) : -1;
}

int chmod(const char* path, mode_t mode) {
    static const auto real = next<int (*)(const char*, mode_t)>("chmod");
    return step("chmod") ? real(path, mode) : -1;
}

int fchmod(int fd, mode_t mode) {
    static const auto real = next<int (*)(int, mode_t)>("fchmod");
    return step("fchmod") ? real(fd, mode) : -1;
}

int link(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("link");
    return step("link") ? real(from, to) : -1;
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    // Shares the name with link, so one armed fault covers both ways of making a hard link.
    return step("link") ? real(fromFolder, from, toFolder, to, flags) : -1;
}

int rename(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return step("rename") ? real(from, to) : -1;
}

int unlink(const char* path) {
    static const auto real = next<int (*)(const char*)>("unlink");
    return step("unlink") ? real(path) : -1;
}

ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    return step("write") ? real(fd, data, size) : -1;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    return step("pwrite") ? real(fd, data, size, offset) : -1;
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return step("pwrite64") ? real(fd, data, size, offset) : -1;
}

}  // extern "C"
