#pragma once
// The row of chain pictures after the motor picture in the rotary design window's picture
// area: the kinds of the chain, one picture for each, scaled to the area, turned with the
// chain's direction and overlapping the one before. A click on a picture is handed to the window.
#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ChainPictureLabel;
class QScrollArea;
class QWidget;

// One chain picture: its control, the bitmap it shows ("" for none yet) and its index among the
// pictures made (indexes are never reused).
struct PictureSlotRecord {
    QPointer<ChainPictureLabel> PictureControl;
    std::string BitmapName;
    int16_t ControlIndex = 0;
};

class ChainPictureRow {
public:
    // The pictures go into area after motor; the area widens in scroll as the row grows.
    ChainPictureRow(QWidget* area, ChainPictureLabel* motor, QScrollArea* scroll);

    // A click on the picture with that index.
    std::function<void(int16_t controlIndex)> PictureClicked;

    const std::vector<int16_t>& kinds() const { return mnKinds; }
    const std::vector<PictureSlotRecord>& pictureSlots() const { return mSlots; }
    double mdScale() const { return mdPictureScale; }
    const std::string& msMotorBitmap() const { return msMotorBitmapName; }
    // The picture at a chain position; nullptr for none.
    ChainPictureLabel* picture(int16_t position) const;
    // The chain position of a picture index; the number of pictures when none has it.
    int16_t mnFctPosition(int16_t controlIndex) const;
    // The picture index at a chain position; -1 for none.
    int16_t mnFctControlIndex(int16_t position) const;

    // No picture, scale 1, indexes from 1 again.
    void mSubClear();
    // A new picture of a kind at the end, before position p, or instead of the one at p; the
    // picture at p removed.
    void mSubAddChainPicture(int16_t kind);
    void mSubInsert(int16_t p, int16_t kind);
    void mSubReplace(int16_t p, int16_t kind);
    void mSubRemove(int16_t p);
    // The motor picture at its place, its scale the row's.
    void mSubSizeMotorPicture(bool show);
    // The pictures from position start on laid out after the motor, each with the bitmap of its
    // kind and orientation; a change of the chain's direction (from the axis's last mechanism
    // and chain length) turns the motor picture and lays out the whole row.
    void mSubDraw(int16_t start, int16_t lastMechanismId, int16_t numberOfMechanisms);
    void mSubSetBorder(int16_t position, bool on);

private:
    PictureSlotRecord mFctCreatePicture();
    static void mSubUnloadPicture(PictureSlotRecord& slot);
    bool mbFctLoadChainPictureBitmap(int16_t k, bool direction);

    QWidget* mArea;
    ChainPictureLabel* mMotor;
    QScrollArea* mScroll;
    std::vector<int16_t> mnKinds;
    std::vector<PictureSlotRecord> mSlots;
    int16_t mnLastPictureIndex = 0;
    double mdPictureScale = 1.0;
    bool mbMotorPictureForward = true;
    std::string msMotorBitmapName;
};
