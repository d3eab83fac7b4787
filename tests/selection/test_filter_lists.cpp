// The filter dialogs' lists over a small fake catalog: built from the exchange area, moved by
// name, shown alphabetically, written back in catalog order for the built technologies only.
#include <gtest/gtest.h>

#include "selection/logic/filter_lists.h"

using namespace selection;

namespace {
using Names = std::vector<std::string>;

// Stepper: families Zeta, Alpha; drives D2, D1. Servo: families S1; drives Amp, Amp (two
// records of one name), Bmp. Direct drive and linear: nothing.
FilterSource fake(int* reads) {
    FilterSource s;
    s.Families = [reads](bool rotary, int t) -> Names {
        ++*reads;
        if (!rotary) return {};
        return t == 0 ? Names{"Zeta", "Alpha"} : t == 1 ? Names{"S1"} : Names{};
    };
    s.Drives = [](bool rotary, int t) -> Names {
        if (!rotary) return {};
        return t == 0 ? Names{"D2", "D1"} : t == 1 ? Names{"Amp", "Amp", "Bmp"} : Names{};
    };
    return s;
}

ExclusionList list(Names names) {
    ExclusionList l;
    l.Count = static_cast<int16_t>(names.size());
    l.Names = std::move(names);
    l.Names.emplace_back();
    return l;
}
}  // namespace

TEST(FilterLists, BuiltFromTheExchangeAreaOncePerShowing) {
    int reads = 0;
    ExclusionSet exchange;
    exchange.StepperFamilies = list({"Zeta", "Gone"});
    FilterState state(true, fake(&reads));
    state.Show(0, exchange);
    state.Show(0, exchange);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(state.Families(0).Side(true), Names{"Alpha"});
    EXPECT_EQ(state.Families(0).Side(false), Names{"Zeta"});
    EXPECT_EQ(state.Drives(0).Side(true), (Names{"D1", "D2"}));  // alphabetical
    // Okay without a move: the unknown exclusion is gone, the known one stays.
    state.WriteBack(exchange);
    EXPECT_EQ(exchange.StepperFamilies.Count, 1);
    EXPECT_EQ(exchange.StepperFamilies.Names, (Names{"Zeta", ""}));
}

TEST(FilterLists, MovesByNameAndWritesCatalogOrder) {
    int reads = 0;
    ExclusionSet exchange;
    exchange.DirectDriveDrives = list({"Kept"});
    FilterState state(true, fake(&reads));
    state.Show(1, exchange);
    state.Drives(1).Move({"Amp"}, false);  // both records of the name move
    EXPECT_EQ(state.Drives(1).Side(false), (Names{"Amp", "Amp"}));
    EXPECT_EQ(state.Drives(1).Side(true), Names{"Bmp"});
    state.Show(0, exchange);
    state.Families(0).Move({"Alpha", "Zeta"}, false);
    state.Show(1, exchange);  // back to servo: the move is still there
    EXPECT_EQ(state.Drives(1).Side(true), Names{"Bmp"});
    state.WriteBack(exchange);
    EXPECT_EQ(exchange.ServoDrives.Names, (Names{"Amp", "Amp", ""}));
    EXPECT_EQ(exchange.StepperFamilies.Names, (Names{"Zeta", "Alpha", ""}));  // catalog order
    EXPECT_EQ(exchange.DirectDriveDrives.Names, (Names{"Kept", ""}));         // never shown
    EXPECT_EQ(exchange.ServoFamilies.Count, 0);
}

TEST(FilterLists, EmptyCatalogAndLinearTechnology) {
    int reads = 0;
    ExclusionSet exchange;
    exchange.LinearFamilies = list({"L1"});
    FilterState state(false, fake(&reads));
    EXPECT_EQ(state.Technologies(), 1);
    state.Show(0, exchange);
    state.Families(0).Move(state.Families(0).Side(true), false);  // Exclude All on an empty list
    EXPECT_TRUE(state.Families(0).Side(false).empty());
    state.WriteBack(exchange);
    EXPECT_EQ(exchange.LinearFamilies.Count, 0);
    EXPECT_EQ(exchange.LinearFamilies.Names, Names{""});
}
