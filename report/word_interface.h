#pragma once
// The report's word-processor document: the file chosen in a save dialog and the document
// written as an OpenDocument text file, text in the report's fixed-pitch font with its columns
// as space runs, page breaks, bold titles and the graph pictures embedded. The document needs
// no template: it starts empty with the report's font as its default; Qt's writer stores no page
// size or margins, so the reader's word processor lays it on its own default page.
#include <QImage>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report/logic/report_document.h"

inline constexpr const char* kReportDocumentExtension = ".odt";

// The save dialog (folder, proposed name, title, filter) -> the chosen path, nullopt when
// cancelled; the desktop's opening of a written document -> whether it could. The program's
// defaults are a file dialog and the desktop services; tests put recorders in their place.
inline std::function<std::optional<std::string>(const std::string& folder, const std::string& name,
                                                const std::string& title, const std::string& filter)>
    gpfnAskDocumentFile;
inline std::function<bool(const std::string& path)> gpfnOpenDocument;

// Whether the document writer of this machine is there.
bool mbFctDocumentWriterAvailable();
// Asks for the document file: True when one is chosen (then in document, its folder in
// gsLastDocPath); the reserved name is refused with a message and the dialog asked again, an
// existing file is replaced only when the user agrees. Cancel gives False without a message.
bool mbFctCreateReportDocument(std::string& document);
// Writes the blocks as an OpenDocument text file; pictures by key (a null picture is written as
// the note that the graph could not be drawn). False with the reason when it could not.
bool mbFctWriteReportDocument(const std::string& path, const std::vector<report::DocumentBlock>& blocks,
                              const std::map<std::string, QImage>& pictures, std::string& error);
// Opens the document for the user; False when no program could. An opener that fails after it
// started calls notOpened later (the desktop's; a test's recorder answers at once).
bool mbFctOpenReportDocument(const std::string& path, const std::function<void()>& notOpened);
