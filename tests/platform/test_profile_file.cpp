/*
 * Checks reading, changing and saving of INI files through a ProfileFile. Each test writes the
 * exact bytes of a file to a temporary folder and loads them. Values are then looked up with a
 * default, or changed in memory with setValue, which reaches the disk only through save. The
 * saving tests compare the whole file, so line ends, comments and blank lines count as well. Load
 * does not fail outright on a missing or unreadable file: exists and readFailed tell the state,
 * and save reports by its result.
 */
#include "platform/ini/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"
#include "support/unprivileged.h"

using platform::ini::GetProfileInt;
using platform::ini::GetProfileString;
using platform::ini::ProfileFile;

TEST(ProfileFile, ReadsCaseBlindAndTrimsValues) {
    TempDir dir;
    // The second header is the same name in other case, so "Later" stands in a section that the
    // lookup never reaches.
    dir.write("a.ini", "[Options]\r\n  show taskbar =  True  \r\nQuoted=\"a b\"\r\n[options]\r\nLater=1\r\n");
    const ProfileFile f = ProfileFile::load(dir.file("a.ini"));
    EXPECT_TRUE(f.exists());
    EXPECT_EQ(GetProfileString(f, "OPTIONS", "Show Taskbar", "x"), "True");
    EXPECT_EQ(GetProfileString(f, "Options", "Quoted", "x"), "a b");
    // Only the first section of a name is searched, as the profile calls do.
    EXPECT_EQ(GetProfileString(f, "Options", "Later", "x"), "x");
    EXPECT_EQ(GetProfileString(f, "Missing", "Key", "dflt"), "dflt");
}

TEST(ProfileFile, TextIsCutAtTheBufferSize) {
    TempDir dir;
    dir.write("a.ini", "[S]\nK=" + std::string(2000, 'x') + "\n");
    const ProfileFile f = ProfileFile::load(dir.file("a.ini"));
    // The size counts the terminating zero of a C buffer, so 1024 leaves room for 1023 of the 2000
    // characters.
    EXPECT_EQ(GetProfileString(f, "S", "K", "", 1024).size(), 1023u);
}

TEST(ProfileFile, IntegersReadTheLeadingNumber) {
    TempDir dir;
    dir.write("a.ini", "[S]\nA=42\nB=-7xyz\nC=abc\nD=\nE=99999999\n");
    const ProfileFile f = ProfileFile::load(dir.file("a.ini"));
    EXPECT_EQ(GetProfileInt(f, "S", "A", 5), 42);
    EXPECT_EQ(GetProfileInt(f, "S", "B", 5), -7);
    EXPECT_EQ(GetProfileInt(f, "S", "C", 5), 0);
    // The default is only for a missing key. A key that is there without a leading number, empty
    // or "abc", reads as 0.
    EXPECT_EQ(GetProfileInt(f, "S", "D", 5), 0);
    EXPECT_EQ(GetProfileInt(f, "S", "E", 5), 99999999);
    EXPECT_EQ(GetProfileInt(f, "S", "Missing", 5), 5);
}

TEST(ProfileFile, WritingReplacesInPlaceAndKeepsEverythingElse) {
    TempDir dir;
    dir.write("a.ini", "; comment\r\n[First]\r\nkeep=1\r\nNAME=old\r\n\r\n[Other]\r\nx=2\r\n");
    ProfileFile f = ProfileFile::load(dir.file("a.ini"));
    // Both names match in other case, and the file keeps its own spelling: "NAME=old" becomes
    // "NAME=new".
    f.setValue("first", "Name", "new");
    // A new key goes after the section's last key, ahead of the blank line that separates it from
    // the next section.
    f.setValue("First", "Added", "3");
    f.setValue("New Section", "k", "v");
    ASSERT_TRUE(f.save(dir.file("a.ini")));
    EXPECT_EQ(
        dir.read("a.ini"),
        "; comment\r\n[First]\r\nkeep=1\r\nNAME=new\r\nAdded=3\r\n\r\n[Other]\r\nx=2\r\n[New Section]\r\nk=v\r\n");
}

TEST(ProfileFile, SaveCreatesTheFileAndRefusesWhatItMustNotReplace) {
    TempDir dir;
    ProfileFile f = ProfileFile::load(dir.file("new.ini"));
    EXPECT_FALSE(f.exists());
    f.setValue("S", "K", "V");
    ASSERT_TRUE(f.save(dir.file("new.ini")));
    EXPECT_EQ(dir.read("new.ini"), "[S]\r\nK=V\r\n");

    // A folder in place of the file, and a missing folder, are failures, not crashes.
    ::mkdir(dir.file("folder.ini").c_str(), 0700);
    EXPECT_FALSE(ProfileFile::load(dir.file("folder.ini")).save(dir.file("folder.ini")));
    EXPECT_FALSE(f.save(dir.file("no/such/folder.ini")));

    dir.write("locked.ini", "[S]\r\nK=old\r\n");
    // Mode 0 does not keep root from reading, so this part has to run without root's rights.
    unprivileged::RunAsOrdinaryUser(dir.path(), [&] {
        ::chmod(dir.file("locked.ini").c_str(), 0);
        ProfileFile locked = ProfileFile::load(dir.file("locked.ini"));
        EXPECT_TRUE(locked.readFailed());
        locked.setValue("S", "K", "new");
        // Saving after a failed read would replace the file with the new key alone and lose the
        // rest of its content.
        EXPECT_FALSE(locked.save(dir.file("locked.ini")));
        ::chmod(dir.file("locked.ini").c_str(), 0600);
        EXPECT_EQ(dir.read("locked.ini"), "[S]\r\nK=old\r\n");
    });
}
