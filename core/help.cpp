/*
 * Turns a topic name into a page in the help folder and hands its path to the registered
 * presenter. Without a presenter or a matching page, nothing happens.
 */
#include "core/help.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/startup.h"

namespace {

HelpPresenter* gHelpPresenter = nullptr;

std::string lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void mSubSetHelpPresenter(HelpPresenter* presenter) { gHelpPresenter = presenter; }

std::string msFctHelpFolder() { return gsAppPath + "Help/"; }

std::string msFctFindHelpPage(const std::string& sTopic) {
    if (sTopic.empty() || sTopic == "." || sTopic == ".." || sTopic.find_first_of("/\\") != std::string::npos)
        return {};
    const std::string wanted = lower(sTopic);
    const std::string wantedHtml = wanted + "l";
    std::error_code ec;
    std::filesystem::directory_iterator it(msFctHelpFolder(), ec);
    // A folder that cannot be opened gives an empty result instead of an exception.
    if (ec) return {};
    std::string html;
    for (const auto& entry : it) {
        std::error_code fileError;
        if (!entry.is_regular_file(fileError)) continue;
        const std::string name = lower(entry.path().filename().string());
        if (name == wanted) return entry.path().string();
        // Directory order is unspecified, so an "l" match is only remembered while the scan goes
        // on for the exact name, which wins.
        if (name == wantedHtml && html.empty()) html = entry.path().string();
    }
    return html;
}

void mSubShowHelpTopic(const std::string& sTopic) {
    if (gHelpPresenter == nullptr) return;
    const std::string page = msFctFindHelpPage(sTopic);
    if (page.empty()) return;
    gHelpPresenter->mSubShowHelpPage(page);
}
