/*
 * Exercises the ordered chain of mechanisms on an axis and the clipboard that holds one mechanism
 * beside it. The fixture registers parameter rows for a few types and adds axis 1; the tests build
 * a chain from type ids, change it by axis number and position, and read it back as ids or
 * straight from the axis record. Copy and cut fill the clipboard, and a paste fetches its record
 * and writes that to a position. Chain and clipboard are shared state with separate resets, which
 * the looping insert and cut tests call before rebuilding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "calc/mechanism_chain.h"
#include "calc_fixture.h"

namespace {

using calc_test::AddPlainRows;
using calc_test::AddRows;
using calc_test::Quantity;

class MechanismChain : public CalcFixture {
protected:
    // The rows must exist before a mechanism is appended, because a new record takes its parameter
    // count from them: four entries for type 3 give DataNumber 4, three for type 4 give 3.
    void SetUp() override {
        CalcFixture::SetUp();
        AddPlainRows(0, 12);                         // belt-pulley
        AddRows(3, {3, 3, 15, 11});                  // disk
        AddRows(4, {15, 15, 13});                    // gearbox
        AddRows(5, {3, 3, 15, 10, 15, 11, 15, 11});  // leadscrew, pitch at 3
        AddPlainRows(61, 14);                        // centre winder
        mSubAddAxis(1, kRotaryAxisKind);
    }

    static void Build(std::initializer_list<int16_t> types) {
        for (int16_t t : types) mSubAppendMechanism(1, t);
    }

    // Stops at the chain's count, so leftovers in later slots stay invisible here; tests that care
    // about those look at Mechanisms directly.
    static std::vector<int16_t> Chain() {
        std::vector<int16_t> ids;
        for (int16_t k = 0; k < mnFctGetNumberOfMechanisms(1); ++k) ids.push_back(mnFctGetMechanismID(1, k));
        return ids;
    }
};

using Ids = std::vector<int16_t>;

// An insert at k moves the mechanisms from k onwards up by one place; a position outside the
// chain, -1 included, appends instead.
TEST_F(MechanismChain, InsertAtAPositionOrAppend) {
    const struct {
        int16_t type;
        int16_t k;
        Ids chain;
    } cases[] = {
        {3, 1, {0, 3, 4, 5}}, {3, 0, {3, 0, 4, 5}},
        {3, 2, {0, 4, 3, 5}}, {3, 3, {0, 4, 5, 3}},  // beyond the last: append
        {3, 9, {0, 4, 5, 3}}, {3, -1, {0, 4, 5, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        mSubResetAxisStoreState();
        mSubAddAxis(1, kRotaryAxisKind);
        Build({0, 4, 5});
        // Marks the leadscrew so that a shift of ids without their data is noticed: after an
        // insert at 1, the 0.2 has to be found in slot 3.
        mSubSetMechanismParameterValue(1, 2, 3, 0.2);  // the leadscrew's pitch
        mSubInsertMechanism(1, c.type, c.k);
        EXPECT_EQ(Chain(), c.chain);
        for (int16_t k = 0; k < 4; ++k) {
            const MechanismRecord& m = Axis(1).Mechanisms[k];
            if (m.Identifier == 3) {
                EXPECT_EQ(m.DataNumber, 4);
                EXPECT_EQ(m.TextID, 7);
                EXPECT_EQ(m.Parameters[3].TextID, 303);
                EXPECT_EQ(m.Parameters[0].Data, 0);
            }
            if (m.Identifier == 5) {
                EXPECT_EQ(m.Parameters[3].Data, 0.2);  // moved with its data
            }
        }
        EXPECT_EQ(Axis(1).Mechanisms[4].Identifier, -1);  // the spare
    }
}

TEST_F(MechanismChain, CutTakesTheMechanismIntoTheClipboard) {
    const struct {
        int16_t k;
        Ids chain;
        int16_t clipboard;
    } cases[] = {
        {0, {4, 5}, 0},      {1, {0, 5}, 4}, {2, {0, 4}, 5}, {3, {0, 4, 5}, -1},  // outside the chain: nothing
        {-1, {0, 4, 5}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        mSubResetAxisStoreState();
        // Empties the clipboard, so that the -1 expected after a cut outside the chain cannot be
        // masked by the mechanism cut in the case before.
        mSubResetMechanismChainState();
        mSubAddAxis(1, kRotaryAxisKind);
        Build({0, 4, 5});
        mSubCutMechanismToBuffer(1, c.k);
        EXPECT_EQ(Chain(), c.chain);
        EXPECT_EQ(mnFctGetBufferMechanismID(), c.clipboard);
        // The remaining size is the index of the freed slot: cutting position 0 of three leaves
        // two, so slot 2 must be blank and not hold a second leadscrew.
        EXPECT_EQ(Axis(1).Mechanisms[c.chain.size()].Identifier, -1);  // the former last entry
        EXPECT_EQ(Axis(1).Mechanisms[c.chain.size()].DataNumber, 0);
    }
}

// Fourteen is the full number of slots. The values 10 to 23 differ from slot to slot, so a copy
// that stops early or shifts is caught.
TEST_F(MechanismChain, FourteenParametersSurviveCopyPasteInsertAndCut) {
    Build({61});
    for (int16_t p = 0; p < 14; ++p) mSubSetMechanismParameterValue(1, 0, p, 10 + p);
    // A failed ASSERT leaves just this lambda: the value checks are skipped, but the test itself
    // carries on.
    auto expectAllFourteen = [](const MechanismRecord& m) {
        ASSERT_EQ(m.Identifier, 61);
        ASSERT_EQ(m.DataNumber, 14);
        for (int16_t p = 0; p < 14; ++p) EXPECT_EQ(m.Parameters[p].Data, 10 + p) << p;
    };

    mSubCopyMechanismToBuffer(1, 0);
    expectAllFourteen(gMechanismBuffer);

    MechanismRecord pasted;
    mSubGetMechanismBuffer(pasted);
    // The gearbox merely creates position 1, which the pasted record then overwrites.
    mSubAppendMechanism(1, 4);
    mSubSetMechanism(1, 1, pasted);
    expectAllFourteen(Axis(1).Mechanisms[1]);

    mSubInsertMechanism(1, 3, 0);  // (3, 61, 61)
    expectAllFourteen(Axis(1).Mechanisms[1]);
    expectAllFourteen(Axis(1).Mechanisms[2]);

    // Without this reset the clipboard would still hold the earlier copy, and the check after the
    // cut would prove nothing.
    mSubResetMechanismChainState();
    mSubCutMechanismToBuffer(1, 1);  // (3, 61)
    expectAllFourteen(gMechanismBuffer);
    expectAllFourteen(Axis(1).Mechanisms[1]);

    MechanismRecord got;
    EXPECT_EQ(mnFctGetMechanism(1, 1, got), 14);
    expectAllFourteen(got);
}

// Fetching the record does not empty the clipboard, so the second round must find the same
// mechanism again.
TEST_F(MechanismChain, PasteKeepsTheClipboard) {
    Build({5});
    mSubSetMechanismManufacturer(1, 0, "Corvane");
    mSubCopyMechanismToBuffer(1, 0);
    for (int i = 0; i < 2; ++i) {
        MechanismRecord record;
        mSubGetMechanismBuffer(record);
        EXPECT_EQ(record.Identifier, 5);
        EXPECT_EQ(record.Manufacturer, "Corvane");
        EXPECT_EQ(mnFctGetBufferMechanismID(), 5);
    }
}

// A full chain ignores a new mechanism and does not drop an old one, even for an insert at 0. The
// record-level functions are called directly because they must keep the limit too.
TEST_F(MechanismChain, ChainHoldsAtMostSevenMechanisms) {
    Build({0, 3, 4, 4, 4, 3, 0});
    ASSERT_EQ(mnFctGetNumberOfMechanisms(1), 7);
    mSubAppendMechanism(1, 5);
    mSubInsertMechanism(1, 5, 0);
    mSubInsertMechanism(1, 5, -1);
    EXPECT_EQ(Chain(), (Ids{0, 3, 4, 4, 4, 3, 0}));
    mSubAddMechanismToRecord(Axis(1), 5);
    mSubInsertMechanismInRecord(5, Axis(1), 2);
    EXPECT_EQ(Axis(1).NumberOfMechanisms, 7);
}

// Blanks go at both ends but stay inside the text, so a text of blanks alone becomes empty.
TEST_F(MechanismChain, TextsAreStoredWithoutSurroundingBlanks) {
    Build({4});
    mSubSetMechanismManufacturer(1, 0, "  Corvane Quillmar ");
    mSubSetMechanismProductKey(1, 0, "   ");
    EXPECT_EQ(msFctGetMechanismManufacturer(1, 0), "Corvane Quillmar");
    EXPECT_EQ(msFctGetMechanismProductKey(1, 0), "");
    mSubSetMechanismProductKey(1, 0, " QM-60 10:1");
    EXPECT_EQ(msFctGetMechanismProductKey(1, 0), "QM-60 10:1");
}

TEST_F(MechanismChain, UnknownAxisOrPositionGivesTheEmptyValue) {
    Build({0, 4});
    mSubSetMechanismManufacturer(1, 1, "M");
    const struct {
        int16_t number;
        int16_t k;
    } cases[] = {{1, 2}, {1, -1}, {2, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << "/" << c.k);
        MechanismRecord record;
        // A failed read returns 0 and must leave the caller's record as it was, which the 99
        // shows.
        record.Identifier = 99;
        EXPECT_EQ(mnFctGetMechanism(c.number, c.k, record), 0);
        EXPECT_EQ(record.Identifier, 99);
        EXPECT_EQ(mnFctGetMechanismID(c.number, c.k), -1);
        EXPECT_EQ(msFctGetMechanismManufacturer(c.number, c.k), "");
        EXPECT_EQ(msFctGetMechanismProductKey(c.number, c.k), "");
        mSubSetMechanismType(c.number, c.k, 3);
        mSubSetMechanismParameterValue(c.number, c.k, 0, 5);
        mSubSetMechanismManufacturer(c.number, c.k, "X");
    }
    EXPECT_EQ(Chain(), (Ids{0, 4}));
    // Slot 2 was the target of the write at 1/2. A value stored there would not show in Chain, so
    // the slot is read directly.
    EXPECT_EQ(Axis(1).Mechanisms[2].Parameters[0].Data, 0);
    EXPECT_EQ(msFctGetMechanismManufacturer(1, 1), "M");
    EXPECT_EQ(mnFctGetNumberOfMechanisms(2), 0);
    EXPECT_EQ(mnFctGetLastMechanismID(2), -1);
    EXPECT_EQ(mnFctGetLastMechanismID(1), 4);
}

TEST_F(MechanismChain, LastMechanismOfAnEmptyChain) {
    EXPECT_EQ(mnFctGetLastMechanismID(1), -1);
    EXPECT_EQ(mnFctGetMechanismID(1, 0), -1);
}

// A value may go into a slot past DataNumber, but it does not raise the count. Indexes 14 and -1
// lie outside slots 0 to 13 and are ignored.
TEST_F(MechanismChain, ParameterValueBeyondTheCountIsKeptUpToFourteenSlots) {
    Build({4});  // three parameters
    mSubSetMechanismParameterValue(1, 0, 13, 2.5);
    mSubSetMechanismParameterValue(1, 0, 14, 9);
    mSubSetMechanismParameterValue(1, 0, -1, 9);
    EXPECT_EQ(Axis(1).Mechanisms[0].Parameters[13].Data, 2.5);
    EXPECT_EQ(Axis(1).Mechanisms[0].DataNumber, 3);
}

// A new type replaces the whole record: the count goes from 3 to 4 and the manufacturer is lost,
// while the neighbour at 0 stays.
TEST_F(MechanismChain, SetTypeInPlace) {
    Build({0, 4});
    mSubSetMechanismManufacturer(1, 1, "M");
    mSubSetMechanismType(1, 3, 1);
    EXPECT_EQ(Chain(), (Ids{0, 3}));
    EXPECT_EQ(Axis(1).Mechanisms[1].DataNumber, 4);
    EXPECT_EQ(Axis(1).Mechanisms[1].Manufacturer, "");
}

TEST_F(MechanismChain, GearboxInTheChain) {
    const struct {
        Ids chain;
        bool gearbox;
    } cases[] = {{{}, false}, {{0, 3}, false}, {{0, 4, 5}, true}, {{4}, true}};
    for (const auto& c : cases) {
        AxisRecord a;
        for (int16_t t : c.chain) mSubAddMechanismToRecord(a, t);
        EXPECT_EQ(mbFctHasGearbox(a), c.gearbox);
    }
    AxisRecord a;
    mSubAddMechanismToRecord(a, 4);
    a.NumberOfMechanisms = 0;
    EXPECT_FALSE(mbFctHasGearbox(a));  // only mechanisms of the chain count
}

// Clearing is partial: the results and the header's text id survive, while the parameters return
// to unit -1, factor 0 and status 1, the status for optional.
TEST_F(MechanismChain, ClearedClipboard) {
    Build({5});
    mSubSetMechanismProductKey(1, 0, "LS-5");
    mSubCopyMechanismToBuffer(1, 0);
    gMechanismBuffer.Results[1] = {3, 59};
    mSubClearMechanismBuffer();
    EXPECT_EQ(gMechanismBuffer.Identifier, -1);
    EXPECT_EQ(gMechanismBuffer.TextID, 10);  // the header's text id stays
    EXPECT_EQ(gMechanismBuffer.ProductKey, "");
    EXPECT_EQ(gMechanismBuffer.DataNumber, 0);
    EXPECT_EQ(gMechanismBuffer.Results[1].Value, 3);
    for (const ParameterRecord& p : gMechanismBuffer.Parameters) {
        EXPECT_EQ(p.Data, 0);
        EXPECT_EQ(p.UnitType, -1);
        EXPECT_EQ(p.UnitID, -1);
        EXPECT_EQ(p.Factor, 0);
        EXPECT_EQ(p.Status, 1);
        EXPECT_EQ(p.TextID, 0);
        EXPECT_EQ(p.UnitText, "");
        EXPECT_EQ(p.HelpID, 0);
    }
    gMechanismBuffer.Identifier = 3;
    mSubInitMechanismBuffer();
    EXPECT_EQ(mnFctGetBufferMechanismID(), -1);
}

TEST_F(MechanismChain, PickerHandsItsMechanismToTheClipboard) {
    MechanismRecord reducer;
    mSubFillMechanismRecord(reducer, 66);
    reducer.Manufacturer = "Corvane";
    reducer.ProductKey = "QM-90";
    mSubSetMechanismBuffer(reducer);
    EXPECT_EQ(mnFctGetBufferMechanismID(), 66);
    EXPECT_EQ(gMechanismBuffer.ProductKey, "QM-90");
}

// Permission depends on type and parameter together: 8 is allowed for types 1 and 6 but not for 5,
// which allows 7.
TEST_F(MechanismChain, NegativeValuesAllowed) {
    const struct {
        int16_t id, p;
        bool allowed;
    } cases[] = {
        {1, 8, true},   {6, 8, true},   {5, 7, true},  {61, 9, true},  {62, 9, true},  {5, 8, false}, {1, 7, false},
        {1, -1, false}, {-1, 8, false}, {0, 8, false}, {61, 8, false}, {67, 7, false}, {6, 9, false},
    };
    for (const auto& c : cases) EXPECT_EQ(mbFctIsNegativeValueAllowed(c.id, c.p), c.allowed) << c.id << "/" << c.p;
}

// The last mechanism of the chain decides: the leadscrew behind a gearbox converts, but a gearbox
// appended after it makes the output rotary.
TEST_F(MechanismChain, LinearConversionOfTheLastMechanism) {
    double value = 0;
    int16_t unit = 0;
    EXPECT_FALSE(mbFctGetAxisLinearConversion(1, value, unit, false));  // no mechanism
    EXPECT_EQ(value, -1);
    // Cleared because the call before left -1 here, which would hide a missing write.
    value = 0;
    EXPECT_FALSE(mbFctGetAxisLinearConversion(7, value, unit, false));  // no axis
    EXPECT_EQ(value, -1);

    Build({4, 5});
    Axis(1).Mechanisms[1].Parameters[3] = Quantity(5.08, 10, 47);  // 5.08 rev/in
    EXPECT_TRUE(mbFctGetAxisLinearConversion(1, value, unit, false));
    EXPECT_DOUBLE_EQ(value, 5.08);
    EXPECT_EQ(unit, 47);
    EXPECT_TRUE(mbFctGetAxisLinearConversion(1, value, unit, true));
    EXPECT_DOUBLE_EQ(value, 0.2);  // 5.08 / 25.4 rev/mm
    EXPECT_EQ(unit, 43);

    // Unlike mbFctGetLinearConversion, which returns true with 0 for a leadscrew without lead, the
    // axis form reports false.
    Axis(1).Mechanisms[1].Parameters[3].Data = 0;  // no pitch yet
    EXPECT_FALSE(mbFctGetAxisLinearConversion(1, value, unit, false));

    mSubAppendMechanism(1, 4);  // a gearbox at the load end
    EXPECT_FALSE(mbFctGetAxisLinearConversion(1, value, unit, true));
    EXPECT_EQ(value, -1);
}

}  // namespace
