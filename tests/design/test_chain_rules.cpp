// The chain editor's connection rules and kinds-list edits, worked case by case.
#include <gtest/gtest.h>

#include <vector>

#include "design/logic/chain_rules.h"

namespace {

constexpr int16_t B = 0, Cv = 1, C = 2, D = 3, G = 4, L = 5, R = 6, T = 7, N = 9, W1 = 61, W2 = 62, Gen = 65, SR = 66,
                  LA = 67;
using Kinds = std::vector<int16_t>;

// One question to the rule check. With insert set, the kind goes in front of position p and the
// rest move back; without it, p equal to the list's size means append and a smaller p means
// replace. So for {G, L}, p = 2 appends and p = 1 replaces the L.
struct PlaceCase {
    const char* what;
    Kinds kinds;
    int16_t kind;
    int16_t p;
    bool insert;
    bool ok;
};

// An output mechanism ends the chain, so no connecting or output kind may follow it, nor may an
// output be put in front of one. Inserting L at position 1 of {G, L} would leave two outputs and
// is refused, while replacing that L with R leaves {G, R} and is accepted. Codes 50, 52 and 64 and
// those beyond 67 are not held to this.
TEST(ChainRules, ConnectionRulesByClassAndPosition) {
    const PlaceCase cases[] = {
        {"empty chain takes an output mechanism inserted", {}, L, 0, true, true},
        {"empty chain takes a connecting mechanism", {}, G, 0, false, true},
        {"append a gearbox after a leadscrew", {G, L}, G, 2, false, false},
        {"append a rack-pinion after a leadscrew", {G, L}, R, 2, false, false},
        {"append a leadscrew after a gearbox", {G}, L, 1, false, true},
        {"insert a gearbox at the leadscrew", {G, L}, G, 1, true, true},
        {"insert a servo reducer at the leadscrew", {G, L}, SR, 1, true, true},
        {"append a servo reducer after a leadscrew", {G, L}, SR, 2, false, false},
        {"insert a leadscrew at the leadscrew", {G, L}, L, 1, true, false},
        {"insert a rack-pinion at position 0", {G, L}, R, 0, true, false},
        {"insert an output code 53 into a gearbox chain", {G}, 53, 0, true, false},
        {"replace the leadscrew by a rack-pinion", {G, L}, R, 1, false, true},
        {"replace the last of three by a winder", {G, B, L}, W1, 2, false, true},
        {"replace the earlier gearbox by a leadscrew", {G, L}, L, 0, false, false},
        {"replace the earlier gearbox by a coupling", {G, L}, C, 0, false, true},
        {"replace the gearbox of a lone chain by a leadscrew", {G}, L, 0, false, true},
        {"append a gearbox after a rotary table", {T}, G, 1, false, false},
        {"append a disk after a conveyor", {Cv}, D, 1, false, false},
        {"append a nip roll after a surface winder", {W2}, N, 1, false, false},
        {"append a generic after an actuator", {LA}, Gen, 1, false, false},
        {"append output code 51 after a leadscrew", {G, L}, 51, 2, false, false},
        {"connecting before the first output", {G, B, L}, B, 2, true, true},
        {"free code 50 after a leadscrew", {G, L}, 50, 2, false, true},
        {"free code 52 inserted before a leadscrew", {L}, 52, 0, true, true},
        {"free code 64 after a rotary table", {T}, 64, 1, false, true},
        {"kinds beyond 67 are free", {L}, 111, 1, false, true},
    };
    for (const PlaceCase& c : cases) EXPECT_EQ(mbFctMayPlaceMechanism(c.kinds, c.kind, c.p, c.insert), c.ok) << c.what;
}

// Each edit works on the list in place and returns whether it was done, so a refusal must also
// leave the list untouched; both are compared.
TEST(ChainRules, KindsListEditsChangeNothingWhenRefused) {
    struct Case {
        const char* what;
        Kinds before;
        int op;  // 0 append, 1 insert, 2 replace, 3 remove
        // Position for insert, replace and remove, -1 when nothing is selected; append does not
        // read it.
        int16_t p;
        int16_t kind;
        bool ok;
        Kinds after;
    };
    // Seven is the longest chain allowed. G may follow G, so the refusals on this list come from
    // its length, and replacing position 6 still works because the length stays seven.
    const Kinds full = {G, G, G, G, G, G, G};
    const Case cases[] = {
        {"append to an empty chain", {}, 0, 0, L, true, {L}},
        {"append with no palette choice", {G}, 0, 0, -1, false, {G}},
        {"append to a chain of seven", full, 0, 0, G, false, full},
        {"append breaking the rules", {L}, 0, 0, G, false, {L}},
        {"insert in front of position 1", {G, B, L}, 1, 1, C, true, {G, C, B, L}},
        {"insert with no selection", {G}, 1, -1, C, false, {G}},
        {"insert into an empty chain without selection", {}, 1, -1, G, false, {}},
        {"insert into a chain of seven", full, 1, 2, C, false, full},
        {"insert beyond the chain", {G}, 1, 3, C, false, {G}},
        {"replace at position 1", {G, L}, 2, 1, R, true, {G, R}},
        {"replace in a chain of seven", full, 2, 6, L, true, {G, G, G, G, G, G, L}},
        {"replace with no selection", {G}, 2, -1, C, false, {G}},
        {"replace beyond the chain", {G}, 2, 1, C, false, {G}},
        {"replace with no palette choice", {G}, 2, 0, -1, false, {G}},
        {"remove the middle one", {G, B, L}, 3, 1, 0, true, {G, L}},
        {"remove with no selection", {G}, 3, -1, 0, false, {G}},
        {"remove from an empty chain", {}, 3, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        Kinds k = c.before;
        bool ok = false;
        switch (c.op) {
            case 0: ok = mbFctAppendKind(k, c.kind); break;
            case 1: ok = mbFctInsertKind(k, c.p, c.kind); break;
            case 2: ok = mbFctReplaceKind(k, c.p, c.kind); break;
            default: ok = mbFctRemoveKind(k, c.p); break;
        }
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(k, c.after) << c.what;
    }
}

// The arguments are the cut position and the number of mechanisms left. The result is the smaller
// of that position and the last index: cutting position 2 with 2 left selects 1. With none left
// the last index is 0 - 1 = -1, which stands for no selection.
TEST(ChainRules, SelectionAfterCut) {
    EXPECT_EQ(mnFctSelectionAfterCut(1, 3), 1);   // the next mechanism moves into the place
    EXPECT_EQ(mnFctSelectionAfterCut(2, 2), 1);   // the last was cut
    EXPECT_EQ(mnFctSelectionAfterCut(0, 0), -1);  // the chain is empty
}

// Having a tool, being a pressed tool and having Buffer texts are three separate answers: 66 and
// 67 have a tool and texts but are not pressed, while Buffer itself is pressed and has no texts.
TEST(ChainRules, PaletteAndBufferTool) {
    struct Case {
        const char* key;
        int16_t kind;
        bool pressed;
        int16_t nameText;  // 0: the Buffer tool shows nothing for the kind
    };
    const Case cases[] = {
        {"BeltPulley", 0, true, 6},      {"Winder1", 61, true, 493},          {"Winder2", 62, true, 494},
        {"CorvaneGear", 66, false, 618}, {"CorvaneActuator", 67, false, 619}, {"Buffer", kPaletteBuffer, true, 0},
        {"Generic", 65, true, 544},
    };
    for (const Case& c : cases) {
        const PaletteTool* t = mFctPaletteToolByKey(c.key);
        // An unknown key gives null and the next line reads through the pointer, so the test has
        // to stop here.
        ASSERT_NE(t, nullptr) << c.key;
        EXPECT_EQ(t->kind, c.kind) << c.key;
        EXPECT_EQ(mbFctIsPressedPaletteTool(c.key), c.pressed) << c.key;
        // Fresh zeros in each round keep the texts of the previous kind from passing the checks
        // below.
        int16_t buffer = 0, name = 0;
        EXPECT_EQ(mbFctBufferToolTexts(c.kind, buffer, name), c.nameText != 0) << c.key;
        if (c.nameText != 0) {
            EXPECT_EQ(buffer, 13);
            EXPECT_EQ(name, c.nameText);
        }
    }
    int16_t buffer = 0, name = 0;
    EXPECT_FALSE(mbFctBufferToolTexts(50, buffer, name));  // drawn like a belt-pulley, no tool of its own
    EXPECT_EQ(mFctPaletteToolByKey("Mechanism"), nullptr);
}

}  // namespace
