/*
 * Keeps gsLastApp as a newest-first list of ten paths and mirrors it into menu items and tools
 * through the installed RecentFileMenu. Adding a path changes only the list; the entries on screen
 * follow when mSubUpdateRecentFileMenu is called afterwards.
 */
#include "core/recent_files.h"

#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/settings_database.h"

namespace {
RecentFileMenu* gRecentFileMenu = nullptr;
constexpr int kRecentFiles = 10;
constexpr int16_t kCaptionLength = 60;
}  // namespace

void mSubSetRecentFileMenu(RecentFileMenu* menu) { gRecentFileMenu = menu; }

std::string msFctRecentFileTool(int nNumber) { return "App" + std::to_string(nNumber); }

void mSubAddRecentFile(const std::string& sPath) {
    int found = -1;
    for (int i = 0; i < kRecentFiles; ++i) {
        if (gsLastApp[static_cast<std::size_t>(i)] == sPath) {
            found = i;
            break;
        }
    }
    // Taking the old entry out first frees the last slot, so the insertion below pushes no other
    // path out: A, B, C with C added becomes A, B and then C, A, B.
    if (found >= 0) {
        for (int k = found; k < kRecentFiles - 1; ++k)
            gsLastApp[static_cast<std::size_t>(k)] = gsLastApp[static_cast<std::size_t>(k + 1)];
        gsLastApp[kRecentFiles - 1].clear();
    }
    // Runs from the end down so that each slot is copied before it is overwritten.
    for (int k = kRecentFiles - 1; k >= 1; --k)
        gsLastApp[static_cast<std::size_t>(k)] = gsLastApp[static_cast<std::size_t>(k - 1)];
    gsLastApp[0] = sPath;
}

void mSubUpdateRecentFileMenu(int16_t nFirst) {
    if (!gbDynamicMenu || gRecentFileMenu == nullptr) return;
    RecentFileMenu& menu = *gRecentFileMenu;

    int count = 0;
    for (int i = 0; i < kRecentFiles; ++i)
        if (!gsLastApp[static_cast<std::size_t>(i)].empty()) ++count;

    // Everything is hidden first, so entries left from a longer list disappear; `<=` takes in the
    // separator besides the ten items.
    for (int i = 0; i <= kRecentFiles; ++i) menu.mSubSetMenuItemVisible(static_cast<int16_t>(nFirst + i), false);
    for (int i = 1; i <= kRecentFiles; ++i) {
        menu.mSubSetToolVisible(kRecentFileBand, msFctRecentFileTool(i), false);
        menu.mSubSetToolEnabled(kRecentFileBand, msFctRecentFileTool(i), false);
    }

    if (count > 0) {
        menu.mSubSetMenuItemVisible(nFirst, true);
        for (int i = 0; i < kRecentFiles; ++i) {
            const std::string& path = gsLastApp[static_cast<std::size_t>(i)];
            if (path.empty()) break;
            const std::string caption = msFctShortenPath(path, kCaptionLength);
            // Item nFirst is the separator: with nFirst 20, entry 0 is item 21 and tool App1.
            const auto item = static_cast<int16_t>(nFirst + 1 + i);
            menu.mSubSetMenuItemVisible(item, true);
            menu.mSubSetMenuItemCaption(item, caption);
            const std::string tool = msFctRecentFileTool(i + 1);
            menu.mSubSetToolVisible(kRecentFileBand, tool, true);
            menu.mSubSetToolEnabled(kRecentFileBand, tool, true);
            menu.mSubSetToolCaption(kRecentFileBand, tool, caption);
        }
    }
    menu.mSubRecalcLayout();
}
