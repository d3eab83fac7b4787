#pragma once
// The recent-file list gsLastApp and its entries in the main window's File menu and tool band.
#include <cstdint>
#include <string>

// The main window's side of the recent-file entries: items of the File menu item array by
// index, tools by band and name. Items and tools that do not exist are passed over.
class RecentFileMenu {
public:
    virtual ~RecentFileMenu() = default;
    virtual void mSubSetMenuItemVisible(int16_t nIndex, bool bVisible) = 0;
    virtual void mSubSetMenuItemCaption(int16_t nIndex, const std::string& sCaption) = 0;
    virtual void mSubSetToolVisible(const std::string& sBand, const std::string& sTool, bool bVisible) = 0;
    virtual void mSubSetToolEnabled(const std::string& sBand, const std::string& sTool, bool bEnabled) = 0;
    virtual void mSubSetToolCaption(const std::string& sBand, const std::string& sTool,
                                    const std::string& sCaption) = 0;
    // Lays the tool bands out again.
    virtual void mSubRecalcLayout() = 0;
};

// Set by the main window; nullptr leaves mSubUpdateRecentFileMenu without effect.
void mSubSetRecentFileMenu(RecentFileMenu* menu);

// The band and the tool names "App1" to "App10" of the recent files.
inline constexpr const char* kRecentFileBand = "MnuBand1";
std::string msFctRecentFileTool(int nNumber);

// Puts `sPath` at the top of gsLastApp: an entry equal to it (exact comparison) moves up,
// a new path pushes the oldest of the ten out.
void mSubAddRecentFile(const std::string& sPath);

// Rebuilds the menu items nFirst (separator) to nFirst + 10 and the ten "App" tools from
// gsLastApp, up to its first empty entry; nothing when gbDynamicMenu is False. Captions are
// the paths shortened to 60 characters. Hidden tools are also switched off.
void mSubUpdateRecentFileMenu(int16_t nFirst);
