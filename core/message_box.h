#pragma once
// The plain message box of the platform: a prompt, a title, a button set and an icon. The
// engine calls mnFctMsgBox; the window side sits behind PlainMessageBoxPresenter.
#include <cstdint>
#include <string>

// Button sets (low bits), icons and default button of buttonsAndIcon, as the platform adds them.
inline constexpr int32_t kMbOKOnly = 0;
inline constexpr int32_t kMbOKCancel = 1;
inline constexpr int32_t kMbAbortRetryIgnore = 2;
inline constexpr int32_t kMbYesNoCancel = 3;
inline constexpr int32_t kMbYesNo = 4;
inline constexpr int32_t kMbRetryCancel = 5;
inline constexpr int32_t kMbCritical = 16;
inline constexpr int32_t kMbQuestion = 32;
inline constexpr int32_t kMbExclamation = 48;
inline constexpr int32_t kMbInformation = 64;
inline constexpr int32_t kMbDefaultButton2 = 256;
inline constexpr int32_t kMbDefaultButton3 = 512;

// The window side: shows the box modally and returns the answer code of the pressed button
// (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No). Line breaks in the prompt are CR LF.
class PlainMessageBoxPresenter {
public:
    virtual ~PlainMessageBoxPresenter() = default;
    virtual int16_t mnFctShow(const std::string& prompt, int32_t buttonsAndIcon, const std::string& title) = 0;
};

// Installs the presenter (not owned); nullptr removes it.
void mSubSetPlainMessageBoxPresenter(PlainMessageBoxPresenter* presenter);
PlainMessageBoxPresenter* mFctGetPlainMessageBoxPresenter();

// Shows the box through the presenter. Without one nothing is shown and the answer is the code
// of the box's default button (OK for an OK box).
int16_t mnFctMsgBox(const std::string& prompt, int32_t buttonsAndIcon, const std::string& title);

// The answer codes of a button set, left to right (empty for an unknown set).
struct MsgBoxButtons {
    int16_t count = 0;
    int16_t codes[3] = {0, 0, 0};
};
MsgBoxButtons mFctGetMsgBoxButtons(int32_t buttonsAndIcon);
// The answer code of the default button of the box.
int16_t mnFctGetMsgBoxDefaultAnswer(int32_t buttonsAndIcon);
