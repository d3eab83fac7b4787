/*
 * Settles the file a report document is saved to and turns its content into an ordered list of
 * blocks. The functions work on their arguments alone; the dialog and the file checks are reached
 * through the hooks passed in. The reserved-name test and the default name both cut the path down
 * to its file name first, so folders play no part in either.
 */
#include "report/logic/report_document.h"

#include <algorithm>
#include <cctype>

#include "report/logic/report_graph_pages.h"

namespace report {

namespace {
std::string fileNamePart(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    // Both kinds of slash count as separators. A path that ends in one yields an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string lower(std::string s) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool isCrLf(char c) { return c == '\r' || c == '\n'; }
}  // namespace

std::string msFctTrimCrLf(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isCrLf(text[first])) ++first;
    while (last > first && isCrLf(text[last - 1])) --last;
    // Text made up of CR and LF alone leaves first equal to last, so the result is empty.
    return text.substr(first, last - first);
}

std::string msFctDefaultDocumentName(const std::string& appFile, const std::string& fallback,
                                     const std::string& extension) {
    const std::string name = fileNamePart(appFile);
    if (name.empty()) return fallback;
    const std::size_t dot = name.find_last_of('.');
    // Only the last dot starts an extension, and a leading dot does not count: with ".rtf",
    // "press.v2.dat" gives "press.v2.rtf" and ".dat" gives ".dat.rtf". The extension argument has
    // to bring its own dot.
    return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + extension;
}

bool mbFctIsReservedDocumentName(const std::string& path, const std::string& reserved) {
    return lower(fileNamePart(path)) == lower(reserved);
}

std::string msFctDocumentFolder(const std::string& lastDocPath, const std::string& lastUsedPath,
                                const std::string& appPath) {
    if (!lastDocPath.empty()) return lastDocPath;
    if (!lastUsedPath.empty()) return lastUsedPath;
    return appPath;
}

std::optional<std::string> mFctChooseDocumentFile(const std::string& folder, const std::string& name,
                                                  const std::string& reserved, const DocumentChoiceHooks& hooks) {
    for (;;) {
        const std::optional<std::string> file = hooks.Ask(folder, name);
        // An empty path ends the choice just as a cancelled dialog does.
        if (!file || file->empty()) return std::nullopt;
        // The reserved name is tested before the file's existence, so the user is not asked to
        // replace a file that would be refused anyway. Both refusals reopen the dialog with the
        // same folder and proposed name.
        if (mbFctIsReservedDocumentName(*file, reserved)) {
            hooks.Reserved();
            continue;
        }
        if (hooks.Exists(*file) && !hooks.ConfirmReplace(*file)) continue;
        return file;
    }
}

std::vector<DocumentBlock> mFctReportDocumentBlocks(const ReportDocumentContent& c) {
    using K = DocumentBlock::Kind;
    std::vector<DocumentBlock> blocks;
    blocks.push_back({K::Text, msFctTrimCrLf(c.ReportText), false, 0});
    blocks.push_back({K::PageBreak, {}, false, 0});
    blocks.push_back({K::Text, c.VelocityTitle, true, 0});
    blocks.push_back({K::Picture, kGraphPictureKeys[kGraphVelocity], false, 0});
    if (c.FloatingPictures) blocks.push_back({K::BlankLines, {}, false, kBlankLinesAfterVelocity});
    blocks.push_back({K::Text, c.TorqueTitle, true, 0});
    blocks.push_back({K::Picture, kGraphPictureKeys[kGraphTorque], false, 0});
    blocks.push_back({K::PageBreak, {}, false, 0});
    blocks.push_back({K::Text, c.PerformanceHeading, true, 0});
    for (const std::string& line : c.CapturedLines)
        if (!line.empty()) blocks.push_back({K::Text, line, false, 0});
    blocks.push_back({K::Picture, kGraphPictureKeys[kGraphPerformance], false, 0});
    return blocks;
}

}  // namespace report
