/*
 * Works out how a mechanism chain is drawn, without drawing it: bitmap names, orientations, scale
 * and places. The direction of the whole chain is needed first, since the orientation of a
 * position is inverted when it is False. Kind and orientation then choose the bitmap, whose
 * natural width and the scale give its slot in the row. The functions keep no state between calls.
 */
#include "design/logic/chain_pictures.h"

#include <cmath>

namespace {

bool isBeltPulley(int16_t kind) { return kind == 0 || kind == 50; }

}  // namespace

std::string msFctChainBitmapName(int16_t kind, bool o) {
    // The digit does not follow the orientation alike for all kinds: belt-pulleys and kinds 61, 66
    // and 67 take 1 for True, kind 62 has a single bitmap, and the other listed kinds take 2 for
    // True.
    switch (kind) {
        case 0:
        case 50: return o ? "BeltPulley1.BMP" : "BeltPulley2.BMP";
        case 1:
        case 51: return o ? "Conveyor2.BMP" : "Conveyor1.BMP";
        case 2:
        case 64: return o ? "Coupling2.BMP" : "Coupling1.BMP";
        case 3:
        case 52: return o ? "Disk2.BMP" : "Disk1.BMP";
        case 4: return o ? "Gearbox2.BMP" : "Gearbox1.BMP";
        case 5:
        case 53: return o ? "Leadscrew2.BMP" : "Leadscrew1.BMP";
        case 6:
        case 54: return o ? "RackPinion2.BMP" : "RackPinion1.BMP";
        case 7:
        case 55: return o ? "RotaryTable2.BMP" : "RotaryTable1.BMP";
        case 9:
        case 56: return o ? "NipRoll2.BMP" : "NipRoll1.BMP";
        case 61: return o ? "WinderCenter1.BMP" : "WinderCenter2.BMP";
        case 62: return "WinderSurface.BMP";
        case 65: return o ? "Generic2.BMP" : "Generic1.BMP";
        case 66: return o ? "ServoReducer1.BMP" : "ServoReducer2.BMP";
        case 67: return o ? "LinearActuator1.BMP" : "LinearActuator2.BMP";
        default: return "";
    }
}

std::string msFctMotorBitmapName(bool direction) { return direction ? "RotaryMotor1.BMP" : "RotaryMotor2.BMP"; }

bool mbFctGetChainDirection(const std::vector<int16_t>& kinds, int16_t lastMechanismId, int16_t numberOfMechanisms) {
    if (lastMechanismId != 62) return true;
    bool direction = false;
    for (int i = 0; i < numberOfMechanisms && static_cast<std::size_t>(i) < kinds.size(); ++i)
        if (isBeltPulley(kinds[static_cast<std::size_t>(i)])) direction = !direction;
    return direction;
}

// Kinds {0, 62} with 62 as the last mechanism give direction True, {62} alone gives False; either
// way the winder at the end gets orientation False.
bool mbFctGetPictureOrientation(const std::vector<int16_t>& kinds, int16_t k, bool direction) {
    bool o = true;
    for (int i = 0; i <= k && static_cast<std::size_t>(i) < kinds.size(); ++i)
        if (isBeltPulley(kinds[static_cast<std::size_t>(i)])) o = !o;
    return direction ? o : !o;
}

double mdFctPictureScale(double areaHeight, double motorNaturalHeight) {
    return motorNaturalHeight > 0 ? (areaHeight - kPictureAreaMargin) / motorNaturalHeight : 1.0;
}

std::vector<PictureGeometry> mFctLayoutChainPictures(const PictureGeometry& motor,
                                                     const std::vector<int>& naturalWidths, double scale) {
    std::vector<PictureGeometry> slots;
    // With a motor at left 30 and width 400 the first picture starts at 400; a natural width of
    // 200 at scale 1.5 gives 300, so the next one starts at 670.
    int x = motor.left + motor.width - kPictureOverlap;
    for (int natural : naturalWidths) {
        PictureGeometry g;
        g.left = x;
        g.top = motor.top;
        g.width = static_cast<int>(std::lround(natural * scale));
        g.height = motor.height;
        slots.push_back(g);
        x += g.width - kPictureOverlap;
    }
    return slots;
}

int16_t mnFctGetChainPosition(const std::vector<int16_t>& controlIndexes, int16_t index) {
    for (std::size_t i = 0; i < controlIndexes.size(); ++i)
        if (controlIndexes[i] == index) return static_cast<int16_t>(i);
    // The size is no valid index, so a caller has to test for it before using the result.
    return static_cast<int16_t>(controlIndexes.size());
}
