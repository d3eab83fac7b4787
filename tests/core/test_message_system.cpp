/*
 * Drives the global message system through a presenter that records the layout it is shown and
 * answers in place of a user. A test fills the fields of gMessageSystem, calls nFctDisplay, then
 * compares the returned answer code and the recorded layout. A display resets most of those
 * fields, so the loops set them again before the next call; the own-button fields stay. The
 * run-time error is a second piece of global state that feeds the message text, and the fixture
 * clears both around a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_system.h"
#include "core/run_time_error.h"
#include "core/settings.h"

namespace {

// Presses the button at `pressIndex` (or answers `fixedAnswer` when it is -1) and keeps
// every layout it was shown.
class RecordingPresenter : public MessagePresenter {
public:
    // Index into the layout's buttons, used without a range check, so a test may set only 0 to 2
    // or a negative value.
    int pressIndex = -1;
    int16_t fixedAnswer = 0;
    std::vector<MessageLayout> shown;

    // The answer is read from the layout itself, so a wrong code in the layout also shows up as a
    // wrong result of nFctDisplay. The layout is copied, which keeps it readable after the call.
    int16_t mnFctShowModal(const MessageLayout& layout) override {
        shown.push_back(layout);
        if (pressIndex < 0) return fixedAnswer;
        return layout.buttons[static_cast<std::size_t>(pressIndex)].nAnswerCode;
    }
};

class MessageSystemTest : public ::testing::Test {
protected:
    // The expected titles and captions are those of language 0. The message system is replaced as
    // a whole because its own-button fields outlive a display and would leak into the next test.
    void SetUp() override {
        gnLanguage = 0;
        gMessageSystem = ClsMessageSystem{};
        mSubClearRunTimeError();
        mSubSetMessagePresenter(&presenter);
    }
    // The presenter is a member of the fixture, so it must be unregistered here, before it is
    // destroyed; otherwise the message system would keep a dangling pointer.
    void TearDown() override {
        mSubSetMessagePresenter(nullptr);
        gMessageSystem = ClsMessageSystem{};
        mSubClearRunTimeError();
    }

    // Needs at least one recorded layout, since back() on an empty vector is undefined. The
    // reference ends with the next display or clear of the vector.
    const MessageLayout& lastShown() const { return presenter.shown.back(); }

    RecordingPresenter presenter;
};

const char* const kNoMessage = "Sorry, BIG mistake! There is no message.";

// With no field set, the message is a single Okay button in the rightmost place, answering 1. An
// escape index of -1 means that no button is tied to Escape.
TEST_F(MessageSystemTest, DefaultMessage) {
    presenter.pressIndex = 2;
    EXPECT_EQ(gMessageSystem.nFctDisplay(), 1);
    ASSERT_EQ(presenter.shown.size(), 1u);
    const MessageLayout& layout = lastShown();
    EXPECT_EQ(layout.sTitle, "Information Message");
    EXPECT_EQ(layout.sCaption, "Information Message");
    EXPECT_EQ(layout.icon, MessageIcon::Information);
    EXPECT_FALSE(layout.buttons[0].bVisible);
    EXPECT_FALSE(layout.buttons[1].bVisible);
    EXPECT_TRUE(layout.buttons[2].bVisible);
    EXPECT_EQ(layout.buttons[2].sCaption, "Okay");
    EXPECT_EQ(layout.nDefaultButton, 2);
    EXPECT_EQ(layout.nEscapeButton, -1);
    EXPECT_EQ(layout.sMessage, kNoMessage);
}

// The arrays go by button position from left to right. A code of 0 under a hidden button is a
// filler that is not compared. nDefault must name a visible button, because the test without a
// presenter takes its expected answer from codes[nDefault].
struct ButtonSetCase {
    int16_t nButtons;
    const char* captions[3];  // nullptr = hidden
    int16_t codes[3];
    int nDefault;
    int nEscape;
};

// Sets with fewer than three buttons leave the left places hidden. Escape belongs to Cancel (code
// 2) where there is one and is -1 otherwise. The values 6 and -1 lie outside the known sets 0 to 5
// and give the same single Okay as 0.
const ButtonSetCase kButtonSetCases[] = {
    {0, {nullptr, nullptr, "Okay"}, {0, 0, 1}, 2, -1},      {1, {nullptr, "Okay", "Cancel"}, {0, 1, 2}, 1, 2},
    {2, {"&Abort", "&Retry", "&Ignore"}, {3, 4, 5}, 0, -1}, {3, {"&Yes", "&No", "Cancel"}, {6, 7, 2}, 0, 2},
    {4, {nullptr, "&Yes", "&No"}, {0, 6, 7}, 1, -1},        {5, {nullptr, "&Retry", "Cancel"}, {0, 4, 2}, 1, 2},
    {6, {nullptr, nullptr, "Okay"}, {0, 0, 1}, 2, -1},      {-1, {nullptr, nullptr, "Okay"}, {0, 0, 1}, 2, -1},
};

TEST_F(MessageSystemTest, ButtonSetsShowTheirButtonsAndReturnTheirCodes) {
    for (const ButtonSetCase& c : kButtonSetCases) {
        SCOPED_TRACE(c.nButtons);
        for (int press = 0; press < 3; ++press) {
            if (c.captions[press] == nullptr) continue;
            presenter.shown.clear();
            presenter.pressIndex = press;
            // Set again for each press, because the display before it has put nButtons back to 0.
            gMessageSystem.nButtons = c.nButtons;
            EXPECT_EQ(gMessageSystem.nFctDisplay(), c.codes[press]) << "button " << press;
            ASSERT_EQ(presenter.shown.size(), 1u);
            const MessageLayout& layout = lastShown();
            for (int i = 0; i < 3; ++i) {
                const MessageButton& b = layout.buttons[static_cast<std::size_t>(i)];
                EXPECT_EQ(b.bVisible, c.captions[i] != nullptr) << "button " << i;
                if (c.captions[i] == nullptr) continue;
                EXPECT_EQ(b.sCaption, c.captions[i]);
                EXPECT_EQ(b.nAnswerCode, c.codes[i]);
            }
            EXPECT_EQ(layout.nDefaultButton, c.nDefault);
            EXPECT_EQ(layout.nEscapeButton, c.nEscape);
        }
    }
}

// Without a presenter nothing is shown and the default button's code is the result: set 3 (Yes,
// No, Cancel) gives 6, set 4 (Yes, No) also 6 although its default is at index 1.
TEST_F(MessageSystemTest, WithoutPresenterTheDefaultButtonAnswers) {
    mSubSetMessagePresenter(nullptr);
    for (const ButtonSetCase& c : kButtonSetCases) {
        SCOPED_TRACE(c.nButtons);
        gMessageSystem.nButtons = c.nButtons;
        EXPECT_EQ(gMessageSystem.nFctDisplay(), c.codes[c.nDefault]);
    }
}

struct OwnButtonsCase {
    const char* captions[3];
    int16_t nDefaultButton;
    int expectedDefault;
};

// An own button answers with its position plus one, so a lone middle button gives 2, not 1. The
// default is given in steps of 256: 0, 256 and 512 stand for indexes 0, 1 and 2, and another value
// such as 1 gives -1. An empty caption hides its button, and a hidden button cannot be the
// default.
TEST_F(MessageSystemTest, OwnCaptionsAnswerOneTwoThreeFromLeftToRight) {
    const OwnButtonsCase cases[] = {
        {{"Save", "Discard", "Back"}, 0, 0},
        {{"Save", "Discard", "Back"}, 256, 1},
        {{"Save", "Discard", "Back"}, 512, 2},
        {{"Save", "Discard", "Back"}, 1, -1},
        {{"", "Only", ""}, 0, -1},  // the named default button is hidden
        {{"", "Only", ""}, 256, 1},
    };
    for (const OwnButtonsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.captions[0] << "/" << c.captions[1] << " default " << c.nDefaultButton);
        for (int press = 0; press < 3; ++press) {
            if (*c.captions[press] == '\0') continue;
            presenter.shown.clear();
            presenter.pressIndex = press;
            // Set 3 alone would answer 6, 7 and 2, so the expected 1, 2 and 3 prove that the own
            // captions win.
            gMessageSystem.nButtons = 3;  // ignored with own captions
            gMessageSystem.bOwnButtons = true;
            gMessageSystem.sButton1Caption = c.captions[0];
            gMessageSystem.sButton2Caption = c.captions[1];
            gMessageSystem.sButton3Caption = c.captions[2];
            gMessageSystem.nDefaultButton = c.nDefaultButton;
            EXPECT_EQ(gMessageSystem.nFctDisplay(), press + 1);
            const MessageLayout& layout = lastShown();
            for (int i = 0; i < 3; ++i) {
                const MessageButton& b = layout.buttons[static_cast<std::size_t>(i)];
                EXPECT_EQ(b.bVisible, *c.captions[i] != '\0');
                if (b.bVisible) {
                    EXPECT_EQ(b.sCaption, c.captions[i]);
                }
            }
            EXPECT_EQ(layout.nDefaultButton, c.expectedDefault);
            // Own buttons get no escape button, even when all three are visible.
            EXPECT_EQ(layout.nEscapeButton, -1);
        }
    }
}

// An own title replaces the one derived from the style but leaves the icon to the style. Unlisted
// styles such as 99 and 0 take the information title with the Designed icon. A message number
// other than 0 is appended to the caption only, and a negative one keeps its sign: -7 gives " -
// -7".
TEST_F(MessageSystemTest, TitleByStyleAndCaptionWithMessageNumber) {
    struct Case {
        const char* sTitle;
        int16_t nStyle;
        int16_t nMessageNumber;
        const char* title;
        const char* caption;
        MessageIcon icon;
    };
    const Case cases[] = {
        {"", 16, 0, "Critical Message", "Critical Message", MessageIcon::Critical},
        {"", 48, 0, "Warning Message", "Warning Message", MessageIcon::Warning},
        {"", 64, 0, "Information Message", "Information Message", MessageIcon::Information},
        {"", 32, 4001, "Warning Query", "Warning Query - 4001", MessageIcon::Query},
        {"", 99, 0, "Information Message", "Information Message", MessageIcon::Designed},
        {"", 0, -7, "Information Message", "Information Message - -7", MessageIcon::Designed},
        {"Open File", 48, 12, "Open File", "Open File - 12", MessageIcon::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        gMessageSystem.sTitle = c.sTitle;
        gMessageSystem.nStyle = c.nStyle;
        gMessageSystem.nMessageNumber = c.nMessageNumber;
        gMessageSystem.nFctDisplay();
        EXPECT_EQ(lastShown().sTitle, c.title);
        EXPECT_EQ(lastShown().sCaption, c.caption);
        EXPECT_EQ(lastShown().icon, c.icon);
    }
}

// The text is put together in a fixed order: error line, text of nTextID, extra text, with a blank
// line between the parts present. Empty parts leave no gap, and the fallback message appears only
// when there are no parts at all. An error asked for while none is pending still counts as a part,
// "0 - ".
TEST_F(MessageSystemTest, MessageTextAssembly) {
    struct Case {
        bool bShowError;
        int32_t errorNumber;  // 0: no error pending
        const char* errorText;
        int16_t nTextID;
        const char* sExtraText;
        const char* expected;
    };
    const Case cases[] = {
        {false, 0, "", 0, "", kNoMessage},
        {false, 0, "", 16, "", "Information Message"},
        {false, 0, "", 0, "File: a.dat", "File: a.dat"},
        {false, 0, "", 19, "File: a.dat", "Okay\r\n\r\nFile: a.dat"},
        {true, 53, "File not found", 19, "", "53 - File not found\r\n\r\nOkay"},
        {true, 53, "File not found", 19, "x", "53 - File not found\r\n\r\nOkay\r\n\r\nx"},
        {true, 0, "", 0, "", "0 - "},
        {true, -2147467259, "Automation error", 0, "", "-2147467259 - Automation error"},
        {false, 53, "File not found", 0, "", kNoMessage},  // error not asked for
        {false, 0, "", 611, "", "???"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Clears first, so that a row with error number 0 cannot pick up an error left by an
        // earlier row.
        mSubClearRunTimeError();
        if (c.errorNumber != 0) mSubSetRunTimeError(c.errorNumber, c.errorText);
        gMessageSystem.bShowError = c.bShowError;
        gMessageSystem.nTextID = c.nTextID;
        gMessageSystem.sExtraText = c.sExtraText;
        gMessageSystem.nFctDisplay();
        EXPECT_EQ(lastShown().sMessage, c.expected);
    }
}

// Displaying an error also clears the global one, so the same error is not reported twice.
TEST_F(MessageSystemTest, ShownErrorIsTakenOver) {
    mSubSetRunTimeError(75, "Path/File access error");
    gMessageSystem.bShowError = true;
    gMessageSystem.nFctDisplay();
    EXPECT_EQ(gRunTimeError().nNumber, 0);
    EXPECT_EQ(gRunTimeError().sText, "");

    // A second error report without a new error shows no stale error.
    gMessageSystem.bShowError = true;
    gMessageSystem.nFctDisplay();
    EXPECT_EQ(lastShown().sMessage, "0 - ");
}

// All fields get values other than their defaults first, so a field left out of the reset shows
// up. The error number and text are filled by the display itself from the pending error 53.
TEST_F(MessageSystemTest, DisplayResetsAllButTheOwnButtonFields) {
    mSubSetRunTimeError(53, "File not found");
    ClsMessageSystem& m = gMessageSystem;
    m.sTitle = "T";
    m.nButtons = 3;
    m.nTextID = 96;
    m.sExtraText = "E";
    m.nMessageNumber = 4001;
    m.bShowError = true;
    m.nStyle = 32;
    m.bOwnButtons = true;
    m.sButton1Caption = "A";
    m.sButton2Caption = "B";
    m.sButton3Caption = "C";
    // 512 makes index 2 the default, but the presenter presses index 1, so the answer 2 comes from
    // the press and not from the default.
    m.nDefaultButton = 512;
    presenter.pressIndex = 1;
    EXPECT_EQ(m.nFctDisplay(), 2);

    EXPECT_EQ(m.sTitle, "");
    EXPECT_EQ(m.nButtons, 0);
    EXPECT_EQ(m.nTextID, 0);
    EXPECT_EQ(m.sExtraText, "");
    EXPECT_EQ(m.nMessageNumber, 0);
    EXPECT_FALSE(m.bShowError);
    EXPECT_EQ(m.nErrorNumber, 0);
    EXPECT_EQ(m.sErrorText, "");
    // The style returns to 64, the information style, not to 0, which would give the Designed
    // icon.
    EXPECT_EQ(m.nStyle, 64);
    // The field is back at its default 1 although the call returned 2, so a caller must take the
    // answer from the return value.
    EXPECT_EQ(m.nAnswer, 1);
    EXPECT_TRUE(m.bOwnButtons);
    EXPECT_EQ(m.sButton1Caption, "A");
    EXPECT_EQ(m.sButton2Caption, "B");
    EXPECT_EQ(m.sButton3Caption, "C");
    EXPECT_EQ(m.nDefaultButton, 512);

    // Back to built-in buttons: the next display is the default message.
    m.bOwnButtons = false;
    presenter.pressIndex = 2;
    EXPECT_EQ(m.nFctDisplay(), 1);
    EXPECT_EQ(lastShown().sCaption, "Information Message");
    EXPECT_EQ(lastShown().sMessage, kNoMessage);
}

// The 0 goes through unchanged; it is not replaced by the default button's code, which would be 6
// for set 4.
TEST_F(MessageSystemTest, PresenterAnswerIsTheResult) {
    presenter.fixedAnswer = 0;  // a window closed without an answer
    gMessageSystem.nButtons = 4;
    EXPECT_EQ(gMessageSystem.nFctDisplay(), 0);
}

// The texts "19" to "25" give 1 to 7 whatever the flag is: "20" with flag 1 gives 2. For other
// texts the flag decides: 0, 1 and 2 give 0, 256 and 512, and another flag leaves the answer
// alone. The text must match exactly, so " 19" with flag 0 gives 0.
TEST_F(MessageSystemTest, SetAnswer) {
    struct Case {
        const char* text;
        int16_t flag;
        int16_t expected;
    };
    const Case cases[] = {
        {"19", 0, 1}, {"20", 1, 2},   {"21", 2, 3}, {"22", 9, 4}, {"23", 0, 5},  {"24", 0, 6},  {"25", 0, 7},
        {"18", 0, 0}, {"26", 1, 256}, {"", 2, 512}, {"x", 3, 99}, {"x", -1, 99}, {" 19", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" flag " << c.flag);
        // 99 is none of the values that the call can set, so finding it afterwards proves that the
        // answer was left untouched.
        gMessageSystem.nAnswer = 99;
        gMessageSystem.mSubSetAnswer(c.text, c.flag);
        EXPECT_EQ(gMessageSystem.nAnswer, c.expected);
    }
}

}  // namespace
