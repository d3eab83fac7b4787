/*
 * Splits the combined flags into a button set and a default position, from which the answer is
 * worked out when no presenter is installed; otherwise the flags go to the presenter untouched.
 */
#include "core/message_box.h"

namespace {

PlainMessageBoxPresenter* gPresenter = nullptr;

}  // namespace

void mSubSetPlainMessageBoxPresenter(PlainMessageBoxPresenter* presenter) { gPresenter = presenter; }

PlainMessageBoxPresenter* mFctGetPlainMessageBoxPresenter() { return gPresenter; }

MsgBoxButtons mFctGetMsgBoxButtons(int32_t buttonsAndIcon) {
    // Masking drops the icon and default bits: 4 + 32 + 256 = 292 gives 4, Yes and No. The values
    // 6 and 7 name no set and return count 0.
    switch (buttonsAndIcon & 7) {
        case kMbOKOnly: return {1, {1, 0, 0}};
        case kMbOKCancel: return {2, {1, 2, 0}};
        case kMbAbortRetryIgnore: return {3, {3, 4, 5}};
        case kMbYesNoCancel: return {3, {6, 7, 2}};
        case kMbYesNo: return {2, {6, 7, 0}};
        case kMbRetryCancel: return {2, {4, 2, 0}};
        default: return {};
    }
}

int16_t mnFctGetMsgBoxDefaultAnswer(int32_t buttonsAndIcon) {
    const MsgBoxButtons buttons = mFctGetMsgBoxButtons(buttonsAndIcon);
    if (buttons.count == 0) return 1;
    int index = (buttonsAndIcon & 0xF00) >> 8;  // 0, 1 (256) or 2 (512)
    // An index past the set falls back to the first button: 4 + 512 asks for index 2 of two
    // buttons and answers 6.
    if (index >= buttons.count) index = 0;
    return buttons.codes[index];
}

int16_t mnFctMsgBox(const std::string& prompt, int32_t buttonsAndIcon, const std::string& title) {
    if (gPresenter == nullptr) return mnFctGetMsgBoxDefaultAnswer(buttonsAndIcon);
    return gPresenter->mnFctShow(prompt, buttonsAndIcon, title);
}
