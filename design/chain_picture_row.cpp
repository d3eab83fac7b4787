/*
 * Keeps the row of chain pictures that starts at the motor picture's right edge. mnKinds and
 * mSlots run in parallel, one entry per picture, so each edit changes both at the same position.
 * Edits only make or drop labels; mSubDraw afterwards chooses the bitmaps for the chain's
 * direction, places the labels and shows them. mSubSizeMotorPicture has to run before drawing,
 * because it sets the scale and the motor geometry from which the row is laid out.
 */
#include "design/chain_picture_row.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScrollArea>

#include "design/axis_design_window.h"
#include "design/logic/chain_pictures.h"

namespace {

// Fifteen twips to the pixel: 104 pixels are 1560 twips.
int twips(int pixels) { return pixels * 15; }

}  // namespace

ChainPictureRow::ChainPictureRow(QWidget* area, ChainPictureLabel* motor, QScrollArea* scroll)
    : mArea(area), mMotor(motor), mScroll(scroll) {}

ChainPictureLabel* ChainPictureRow::picture(int16_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= mSlots.size()) return nullptr;
    return mSlots[static_cast<std::size_t>(position)].PictureControl.data();
}

// A control index stays with its picture while positions shift: once the first of pictures 1, 2
// and 3 is removed, index 3 stands at position 1.
int16_t ChainPictureRow::mnFctPosition(int16_t controlIndex) const {
    std::vector<int16_t> indexes;
    for (const PictureSlotRecord& s : mSlots) indexes.push_back(s.ControlIndex);
    return ::mnFctGetChainPosition(indexes, controlIndex);
}

int16_t ChainPictureRow::mnFctControlIndex(int16_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= mSlots.size()) return -1;
    return mSlots[static_cast<std::size_t>(position)].ControlIndex;
}

void ChainPictureRow::mSubClear() {
    for (PictureSlotRecord& s : mSlots) mSubUnloadPicture(s);
    mSlots.clear();
    mnKinds.clear();
    mdPictureScale = 1.0;
    // Numbering starts over, so the next picture created gets index 1.
    mnLastPictureIndex = 0;
}

PictureSlotRecord ChainPictureRow::mFctCreatePicture() {
    ++mnLastPictureIndex;
    PictureSlotRecord slot;
    auto* label = new ChainPictureLabel(mArea);
    label->setObjectName(QStringLiteral("imgMechanism%1").arg(mnLastPictureIndex));
    label->setScaledContents(true);
    const int16_t index = mnLastPictureIndex;
    // The index is captured by value, so a click reports the same number wherever the picture has
    // moved in the row.
    label->onClick = [this, index] {
        if (PictureClicked) PictureClicked(index);
    };
    slot.PictureControl = label;
    slot.ControlIndex = index;
    return slot;
}

void ChainPictureRow::mSubUnloadPicture(PictureSlotRecord& slot) {
    if (slot.PictureControl) {
        slot.PictureControl->hide();
        // Deletion waits for the event loop because a removal may start from this label's own
        // click, and the label must outlive that handler. Hiding it first takes it off the screen
        // at once.
        slot.PictureControl->deleteLater();
    }
    slot.PictureControl = nullptr;
}

void ChainPictureRow::mSubAddChainPicture(int16_t kind) {
    mnKinds.push_back(kind);
    mSlots.push_back(mFctCreatePicture());
}

// p may run from 0 to the number of pictures; the latter appends.
void ChainPictureRow::mSubInsert(int16_t p, int16_t kind) {
    mnKinds.insert(mnKinds.begin() + p, kind);
    mSlots.insert(mSlots.begin() + p, mFctCreatePicture());
}

void ChainPictureRow::mSubReplace(int16_t p, int16_t kind) {
    mnKinds[static_cast<std::size_t>(p)] = kind;
    // The old slot is copied before it is overwritten, so its label can still be unloaded. The
    // replacement gets a new control index.
    PictureSlotRecord old = mSlots[static_cast<std::size_t>(p)];
    mSlots[static_cast<std::size_t>(p)] = mFctCreatePicture();
    mSubUnloadPicture(old);
}

void ChainPictureRow::mSubRemove(int16_t p) {
    mSubUnloadPicture(mSlots[static_cast<std::size_t>(p)]);
    mnKinds.erase(mnKinds.begin() + p);
    mSlots.erase(mSlots.begin() + p);
}

void ChainPictureRow::mSubSizeMotorPicture(bool show) {
    msMotorBitmapName = msFctMotorBitmapName(true);
    const QPixmap motor = mFctLoadPicture(msMotorBitmapName);
    mMotor->setPixmap(motor);
    mdPictureScale = mdFctPictureScale(twips(mArea->height()), twips(motor.height()));
    mMotor->setScaledContents(true);
    const int left = mnFctTwipsToPixels(kMotorPictureOffset);
    mMotor->setGeometry(left, left, static_cast<int>(motor.width() * mdPictureScale),
                        static_cast<int>(motor.height() * mdPictureScale));
    // Must match the forward bitmap loaded above, since mSubDraw swaps the motor picture only when
    // the direction differs from this flag.
    mbMotorPictureForward = true;
    if (show) {
        mMotor->show();
        QCoreApplication::processEvents();
    }
}

bool ChainPictureRow::mbFctLoadChainPictureBitmap(int16_t k, bool direction) {
    if (k < 0 || static_cast<std::size_t>(k) >= mSlots.size()) return false;
    PictureSlotRecord& slot = mSlots[static_cast<std::size_t>(k)];
    const std::string name =
        msFctChainBitmapName(mnKinds[static_cast<std::size_t>(k)], ::mbFctGetPictureOrientation(mnKinds, k, direction));
    // An unchanged name means the right bitmap is already shown, which saves reading the file at
    // each redraw.
    if (name == slot.BitmapName || !slot.PictureControl) return false;
    const QPixmap bitmap = mFctLoadPicture(name);
    slot.PictureControl->setPixmap(bitmap);
    // Width follows the motor's scale, cut to whole pixels: 81 at a scale of 0.5 gives 40. Height
    // is the motor's, so the row stays level.
    slot.PictureControl->resize(static_cast<int>(bitmap.width() * mdPictureScale), mMotor->height());
    slot.BitmapName = name;
    return true;
}

void ChainPictureRow::mSubDraw(int16_t start, int16_t lastMechanismId, int16_t numberOfMechanisms) {
    const bool d = ::mbFctGetChainDirection(mnKinds, lastMechanismId, numberOfMechanisms);
    if (d != mbMotorPictureForward) {
        mbMotorPictureForward = d;
        // A turned chain can change the orientation of pictures before start too, so the whole row
        // is drawn again.
        start = 0;
        msMotorBitmapName = msFctMotorBitmapName(d);
        mMotor->setPixmap(mFctLoadPicture(msMotorBitmapName));
    }
    const int overlap = mnFctTwipsToPixels(kPictureOverlap);
    // Neighbours overlap: with the motor at 10, 100 wide, and an overlap of 4, the first picture
    // starts at 106, and after one 50 wide the next starts at 152.
    int x = mMotor->x() + mMotor->width() - overlap;
    // Pictures before start stay as they are; only their widths count towards x.
    for (int16_t i = 0; i < start && static_cast<std::size_t>(i) < mSlots.size(); ++i)
        if (mSlots[static_cast<std::size_t>(i)].PictureControl)
            x += mSlots[static_cast<std::size_t>(i)].PictureControl->width() - overlap;
    for (int16_t i = std::max<int16_t>(start, 0); static_cast<std::size_t>(i) < mSlots.size(); ++i) {
        mbFctLoadChainPictureBitmap(i, d);
        ChainPictureLabel* label = mSlots[static_cast<std::size_t>(i)].PictureControl.data();
        if (label == nullptr) continue;
        label->move(x, mMotor->y());
        label->raise();
        label->show();
        x += label->width() - overlap;
    }
    // Adding the overlap back gives the last picture's right edge, then 4 pixels of margin. The
    // strip is never narrower than the view.
    mArea->setFixedWidth(std::max(x + overlap + 4, mScroll->viewport()->width()));
}

void ChainPictureRow::mSubSetBorder(int16_t position, bool on) {
    ChainPictureLabel* label = picture(position);
    if (label == nullptr) return;
    label->setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
}
