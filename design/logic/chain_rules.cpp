/*
 * Decides which mechanism kinds may stand where in a chain and edits the kinds list by those
 * rules. Append, insert and replace refuse bad arguments first, then ask one shared placing rule
 * and touch the list last, so a refused edit leaves it unchanged. The placing rule rests on two
 * classes of kinds, output and connecting. The palette table is constant and serves the lookups by
 * key and by kind.
 */
#include "design/logic/chain_rules.h"

#include <algorithm>

namespace {

const std::vector<PaletteTool> kPalette = {
    {"BeltPulley", 0, 6, 6},
    {"Conveyor", 1, 8, 8},
    {"Coupling", 2, 95, 95},
    {"Disk", 3, 7, 7},
    {"Gearbox", 4, 9, 9},
    {"Leadscrew", 5, 10, 10},
    {"RackPinion", 6, 11, 11},
    {"RotaryTable", 7, 12, 12},
    {"Buffer", kPaletteBuffer, 13, 0},
    {"NipRoll", 9, 472, 472},
    {"Winder1", 61, 491, 493},
    {"Winder2", 62, 492, 494},
    {"Generic", 65, 544, 544},
    {"CorvaneGear", kKindCorvaneGear, 609, 618},
    {"CorvaneActuator", kKindCorvaneActuator, 610, 619},
};

bool anyOutputBefore(const std::vector<int16_t>& kinds, int16_t p) {
    // p is clamped to 0 .. size, so nothing outside the list is read; the entry at p itself is not
    // looked at.
    const auto end = std::min<std::size_t>(static_cast<std::size_t>(std::max<int16_t>(p, 0)), kinds.size());
    return std::any_of(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(end), mbFctIsOutputMechanism);
}

}  // namespace

const std::vector<PaletteTool>& mFctPaletteTools() { return kPalette; }

const PaletteTool* mFctPaletteToolByKey(const std::string& key) {
    for (const PaletteTool& t : kPalette)
        if (key == t.key) return &t;
    return nullptr;
}

const PaletteTool* mFctPaletteToolByKind(int16_t kind) {
    // 111 marks the Buffer tool and is no mechanism kind, so it must not find its own table entry.
    if (kind == kPaletteBuffer) return nullptr;
    for (const PaletteTool& t : kPalette)
        if (t.kind == kind) return &t;
    return nullptr;
}

bool mbFctIsPressedPaletteTool(const std::string& key) {
    const PaletteTool* t = mFctPaletteToolByKey(key);
    return t != nullptr && t->kind != kKindCorvaneGear && t->kind != kKindCorvaneActuator;
}

bool mbFctIsOutputMechanism(int16_t kind) {
    switch (kind) {
        case 1:
        case 5:
        case 6:
        case 7:
        case 9:
        case 51:
        case 53:
        case 54:
        case 55:
        case 56:
        case 61:
        case 62:
        case 67: return true;
        default: return false;
    }
}

// Kinds in neither class, such as 50, 52 and 64, are accepted at any position by the placing rule.
bool mbFctIsConnectingMechanism(int16_t kind) {
    switch (kind) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 65:
        case 66: return true;
        default: return false;
    }
}

bool mbFctMayPlaceMechanism(const std::vector<int16_t>& kinds, int16_t kind, int16_t p, bool insert) {
    const int n = static_cast<int>(kinds.size());
    // Kinds outside 0 .. 67 pass here, which is why the edits refuse -1 themselves.
    if (n == 0 || kind < 0 || kind > 67) return true;
    if (mbFctIsConnectingMechanism(kind)) return !(p >= 1 && anyOutputBefore(kinds, p));
    // In {0, 5} kind 6 may replace position 1, as only position 0 is searched for an output
    // mechanism, but it may not be inserted there, since 5 would then follow it.
    if (mbFctIsOutputMechanism(kind)) {
        if (p <= n - 1 && insert) return false;
        if (p >= n - 1) return !(p >= 1 && anyOutputBefore(kinds, p));
        return false;
    }
    return true;
}

bool mbFctAppendKind(std::vector<int16_t>& kinds, int16_t kind) {
    if (kind == -1 || static_cast<int>(kinds.size()) >= kMaxChainMechanisms) return false;
    if (!mbFctMayPlaceMechanism(kinds, kind, static_cast<int16_t>(kinds.size()), false)) return false;
    kinds.push_back(kind);
    return true;
}

bool mbFctInsertKind(std::vector<int16_t>& kinds, int16_t p, int16_t kind) {
    if (p < 0 || kind == -1 || static_cast<int>(kinds.size()) >= kMaxChainMechanisms) return false;
    // A p equal to the size is accepted and works like an append.
    if (static_cast<std::size_t>(p) > kinds.size()) return false;
    if (!mbFctMayPlaceMechanism(kinds, kind, p, true)) return false;
    kinds.insert(kinds.begin() + p, kind);
    return true;
}

bool mbFctReplaceKind(std::vector<int16_t>& kinds, int16_t p, int16_t kind) {
    if (kind == -1 || p < 0 || static_cast<std::size_t>(p) >= kinds.size()) return false;
    if (!mbFctMayPlaceMechanism(kinds, kind, p, false)) return false;
    kinds[static_cast<std::size_t>(p)] = kind;
    return true;
}

// Needs no placing check, since a removal cannot bring a mechanism behind an output mechanism that
// it did not already follow.
bool mbFctRemoveKind(std::vector<int16_t>& kinds, int16_t p) {
    if (p < 0 || static_cast<std::size_t>(p) >= kinds.size()) return false;
    kinds.erase(kinds.begin() + p);
    return true;
}

bool mbFctBufferToolTexts(int16_t kind, int16_t& bufferText, int16_t& nameText) {
    const PaletteTool* t = mFctPaletteToolByKind(kind);
    if (t == nullptr) return false;
    bufferText = 13;
    nameText = t->nameText;
    return true;
}

// n is the count after the cut: p 2 with n 2 gives 1, p 0 with n 2 stays 0.
int16_t mnFctSelectionAfterCut(int16_t p, int16_t n) {
    if (n <= 0) return -1;
    return p >= n ? static_cast<int16_t>(n - 1) : p;
}
