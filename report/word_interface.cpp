/*
 * Takes the report from a choice of file to a written document open on the user's desktop. The
 * choosing is steered by mFctChooseDocumentFile, which gets hooks for asking, testing for an
 * existing file, confirming a replacement and refusing a name; the last two speak through the
 * shared gMessageSystem. The writing turns the blocks one after the other into paragraphs of a
 * QTextDocument in memory, and the file is touched only when Qt's writer runs at the end. The
 * folder chosen is kept in gsLastDocPath for the next time.
 */
#include "report/word_interface.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>

#include "core/message_box.h"
#include "core/message_system.h"
#include "core/number_helpers.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "platform/qt/desktop_opener.h"
#include "report/logic/report_graph_pages.h"
#include "windows/axis_tree.h"

namespace {

constexpr int16_t kMessageReserved = 2012;
constexpr int16_t kMessageReplace = 4012;
constexpr int kFontPoints = 10;
// The document names its font whatever this machine has: the reader's word processor finds it
// or takes its own fixed-pitch face.
constexpr const char* kDocumentFont = "Liberation Mono";
constexpr int kFontFamilyProperty = 0x2000;  // the single family, QTextFormat::FontFamily
// A twip is 1/1440 inch, so at 96 pixels per inch a pixel is 1440 / 96 = 15 twips; 3000 twips come
// to 200 pixels.
constexpr int kTwipsPerPixel = 15;

// "Name (*.ext)|*.ext" as the file dialog's filter "Name (*.ext)".
QString dialogFilter(const std::string& filter) {
    // Only the part before the first bar is kept; a text without a bar passes through whole.
    const QString f = QString::fromStdString(filter);
    return f.section('|', 0, 0);
}

// Folder and name are joined as they are, so the folder must already end with its separator.
std::optional<std::string> askWithFileDialog(const std::string& folder, const std::string& name,
                                             const std::string& title, const std::string& filter) {
    // The replacing question is asked by the caller, after the reserved-name check.
    const QString file =
        QFileDialog::getSaveFileName(nullptr, QString::fromStdString(title), QString::fromStdString(folder + name),
                                     dialogFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
    // Qt reports a cancelled dialog as an empty name; here it becomes nullopt, which stays
    // distinct from a chosen path.
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
}

}  // namespace

bool mbFctDocumentWriterAvailable() { return QTextDocumentWriter::supportedDocumentFormats().contains("ODF"); }

// On cancel, document is left as it was, but an empty gsLastDocPath has by then been given its
// starting folder.
bool mbFctCreateReportDocument(std::string& document) {
    const std::string reserved = msFctGetResText(kTextTemplateName);
    const std::string name = report::msFctDefaultDocumentName(gsAppFile, msFctGetResText(kTextDefaultDocumentName),
                                                              kReportDocumentExtension);
    if (gsLastDocPath.empty()) gsLastDocPath = report::msFctDocumentFolder("", gsLastUsedPath, gsAppPath);
    report::DocumentChoiceHooks hooks;
    hooks.Ask = [](const std::string& folder, const std::string& proposed) {
        const std::string title = msFctGetResText(kTextSaveDocumentAs), filter = msFctGetResText(kTextDocumentFilter);
        return gpfnAskDocumentFile ? gpfnAskDocumentFile(folder, proposed, title, filter)
                                   : askWithFileDialog(folder, proposed, title, filter);
    };
    hooks.Exists = [](const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); };
    hooks.ConfirmReplace = [](const std::string& path) {
        gMessageSystem.nStyle = kStyleQuery;
        gMessageSystem.nButtons = kMbYesNo;
        gMessageSystem.nTextID = kTextReplaceDocument;
        gMessageSystem.sExtraText = "\r\n" + path;
        gMessageSystem.nMessageNumber = kMessageReplace;
        // Any answer other than Yes counts as a refusal to replace the file.
        return gMessageSystem.nFctDisplay() == kAnswerYes;
    };
    hooks.Reserved = [] {
        gMessageSystem.nStyle = kStyleWarning;
        gMessageSystem.nTextID = kTextDocumentNameReserved;
        gMessageSystem.nMessageNumber = kMessageReserved;
        gMessageSystem.nFctDisplay();
    };
    const std::optional<std::string> file = report::mFctChooseDocumentFile(gsLastDocPath, name, reserved, hooks);
    if (!file) return false;
    document = *file;
    gsLastDocPath = msFctGetPath(*file);
    return true;
}

bool mbFctWriteReportDocument(const std::string& path, const std::vector<report::DocumentBlock>& blocks,
                              const std::map<std::string, QImage>& pictures, std::string& error) {
    using K = report::DocumentBlock::Kind;
    QTextDocument doc;
    QFont font(QString::fromLatin1(kDocumentFont));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(kFontPoints);
    doc.setDefaultFont(font);
    QTextCursor cursor(&doc);
    bool first = true, breakBefore = false;
    // Starts a paragraph and returns its character format, which the caller needs for inserting
    // text in the same font and weight. A page break is only remembered until this runs: several
    // breaks in a row give one, and a break after the last paragraph gives none.
    auto newParagraph = [&](bool bold) {
        QTextBlockFormat block;
        if (breakBefore) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        breakBefore = false;
        QTextCharFormat chars;
        chars.setFont(font);
        chars.setFontFamilies({font.family()});
        // The ODF writer names the family of this property, else the face this machine matched.
        chars.setProperty(kFontFamilyProperty, font.family());
        // Must follow setFont, which sets the weight from the font too and would undo the bold.
        chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        // A new QTextDocument already holds one empty block. The first paragraph reuses it;
        // inserting another would leave a blank line at the top.
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(chars);
            first = false;
        } else {
            cursor.insertBlock(block, chars);
        }
        return chars;
    };
    for (const report::DocumentBlock& b : blocks) {
        switch (b.What) {
            case K::PageBreak: breakBefore = true; break;
            case K::Text: {
                // Both line endings become one, so "a\r\nb" gives two paragraphs without a stray
                // carriage return. A text ending in a line break gives a last empty paragraph, and
                // an empty text gives one.
                const QStringList lines = QString::fromStdString(b.Text).replace("\r\n", "\n").split('\n');
                // The argument newParagraph is evaluated before insertText runs, so the cursor
                // already stands in the new paragraph when the line goes in.
                for (const QString& line : lines) cursor.insertText(line, newParagraph(b.Bold));
                break;
            }
            case K::BlankLines:
                for (int i = 0; i < b.Lines; ++i) newParagraph(false);
                break;
            case K::Picture: {
                const QTextCharFormat chars = newParagraph(false);
                const auto found = pictures.find(b.Text);
                // For a picture the block's text is the key; a key that is not in the map is
                // treated like a null picture.
                if (found == pictures.end() || found->second.isNull()) {
                    cursor.insertText(QString::fromStdString(msFctGetResText(kTextGraphNotDrawn)), chars);
                    break;
                }
                const QUrl name(QStringLiteral("%1.png").arg(QString::fromStdString(b.Text)));
                // The image format refers to the picture by name only, so the resource must be
                // registered under the very name set below.
                doc.addResource(QTextDocument::ImageResource, name, found->second);
                QTextImageFormat image;
                image.setName(name.toString());
                image.setWidth(report::kGraphPictureWidth / kTwipsPerPixel);
                image.setHeight(report::kGraphPictureHeight / kTwipsPerPixel);
                cursor.insertImage(image);
                break;
            }
        }
    }
    // The format is given outright, so it does not depend on the path's extension.
    QTextDocumentWriter writer(QString::fromStdString(path), "odf");
    if (writer.write(&doc)) return true;
    error = writer.device() != nullptr ? writer.device()->errorString().toStdString() : std::string();
    return false;
}

bool mbFctOpenReportDocument(const std::string& path, const std::function<void()>& notOpened) {
    // A replacement opener gets no notOpened; its return value is the whole answer.
    if (gpfnOpenDocument) return gpfnOpenDocument(path);
    return platform::qt::mbFctOpenWithDesktop(QString::fromStdString(path), notOpened);
}
