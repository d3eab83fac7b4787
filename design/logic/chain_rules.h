#pragma once
// The mechanism chain editor's rules, without a screen: the palette's kinds, the mechanism
// classes and the connection rules, and the kinds list (one entry per chain picture, in chain
// order, position 0 next to the motor) with its limit of seven.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kMaxChainMechanisms = 7;
// The palette's choice for "the Buffer's content" and for nothing.
inline constexpr int16_t kPaletteBuffer = 111;
inline constexpr int16_t kPaletteNone = -1;
inline constexpr int16_t kKindCorvaneGear = 66;
inline constexpr int16_t kKindCorvaneActuator = 67;
inline constexpr int16_t kKindSurfaceWinder = 62;

// One palette tool: its key, the kind it stands for, the caption text and the text naming the
// kind in the Buffer tool's tooltip (0: none).
struct PaletteTool {
    const char* key;
    int16_t kind;
    int16_t captionText;
    int16_t nameText;
};
// The fifteen palette tools in the bar's order.
const std::vector<PaletteTool>& mFctPaletteTools();
// The tool of a key or of a kind; nullptr when there is none (the Buffer tool has no kind).
const PaletteTool* mFctPaletteToolByKey(const std::string& key);
const PaletteTool* mFctPaletteToolByKind(int16_t kind);
// The thirteen tools that stay pressed after a click (all but the two picker tools).
bool mbFctIsPressedPaletteTool(const std::string& key);

// Output mechanisms end the chain; connecting mechanisms may not stand after one.
bool mbFctIsOutputMechanism(int16_t kind);
bool mbFctIsConnectingMechanism(int16_t kind);

// The connection rules for placing kind at position p of the chain `kinds` (insert: in front of
// the mechanism at p; otherwise appending at p = size or replacing at p). An empty chain takes
// every kind. Entries beyond the list are never read.
bool mbFctMayPlaceMechanism(const std::vector<int16_t>& kinds, int16_t kind, int16_t p, bool insert);

// The kinds-list edits: each checks the limit, the "none" arguments (-1) and the rules and
// changes the list only when it returns True.
bool mbFctAppendKind(std::vector<int16_t>& kinds, int16_t kind);
bool mbFctInsertKind(std::vector<int16_t>& kinds, int16_t p, int16_t kind);
bool mbFctReplaceKind(std::vector<int16_t>& kinds, int16_t p, int16_t kind);
bool mbFctRemoveKind(std::vector<int16_t>& kinds, int16_t p);

// The tooltip text id pair of the Buffer tool for a kind: (13, name text); False when the kind
// is not one of the fourteen mechanism kinds of the palette.
bool mbFctBufferToolTexts(int16_t kind, int16_t& bufferText, int16_t& nameText);

// The selection after Cut removed position p from a chain that now holds n mechanisms: the same
// position, the new last one when the last was cut, -1 when the chain is empty.
int16_t mnFctSelectionAfterCut(int16_t p, int16_t n);
