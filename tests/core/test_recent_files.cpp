/*
 * Exercises the recent file list and the way the main window shows it as menu entries and tools.
 * Tests fill the global gsLastApp, call the add or the update function, and compare the list
 * itself or the calls that arrived at a recording menu. The fixture registers that recorder and
 * turns gbDynamicMenu on before a test, since with the switch off an update makes no calls.
 */
#include "core/recent_files.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/settings.h"
#include "core/settings_database.h"

namespace {

using List = std::vector<std::string>;

// Clears all elements first, so that nothing of a longer earlier list stays behind a shorter one.
// No bound is checked, so entries may hold at most the eleven elements that gsLastApp has.
void setList(const List& entries) {
    for (auto& e : gsLastApp) e.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) gsLastApp[i] = entries[i];
}

// gsLastApp 0 to 10 with empty entries written as "".
List list() { return List(gsLastApp.begin(), gsLastApp.end()); }

List padded(List entries) {
    entries.resize(11);
    return entries;
}

const List kTen = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};

// What the main window shows, as the engine set it.
struct RecordingMenu : RecentFileMenu {
    struct Item {
        bool visible = true;  // as the frame creates them before the first update
        bool enabled = true;
        std::string caption = "?";
    };
    // Reading with operator[] creates a missing item with the defaults above, so an index that was
    // never updated looks visible with caption "?". Checks that an index was left alone must use
    // count() or empty() instead.
    std::map<int, Item> items;
    std::map<std::string, Item> tools;
    int layouts = 0;

    void mSubSetMenuItemVisible(int16_t n, bool v) override { items[n].visible = v; }
    void mSubSetMenuItemCaption(int16_t n, const std::string& c) override { items[n].caption = c; }
    void mSubSetToolVisible(const std::string& band, const std::string& t, bool v) override {
        tools[band + "/" + t].visible = v;
    }
    void mSubSetToolEnabled(const std::string& band, const std::string& t, bool e) override {
        tools[band + "/" + t].enabled = e;
    }
    void mSubSetToolCaption(const std::string& band, const std::string& t, const std::string& c) override {
        tools[band + "/" + t].caption = c;
    }
    void mSubRecalcLayout() override { ++layouts; }

    // Captions of the visible entries 13 to 22 and of the visible, usable tools App1 to App10.
    List shownEntries() {
        List shown;
        for (int i = 13; i <= 22; ++i)
            if (items[i].visible) shown.push_back(items[i].caption);
        return shown;
    }
    List shownTools() {
        List shown;
        for (int n = 1; n <= 10; ++n) {
            const Item& t = tools["MnuBand1/App" + std::to_string(n)];
            EXPECT_EQ(t.visible, t.enabled) << "App" << n;
            if (t.visible) shown.push_back(t.caption);
        }
        return shown;
    }
};

class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override {
        mSubResetSettings();
        gbDynamicMenu = true;
        // The recorder is a member of the fixture, so TearDown has to unregister it before it is
        // destroyed.
        mSubSetRecentFileMenu(&menu);
    }
    void TearDown() override {
        mSubSetRecentFileMenu(nullptr);
        mSubResetSettings();
        mSubResetSettingsDatabase();
    }
    RecordingMenu menu;
};

}  // namespace

TEST_F(RecentFiles, AddPutsThePathAtTheTop) {
    // An entry that is found moves to element 0 and only those before it shift down: with "d" at
    // element 3, a to c go to 1 to 3 and e to j stay. A new path shifts the whole list, and j at
    // element 9 falls out, so element 10 stays empty.
    const struct {
        const char* what;
        List before;
        std::string path;
        List after;
    } cases[] = {
        {"first file", {}, "a", {"a"}},
        {"new file goes on top", {"a", "b"}, "c", {"c", "a", "b"}},
        {"top file stays", {"a", "b", "c"}, "a", {"a", "b", "c"}},
        {"element 3 moves up, the others keep their order",
         kTen,
         "d",
         {"d", "a", "b", "c", "e", "f", "g", "h", "i", "j"}},
        {"last element moves up", kTen, "j", {"j", "a", "b", "c", "d", "e", "f", "g", "h", "i"}},
        {"eleventh file drops element 9", kTen, "k", {"k", "a", "b", "c", "d", "e", "f", "g", "h", "i"}},
        {"other letter case is a new entry", kTen, "A", {"A", "a", "b", "c", "d", "e", "f", "g", "h", "i"}},
        {"a gap moves down with the entries before it", {"a", "", "c"}, "c", {"c", "a", ""}},
    };
    for (const auto& c : cases) {
        setList(c.before);
        mSubAddRecentFile(c.path);
        EXPECT_EQ(list(), padded(c.after)) << c.what;
    }
}

TEST_F(RecentFiles, MenuShowsTheListUpToItsFirstGap) {
    const struct {
        const char* what;
        List files;
        List shown;
    } cases[] = {
        {"three files", {"/a.dat", "/b.dat", "/c.dat"}, {"/a.dat", "/b.dat", "/c.dat"}},
        {"ten files", kTen, kTen},
        {"stops at the first empty entry", {"/a.dat", "", "/c.dat"}, {"/a.dat"}},
        {"empty list", {}, {}},
    };
    for (const auto& c : cases) {
        // Assigns over the same object, so the pointer registered in SetUp stays valid while the
        // records of the case before disappear.
        menu = RecordingMenu{};
        setList(c.files);
        mSubUpdateRecentFileMenu(12);
        EXPECT_EQ(menu.shownEntries(), c.shown) << c.what;
        EXPECT_EQ(menu.shownTools(), c.shown) << c.what;
        EXPECT_EQ(menu.items[12].visible, !c.shown.empty()) << c.what << ": separator";
        EXPECT_TRUE(menu.items[12].caption == "?") << c.what << ": the separator keeps its caption";
        EXPECT_EQ(menu.items.count(11) + menu.items.count(23), 0u) << c.what << ": items outside 12 to 22";
        EXPECT_EQ(menu.layouts, 1) << c.what;
    }
}

TEST_F(RecentFiles, MenuStartsAtTheGivenIndex) {
    setList({"/a.dat"});
    // The separator takes index 3 and the ten file entries take 4 to 13, so one file fills 4 and
    // the other nine are hidden.
    mSubUpdateRecentFileMenu(3);
    EXPECT_TRUE(menu.items[3].visible);
    EXPECT_TRUE(menu.items[4].visible);
    EXPECT_EQ(menu.items[4].caption, "/a.dat");
    for (int i = 5; i <= 13; ++i) EXPECT_FALSE(menu.items[i].visible) << i;
}

TEST_F(RecentFiles, LongPathIsShortenedInMenuAndToolButKeptInTheList) {
    const std::string path = "/home/engineer/applications/packaging/line-two/feeder-axis.dat";  // 62 characters
    setList({path});
    mSubUpdateRecentFileMenu(12);
    // Only the folder line-two gives way to "...", which brings 62 characters down to 57 and keeps
    // the file name whole.
    const std::string shortened = "/home/engineer/applications/packaging/.../feeder-axis.dat";
    EXPECT_EQ(menu.items[13].caption, shortened);
    EXPECT_EQ(menu.tools["MnuBand1/App1"].caption, shortened);
    EXPECT_EQ(gsLastApp[0], path);
}

TEST_F(RecentFiles, SwitchOffLeavesMenuAndToolsAlone) {
    gbDynamicMenu = false;
    setList({"/a.dat", "/b.dat"});
    mSubUpdateRecentFileMenu(12);
    EXPECT_TRUE(menu.items.empty());
    EXPECT_TRUE(menu.tools.empty());
    EXPECT_EQ(menu.layouts, 0);
}

TEST_F(RecentFiles, ShorterListHidesTheEntriesOfALongerOne) {
    setList(kTen);
    mSubUpdateRecentFileMenu(12);
    setList({"/only.dat"});
    // The recorder still holds ten visible entries from the first update, so this one has to hide
    // 14 to 22 itself.
    mSubUpdateRecentFileMenu(12);
    EXPECT_EQ(menu.shownEntries(), List{"/only.dat"});
    EXPECT_EQ(menu.shownTools(), List{"/only.dat"});
}
