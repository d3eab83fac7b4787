#pragma once
// The message system: callers describe a message on gMessageSystem, call nFctDisplay and
// compare the result with the answer codes. The window itself sits behind MessagePresenter.
#include <array>
#include <cstdint>
#include <string>

// Answer codes of the buttons.
inline constexpr int16_t kAnswerOK = 1;
inline constexpr int16_t kAnswerCancel = 2;
inline constexpr int16_t kAnswerAbort = 3;
inline constexpr int16_t kAnswerRetry = 4;
inline constexpr int16_t kAnswerIgnore = 5;
inline constexpr int16_t kAnswerYes = 6;
inline constexpr int16_t kAnswerNo = 7;

// Message styles (nStyle).
inline constexpr int16_t kStyleCritical = 16;
inline constexpr int16_t kStyleQuery = 32;
inline constexpr int16_t kStyleWarning = 48;
inline constexpr int16_t kStyleInformation = 64;

class ClsMessageSystem {
public:
    std::string sTitle;          // empty: title by nStyle
    int16_t nButtons = 0;        // button set 0 to 5
    int16_t nTextID = 0;         // text id of the body; 0 = none
    std::string sExtraText;      // added after the body
    int16_t nMessageNumber = 0;  // shown after the title in the caption; 0 = none
    bool bShowError = false;     // first line: the current run-time error
    // 32 bits, so that error numbers outside 16 bits (automation errors) show in full.
    int32_t nErrorNumber = 0;
    std::string sErrorText;
    int16_t nStyle = kStyleInformation;  // 16 critical, 32 query, 48 warning, 64 information
    bool bOwnButtons = false;            // use the three captions below instead of nButtons
    std::string sButton1Caption;         // left
    std::string sButton2Caption;         // middle
    std::string sButton3Caption;         // right
    int16_t nDefaultButton = 0;          // with own captions: 0 left, 256 middle, 512 right
    int16_t nAnswer = kAnswerOK;         // code of the pressed button

    // Shows the message modally through the installed presenter and returns the answer code;
    // without a presenter the answer is the default button's code (nAnswer unchanged when
    // there is no default button). Resets the message afterwards (Class_Initialize).
    int16_t nFctDisplay();

    // "19" to "25" give 1 to 7; other texts: flag 0 gives 0, 1 gives 256, 2 gives 512,
    // any other flag leaves nAnswer unchanged.
    void mSubSetAnswer(const std::string& sText, int16_t nFlag);

    // Resets every field to its default except the own-button fields (bOwnButtons to
    // nDefaultButton), which keep what a caller gave them.
    void Class_Initialize();
};

// The program's one instance.
extern ClsMessageSystem gMessageSystem;

// What the message window shows, built from the message's properties.
enum class MessageIcon { Designed, Critical, Warning, Information, Query };

struct MessageButton {
    bool bVisible = false;
    std::string sCaption;  // may hold "&" before the access key
    int16_t nAnswerCode = 0;
};

struct MessageLayout {
    std::string sTitle;    // title panel
    std::string sCaption;  // window caption: title, and " - n" with a message number
    MessageIcon icon = MessageIcon::Designed;
    std::array<MessageButton, 3> buttons;  // left, middle, right
    int nDefaultButton = -1;               // index of the button Enter presses; -1 none
    int nEscapeButton = -1;                // index of the button Escape presses; -1 none
    std::string sMessage;                  // line breaks CR LF
};

MessageLayout mFctBuildMessageLayout(const ClsMessageSystem& message);

// The window side: shows the layout modally and returns the pressed button's answer code.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual int16_t mnFctShowModal(const MessageLayout& layout) = 0;
};

// Installs the presenter nFctDisplay uses (not owned); nullptr removes it.
void mSubSetMessagePresenter(MessagePresenter* presenter);
MessagePresenter* mFctGetMessagePresenter();
