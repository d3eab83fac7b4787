// Profile files that are no regular file, and very long lines.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "platform/ini/profile_file.h"
#include "support/temp_dir.h"

using platform::ini::ProfileFile;

namespace {

// Runs work in a child that an alarm ends after the given seconds; true when it ran to its end
// and returned true.
bool finishesWithin(unsigned seconds, const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(ProfileFileLimits, AFifoIsRefusedWithoutWaitingForAWriter) {
    TempDir dir;
    const std::string fifo = dir.file("Corvane.Ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(finishesWithin(10, [&] {
        const ProfileFile f = ProfileFile::load(fifo);
        return f.exists() && f.readFailed();
    }));
    // Nothing is written over it either.
    ProfileFile f = ProfileFile::load(fifo);
    f.setValue("S", "K", "V");
    EXPECT_FALSE(f.save(fifo));
}

TEST(ProfileFileLimits, KeysAppendedAfterAHugeLineTakeTimeLinearInTheFile) {
    TempDir dir;
    // 32 MiB in one line of the section: each appended key used to copy it again.
    const std::string huge(32u << 20, 'x');
    dir.write("big.ini", "[Options]\r\nBig=" + huge + "\r\n\r\n[Other]\r\nA=1\r\n");
    EXPECT_TRUE(finishesWithin(20, [&] {
        ProfileFile f = ProfileFile::load(dir.file("big.ini"));
        for (int k = 0; k < 5000; ++k) f.setValue("Options", "Key " + std::to_string(k), std::to_string(k));
        return f.save(dir.file("big.ini"));
    }));
    const std::string text = dir.read("big.ini");
    // The new keys follow the long line, before the blank line that ends the section.
    const std::string tail = "Key 4999=4999\r\n\r\n[Other]\r\nA=1\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.compare(0, 15, "[Options]\r\nBig="), 0);
    EXPECT_EQ(text.find("Key 0=0\r\n"), 11 + 4 + huge.size() + 2);
}
