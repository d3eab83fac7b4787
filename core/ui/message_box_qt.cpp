/*
 * Shows the engine's plain message boxes as QMessageBox and hands the pressed button back as the
 * engine's answer code. After installation each request maps its button codes to Qt buttons, runs
 * the box modally and maps the result back. The default answer of the request stands in where no
 * box can be shown or the result has no code.
 */
#include "core/ui/message_box_qt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "core/message_box.h"

namespace {

// Makes one line break of each CR LF or LF CR pair and of each single CR or LF. Two equal
// characters in a row stay two breaks, so "a\r\n\r\nb" keeps its empty line.
QString displayText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
    }
    return QString::fromStdString(out);
}

QMessageBox::StandardButton standardButton(int16_t code) {
    switch (code) {
        case 1: return QMessageBox::Ok;
        case 2: return QMessageBox::Cancel;
        case 3: return QMessageBox::Abort;
        case 4: return QMessageBox::Retry;
        case 5: return QMessageBox::Ignore;
        case 6: return QMessageBox::Yes;
        case 7: return QMessageBox::No;
        default: return QMessageBox::NoButton;
    }
}

// Searches standardButton backwards, so the code table exists only once. 0 means that no code
// fits.
int16_t answerCode(int standard) {
    for (int16_t code = 1; code <= 7; ++code)
        if (standardButton(code) == standard) return code;
    return 0;
}

// The mask leaves only bits 4 to 6; the rest of the value cannot disturb the comparison.
QMessageBox::Icon icon(int32_t buttonsAndIcon) {
    switch (buttonsAndIcon & 0x70) {
        case kMbCritical: return QMessageBox::Critical;
        case kMbQuestion: return QMessageBox::Question;
        case kMbExclamation: return QMessageBox::Warning;
        case kMbInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

class QtPlainMessageBox : public PlainMessageBoxPresenter {
public:
    int16_t mnFctShow(const std::string& prompt, int32_t buttonsAndIcon, const std::string& title) override {
        const int16_t defaultAnswer = mnFctGetMsgBoxDefaultAnswer(buttonsAndIcon);
        // The cast also fails for an application object without widget support, where a
        // QMessageBox cannot be created.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return defaultAnswer;
        while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();

        MsgBoxButtons buttons = mFctGetMsgBoxButtons(buttonsAndIcon);
        if (buttons.count == 0) buttons = mFctGetMsgBoxButtons(kMbOKOnly);
        QMessageBox::StandardButtons set;
        for (int i = 0; i < buttons.count; ++i) set |= standardButton(buttons.codes[i]);

        // The active window owns the box and may be destroyed while exec runs, taking the box with
        // it. The QPointer is then null and the delete below does nothing.
        QPointer<QMessageBox> box = new QMessageBox(icon(buttonsAndIcon), QString::fromStdString(title),
                                                    displayText(prompt), set, QApplication::activeWindow());
        box->setDefaultButton(standardButton(defaultAnswer));
        // Escape answers Cancel where the set has it, else the only button.
        if (set.testFlag(QMessageBox::Cancel))
            box->setEscapeButton(QMessageBox::Cancel);
        else if (buttons.count == 1)
            box->setEscapeButton(standardButton(buttons.codes[0]));
        const int result = box->exec();
        delete box.data();
        const int16_t code = answerCode(result);
        return code != 0 ? code : defaultAnswer;
    }
};

}  // namespace

void mSubInstallPlainMessageBox() {
    // Static because the presenter is registered by address and has to outlive this call.
    static QtPlainMessageBox presenter;
    mSubSetPlainMessageBoxPresenter(&presenter);
}
