#pragma once
// The report as a word-processor document: its file chosen in a save dialog (default name,
// reserved name, cancel, replacing a file), and its content as a fixed sequence of blocks that a
// document writer turns into pages.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace report {

// The text without its leading and trailing CR and LF characters.
std::string msFctTrimCrLf(const std::string& text);

// The name the save dialog proposes: fallback when no application file is named, else the
// application file's name without its extension (every other dot kept) and extension.
std::string msFctDefaultDocumentName(const std::string& appFile, const std::string& fallback,
                                     const std::string& extension);
// Whether the file-name part of path is reserved, letter case ignored.
bool mbFctIsReservedDocumentName(const std::string& path, const std::string& reserved);
// The dialog's first folder: the last document folder, else the last application folder, else
// the application folder.
std::string msFctDocumentFolder(const std::string& lastDocPath, const std::string& lastUsedPath,
                                const std::string& appPath);

// What the choice of the document file asks of its surroundings.
struct DocumentChoiceHooks {
    // Shows the save dialog with the proposed name in the folder; nullopt when it was cancelled.
    std::function<std::optional<std::string>(const std::string& folder, const std::string& name)> Ask;
    std::function<bool(const std::string& path)> Exists;
    // Whether the user agrees to replace the existing file.
    std::function<bool(const std::string& path)> ConfirmReplace;
    // Tells the user that the name is reserved.
    std::function<void()> Reserved;
};
// Asks until the user picks a file that is neither reserved nor refused for replacing, or
// cancels (nullopt).
std::optional<std::string> mFctChooseDocumentFile(const std::string& folder, const std::string& name,
                                                  const std::string& reserved, const DocumentChoiceHooks& hooks);

// One step of the document.
struct DocumentBlock {
    enum class Kind { PageBreak, Text, Picture, BlankLines };
    Kind What = Kind::Text;
    std::string Text;  // the text, or the picture's key
    bool Bold = false;
    int Lines = 0;  // blank lines
    bool operator==(const DocumentBlock&) const = default;
};

inline constexpr int kBlankLinesAfterVelocity = 18;

// What goes into the document.
struct ReportDocumentContent {
    std::string ReportText;  // the report's text copy (CR LF line ends)
    std::string VelocityTitle, TorqueTitle, PerformanceHeading;
    std::array<std::string, 10> CapturedLines;  // empty entries are left out
    // Pictures that float over the text need the blank lines under the velocity picture to keep
    // its room; inline pictures take their room themselves.
    bool FloatingPictures = false;
};
// The sequence: report text, page break, velocity title (bold) and picture, the
// blank lines for floating pictures, torque (force) title (bold) and picture, page break,
// performance heading (bold), the captured lines, performance picture. The document starts empty,
// so no page break comes before the report text. Picture keys are those of the graph pages.
std::vector<DocumentBlock> mFctReportDocumentBlocks(const ReportDocumentContent& content);

}  // namespace report
