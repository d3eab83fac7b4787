#pragma once
// Runs a part of a test under an ordinary user, so that file permissions bind even when the
// tests run as root. For an ordinary user the part runs in place. For root it runs in a forked
// child that first hands the test's folder to the user "nobody" and then drops to that user and
// group; the child's assertions are printed by the child, and its exit code tells the parent
// whether any of them failed. The test is skipped only when the child cannot drop its rights.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace unprivileged {

inline constexpr uid_t kNobody = 65534;
inline constexpr int kPassed = 0;
inline constexpr int kFailed = 1;
inline constexpr int kSkipped = 2;
inline constexpr int kCannotDrop = 3;

// Failed or skipped parts recorded since part `from` of the running test.
inline bool RecordedSince(int from, bool (::testing::TestPartResult::*what)() const) {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int k = from; k < result->total_part_count(); ++k)
        if ((result->GetTestPartResult(k).*what)()) return true;
    return false;
}

inline bool HandOver(const std::filesystem::path& folder) {
    std::error_code ec;
    if (::lchown(folder.c_str(), kNobody, kNobody) != 0) return false;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (::lchown(it->path().c_str(), kNobody, kNobody) != 0) return false;
    return !ec;
}

// Runs `part` as an ordinary user that owns `folder` and everything in it.
inline void RunAsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& part) {
    if (::geteuid() != 0) {
        part();
        return;
    }
    const int from = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        if (!HandOver(folder) || ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
            ::setuid(0) == 0)
            ::_exit(kCannotDrop);
        part();
        const int code = RecordedSince(from, &::testing::TestPartResult::failed)    ? kFailed
                         : RecordedSince(from, &::testing::TestPartResult::skipped) ? kSkipped
                                                                                    : kPassed;
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by signal " << WTERMSIG(status);
    switch (WEXITSTATUS(status)) {
        case kPassed: return;
        case kSkipped: GTEST_SKIP() << "skipped by the unprivileged part";
        case kCannotDrop: GTEST_SKIP() << "cannot drop to an ordinary user";
        default: ADD_FAILURE() << "the unprivileged part failed (its failures are printed above)";
    }
}

}  // namespace unprivileged
