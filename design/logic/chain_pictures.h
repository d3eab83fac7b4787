#pragma once
// The chain pictures without a screen: the bitmap of a chain position by its kind and
// orientation, the direction of the whole drive train, and the row geometry (motor at its
// place, each picture overlapping the one before it by 30 twips, all at the motor's height).
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kPictureOverlap = 30;      // twips
inline constexpr int kMotorPictureOffset = 30;  // the motor picture's Left and Top, twips
inline constexpr int kPictureAreaMargin = 120;  // picture area height less the drive train's

// The bitmap file of a kind in an orientation; "" for a kind without one.
std::string msFctChainBitmapName(int16_t kind, bool orientation);
// The motor bitmap for a chain direction.
std::string msFctMotorBitmapName(bool direction);

// True unless the axis's last mechanism is a surface-driven winder; then True when the kinds
// of positions 0 .. numberOfMechanisms - 1 hold an odd number of belt-pulleys. Positions the
// kinds list does not hold (yet) count as none.
bool mbFctGetChainDirection(const std::vector<int16_t>& kinds, int16_t lastMechanismId, int16_t numberOfMechanisms);
// The orientation of position k: True, inverted for each belt-pulley at positions 0 .. k, and
// inverted once more when the chain direction is False.
bool mbFctGetPictureOrientation(const std::vector<int16_t>& kinds, int16_t k, bool direction);

// The scale of the drive train: (area height - 120) / the motor bitmap's natural height, 1.0
// for a natural height of 0 or less.
double mdFctPictureScale(double areaHeight, double motorNaturalHeight);

struct PictureGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// The places of the chain pictures after a motor picture at `motor`: each picture has its
// natural width times the scale and the motor's height, starts 30 twips before the end of the
// one before it and shares the motor's top.
std::vector<PictureGeometry> mFctLayoutChainPictures(const PictureGeometry& motor,
                                                     const std::vector<int>& naturalWidths, double scale);

// The chain position of a picture control index among the slots' indexes; the number of slots
// when none has it.
int16_t mnFctGetChainPosition(const std::vector<int16_t>& controlIndexes, int16_t index);
