/*
 * Turns the fields of a message into a finished layout, hands it to the presenter and returns the
 * answer. nFctDisplay drives the run: it copies the pending run-time error into the message, has
 * mFctBuildMessageLayout resolve texts, icon and buttons, then asks the presenter or falls back on
 * the default button. Since it ends by resetting the message, callers fill in the fields before
 * each call and take the answer from the return value, not from nAnswer.
 */
#include "core/message_system.h"

#include "core/run_time_error.h"
#include "core/text_ids.h"
#include "core/texts.h"

#include <iterator>

// Constant-initialised, so it is ready before any other start-up code runs.
constinit ClsMessageSystem gMessageSystem;

namespace {

MessagePresenter* gpMessagePresenter = nullptr;

struct ButtonSpec {
    int16_t nTextID;  // 0 = hidden
    int16_t nAnswerCode;
};

// The three slots are left, middle and right, and nDefault is a slot index, not an answer code.
// Short sets fill from the right, so OK alone sits in slot 2.
struct ButtonSet {
    ButtonSpec buttons[3];
    int nDefault;
};

// Button sets 0 to 5; any other set shows the first.
constexpr ButtonSet kButtonSets[] = {
    {{{0, 0}, {0, 0}, {kTextOkay, kAnswerOK}}, 2},
    {{{0, 0}, {kTextOkay, kAnswerOK}, {kTextCancel, kAnswerCancel}}, 1},
    {{{kTextAbort, kAnswerAbort}, {kTextRetry, kAnswerRetry}, {kTextIgnore, kAnswerIgnore}}, 0},
    {{{kTextYes, kAnswerYes}, {kTextNo, kAnswerNo}, {kTextCancel, kAnswerCancel}}, 0},
    {{{0, 0}, {kTextYes, kAnswerYes}, {kTextNo, kAnswerNo}}, 1},
    {{{0, 0}, {kTextRetry, kAnswerRetry}, {kTextCancel, kAnswerCancel}}, 1},
};

int16_t titleTextID(int16_t nStyle) {
    switch (nStyle) {
        case kStyleCritical: return kTextCriticalTitle;
        case kStyleWarning: return kTextWarningTitle;
        case kStyleQuery: return kTextQueryTitle;
        default: return kTextInformationTitle;
    }
}

MessageIcon iconOf(int16_t nStyle) {
    switch (nStyle) {
        case kStyleCritical: return MessageIcon::Critical;
        case kStyleWarning: return MessageIcon::Warning;
        case kStyleInformation: return MessageIcon::Information;
        case kStyleQuery: return MessageIcon::Query;
        default: return MessageIcon::Designed;
    }
}

// The blank line goes in only when text is already there, so whichever part comes first starts the
// message without a gap.
void addPart(std::string& text, const std::string& part) {
    if (!text.empty()) text += "\r\n\r\n";
    text += part;
}

}  // namespace

MessageLayout mFctBuildMessageLayout(const ClsMessageSystem& m) {
    MessageLayout layout;

    layout.sTitle = m.sTitle.empty() ? msFctGetResText(titleTextID(m.nStyle)) : m.sTitle;
    layout.sCaption = layout.sTitle;
    if (m.nMessageNumber != 0) layout.sCaption += " - " + std::to_string(m.nMessageNumber);

    layout.icon = iconOf(m.nStyle);

    if (m.bOwnButtons) {
        // Own captions carry no answer code of their own; they answer 1, 2 and 3 from left
        // to right, so that the caller can tell them apart.
        const std::string* captions[3] = {&m.sButton1Caption, &m.sButton2Caption, &m.sButton3Caption};
        for (int i = 0; i < 3; ++i) {
            MessageButton& button = layout.buttons[i];
            button.nAnswerCode = static_cast<int16_t>(i + 1);
            if (!captions[i]->empty()) {
                button.sCaption = *captions[i];
                button.bVisible = true;
            }
        }
        switch (m.nDefaultButton) {
            case 0: layout.nDefaultButton = 0; break;
            case 256: layout.nDefaultButton = 1; break;
            case 512: layout.nDefaultButton = 2; break;
            default: layout.nDefaultButton = -1; break;
        }
    } else {
        // The range check comes before the lookup, so 6 or -1 shows set 0 instead of reading
        // outside the table.
        const bool known = m.nButtons >= 0 && m.nButtons < static_cast<int16_t>(std::size(kButtonSets));
        const ButtonSet& set = kButtonSets[known ? m.nButtons : 0];
        for (int i = 0; i < 3; ++i) {
            const ButtonSpec& def = set.buttons[i];
            // A hidden slot keeps the defaults of MessageButton: not visible, no caption, code 0.
            if (def.nTextID == 0) continue;
            MessageButton& button = layout.buttons[i];
            button.bVisible = true;
            button.sCaption = msFctGetResText(def.nTextID);
            button.nAnswerCode = def.nAnswerCode;
            // Escape gets a button only where the set has Cancel: set 3 gives index 2, while sets
            // 0, 2 and 4 and own captions leave -1.
            if (def.nAnswerCode == kAnswerCancel) layout.nEscapeButton = i;
        }
        layout.nDefaultButton = set.nDefault;
    }
    // A hidden button cannot be pressed by Enter.
    if (layout.nDefaultButton >= 0 && !layout.buttons[layout.nDefaultButton].bVisible) layout.nDefaultButton = -1;

    if (m.bShowError) addPart(layout.sMessage, std::to_string(m.nErrorNumber) + " - " + m.sErrorText);
    if (m.nTextID != 0) addPart(layout.sMessage, msFctGetResText(m.nTextID));
    if (!m.sExtraText.empty()) addPart(layout.sMessage, m.sExtraText);
    // This tests the sources, not the assembled text, so a text id whose text is empty leaves the
    // message empty.
    if (!m.bShowError && m.nTextID == 0 && m.sExtraText.empty()) layout.sMessage = msFctGetResText(kTextNoMessage);

    return layout;
}

int16_t ClsMessageSystem::nFctDisplay() {
    if (bShowError) {
        const RunTimeError& error = gRunTimeError();
        // Copied before the clear because `error` refers to the shared record, which
        // mSubClearRunTimeError empties; the layout then reads the copies.
        nErrorNumber = error.nNumber;
        sErrorText = error.sText;
        mSubClearRunTimeError();  // reported now
    }

    const MessageLayout layout = mFctBuildMessageLayout(*this);
    if (gpMessagePresenter != nullptr) {
        nAnswer = gpMessagePresenter->mnFctShowModal(layout);
    } else if (layout.nDefaultButton >= 0) {
        nAnswer = layout.buttons[layout.nDefaultButton].nAnswerCode;
    }

    // Saved first, as Class_Initialize sets nAnswer back to kAnswerOK.
    const int16_t result = nAnswer;
    Class_Initialize();
    return result;
}

// The text is compared exactly and wins over the flag: "22" is at index 3 and gives 4 whatever
// nFlag is.
void ClsMessageSystem::mSubSetAnswer(const std::string& sText, int16_t nFlag) {
    static const char* const kCaptionIDs[] = {"19", "20", "21", "22", "23", "24", "25"};
    for (int16_t i = 0; i < 7; ++i) {
        if (sText == kCaptionIDs[i]) {
            nAnswer = static_cast<int16_t>(i + 1);
            return;
        }
    }
    switch (nFlag) {
        case 0: nAnswer = 0; break;
        case 1: nAnswer = 256; break;
        case 2: nAnswer = 512; break;
        default: break;
    }
}

// bOwnButtons survives the reset, so own captions stay in force for later messages until a caller
// switches them off.
void ClsMessageSystem::Class_Initialize() {
    sTitle.clear();
    nButtons = 0;
    nTextID = 0;
    sExtraText.clear();
    nMessageNumber = 0;
    bShowError = false;
    nErrorNumber = 0;
    sErrorText.clear();
    nStyle = kStyleInformation;
    nAnswer = kAnswerOK;
}

void mSubSetMessagePresenter(MessagePresenter* presenter) { gpMessagePresenter = presenter; }

MessagePresenter* mFctGetMessagePresenter() { return gpMessagePresenter; }
