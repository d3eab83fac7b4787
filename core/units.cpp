/*
 * Answers unit questions by scanning two global tables, gUnitList and gConversionFactors, whose
 * row order matters because the first match wins. Converting a parameter joins them: the chosen
 * position of its type leads to a target unit, the two units lead to a factor, and the factor
 * selects scaling, a reciprocal or the lead and pitch formula. Positions count within the units of
 * one type and class, while mnFctGetUnitsOfType returns indexes into the whole list; the two must
 * not be mixed.
 */
#include "core/units.h"

#include "core/settings.h"

namespace {

// The result points into gUnitList, so it must not be kept across a change of the list.
const UnitListRecord* findUnit(int16_t unitID) {
    for (const UnitListRecord& unit : gUnitList)
        if (unit.ID == unitID) return &unit;
    return nullptr;
}

}  // namespace

std::string msFctGetUnitText(int16_t nUnitID) {
    if (nUnitID == -1) return "";
    const UnitListRecord* unit = findUnit(nUnitID);
    return unit != nullptr ? unit->Text : std::string();
}

int16_t mnFctGetBasicUnitID(int16_t nUnitType) {
    // These three answers do not read the list and hold even when it is empty. They are the rotary
    // units rev, rev/s and rev/s².
    switch (nUnitType) {
        case 1: return 1;
        case 4: return 10;
        case 7: return 26;
        default: break;
    }
    for (const UnitListRecord& unit : gUnitList)
        if (unit.Type == nUnitType && unit.BasicUnit) return unit.ID;
    return -1;
}

int16_t mnFctGetUnitIDForSystem(int16_t nUnitType, int16_t& nPosition, const std::string& sUnitClass) {
    std::vector<const UnitListRecord*> units;
    for (const UnitListRecord& unit : gUnitList)
        if (unit.Type == nUnitType && unit.Class == sUnitClass) units.push_back(&unit);
    if (units.empty()) return -1;
    // Only -1 asks for the default, and only a default that is found is written back: if the third
    // unit is the default, nPosition becomes 2. Other positions outside the range give -1 and stay
    // as they are, unlike in mbFctFillUnitCombo.
    if (nPosition == -1) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i]->Default) {
                nPosition = static_cast<int16_t>(i);
                return units[i]->ID;
            }
        }
        return -1;
    }
    if (nPosition >= 0 && static_cast<std::size_t>(nPosition) < units.size())
        return units[static_cast<std::size_t>(nPosition)]->ID;
    return -1;
}

int16_t mnFctGetUnitsOfType(int16_t nUnitType, std::vector<int16_t>& units) {
    units.clear();
    for (std::size_t i = 0; i < gUnitList.size(); ++i) {
        const int16_t type = gUnitList[i].Type;
        // Type 7 is not widened in this way: it matches only units stored with type 7 itself.
        const bool match =
            type == nUnitType ||
            (nUnitType == kUnitTypeDistance && (type == kUnitTypeRotaryLength || type == kUnitTypeLinearLength)) ||
            (nUnitType == kUnitTypeSpeed && (type == kUnitTypeRotarySpeed || type == kUnitTypeLinearSpeed));
        if (match) units.push_back(static_cast<int16_t>(i));
    }
    return static_cast<int16_t>(units.size());
}

bool mbFctIsLinearUnit(int16_t nUnitID) {
    const UnitListRecord* unit = findUnit(nUnitID);
    return unit != nullptr && (unit->Type == 3 || unit->Type == 6 || unit->Type == 9);
}

bool mbFctIsRotaryUnit(int16_t nUnitID) {
    const UnitListRecord* unit = findUnit(nUnitID);
    return unit != nullptr && (unit->Type == 2 || unit->Type == 5 || unit->Type == 8);
}

bool mbFctFillUnitCombo(UnitComboEntries& combo, int16_t nUnitType, const std::string& sUnitClass, int16_t& nPosition) {
    combo = UnitComboEntries{};
    if (gUnitList.empty()) {
        nPosition = -1;
        return false;
    }
    int16_t defaultPlace = -1;
    for (const UnitListRecord& unit : gUnitList) {
        if (unit.Class != sUnitClass || unit.Type != nUnitType) continue;
        // The place counts the entries added so far, not the rows of gUnitList, so it can serve as
        // a list index.
        if (unit.Default && defaultPlace == -1) defaultPlace = static_cast<int16_t>(combo.texts.size());
        combo.texts.push_back(unit.Text);
        combo.unitIDs.push_back(unit.ID);
    }
    if (combo.texts.empty()) {
        nPosition = -1;
        return false;
    }
    // With three entries and the default at place 1, a position of 5 becomes 1 while 2 stays 2.
    if (nPosition < 0 || static_cast<std::size_t>(nPosition) >= combo.texts.size()) nPosition = defaultPlace;
    combo.listIndex = nPosition;
    return true;
}

double mdFctGetConversionFactor(int16_t nFromUnitID, int16_t nToUnitID) {
    for (const ConversionFactorRecord& row : gConversionFactors) {
        if (row.From == nFromUnitID && row.To == nToUnitID) return row.Conv;
        // A row with Conv 25.4 gives 25.4 forwards and about 0.03937 backwards. The test for 0
        // avoids a division by zero and keeps 0 as the mark that convertData looks for.
        if (row.From == nToUnitID && row.To == nFromUnitID) return row.Conv == 0 ? 0 : 1 / row.Conv;
    }
    return 1;
}

double mdFctGetBasicUnitFactor(int16_t& nUnitType, int16_t nUnitID) {
    if (nUnitType == -1) {
        const UnitListRecord* unit = findUnit(nUnitID);
        if (unit != nullptr) nUnitType = unit->Type;
    }
    if (nUnitType == -1) return 1;
    const int16_t basic = mnFctGetBasicUnitID(nUnitType);
    if (nUnitID == basic) return 1;
    // The stored marks 0 and -1 come through here too, so the result is not in every case a
    // multiplier.
    return mdFctGetConversionFactor(nUnitID, basic);
}

double mdFctGetBasicUnitFactor(const int16_t& nUnitType, int16_t nUnitID) {
    int16_t type = nUnitType;
    // The local copy is not const, so this calls the overload above and not itself.
    return mdFctGetBasicUnitFactor(type, nUnitID);
}

int16_t mnFctGetNonProportionalPartner(int16_t nUnitID) {
    for (const ConversionFactorRecord& row : gConversionFactors) {
        if (row.Conv != -1) continue;
        if (row.From == nUnitID) return row.To;
        if (row.To == nUnitID) return row.From;
    }
    return -1;
}

namespace {

// A value in one unit in another of its type, by the first conversion row naming the pair.
double convertData(double value, int16_t from, int16_t to) {
    // A pair that no row names gives 1 and leaves the value unchanged.
    const double c = mdFctGetConversionFactor(from, to);
    if (c == -1) return value == 0 ? 0 : 1 / value;  // a pair that is not proportional: the reciprocal
    if (c == 0) {
        // The formula reads nothing but Data, so a temporary record is enough to carry the value.
        ParameterRecord record;
        record.Data = value;
        return mdFctConvertLeadPitch(from, to, record);
    }
    if (c > 0) return value * c;
    // Any other negative factor: reciprocal of the scaled value, as the profile conversion.
    const double x = -c * value;
    // With c = -2 and a value of 4, x is 8 and the result 0.125.
    return x == 0 ? 0 : 1 / x;
}

}  // namespace

void mSubConvertParameterToUnitSystem(ParameterRecord& record, int16_t nUnitSystem) {
    // Pass 0 or 1. Any other number would take class "EE" here but the metric position in
    // mnFctGetCurrentUnitPosition.
    const std::string unitClass = nUnitSystem == 1 ? "M" : "EE";
    int16_t position = mnFctGetCurrentUnitPosition(record.UnitType, nUnitSystem);
    int16_t newUnit = mnFctGetUnitIDForSystem(record.UnitType, position, unitClass);
    // Units that belong to neither system are looked up in class "NA".
    if (newUnit == -1) {
        position = mnFctGetCurrentUnitPosition(record.UnitType, nUnitSystem);
        newUnit = mnFctGetUnitIDForSystem(record.UnitType, position, "NA");
    }
    // Must come before UnitID is overwritten, because the conversion starts from the old unit.
    record.Data = convertData(record.Data, record.UnitID, newUnit);
    record.UnitID = newUnit;
    record.Factor = mdFctGetBasicUnitFactor(record.UnitType, newUnit);
    record.UnitText = msFctGetUnitText(newUnit);
}

// Each formula is its own inverse, so one expression serves both directions: 5 becomes 25.4 / 5 =
// 5.08, and 25.4 / 5.08 is 5 again.
double mdFctConvertLeadPitch(int16_t nFromUnitID, int16_t nToUnitID, const ParameterRecord& record) {
    const double v = record.Data;
    if (v == 0) return 0;
    if ((nFromUnitID == 41 && nToUnitID == 47) || (nFromUnitID == 47 && nToUnitID == 41)) return 25.4 / v;
    if ((nFromUnitID == 43 && nToUnitID == 45) || (nFromUnitID == 45 && nToUnitID == 43)) return 1 / (25.4 * v);
    return 0;
}

int16_t mnFctGetCurrentUnitPosition(int16_t nUnitType, int16_t nUnitSystem) {
    const bool metric = nUnitSystem != 0;
    switch (nUnitType) {
        case 2: return gnRotaryLength;
        case 5: return gnRotaryVelocity;
        case 8: return gnRotaryAcceleration;
        case 3: return metric ? gnMLinearLength : gnEELinearLength;
        case 6: return metric ? gnMLinearVelocity : gnEELinearVelocity;
        case 9: return metric ? gnMLinearAcceleration : gnEELinearAcceleration;
        case 10: return metric ? gnMPitchLead : gnEEPitchLead;
        case 11: return metric ? gnMWeight : gnEEWeight;
        case 12: return metric ? gnMTorque : gnEETorque;
        case 13: return metric ? gnMInertia : gnEEInertia;
        case 17: return metric ? gnMKt : gnEEKt;
        // Passed on to mnFctGetUnitIDForSystem, -1 selects the default unit of the class.
        default: return -1;
    }
}

int16_t mnFctGetUnitCode(int16_t nUnitType) {
    // Answered first because mnFctGetCurrentUnitPosition has no case for type 22.
    if (nUnitType == 22) return gnUnitType22;
    const int16_t position = mnFctGetCurrentUnitPosition(nUnitType, gnUnits == 1 ? 1 : 0);
    // Repeats the types of mnFctGetCurrentUnitPosition to turn its -1 for other types into 0. A
    // type added there must be added here as well, or its position is lost.
    switch (nUnitType) {
        case 2:
        case 3:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 17: return position;
        default: return 0;
    }
}

int16_t mnFctLengthUnitToPairedUnit(int16_t nUnitID) {
    switch (nUnitID) {
        case 6: return 44;
        case 7: return 43;
        case 8: return 47;
        case 9: return 48;
        default: return -1;
    }
}

// Undoes mnFctLengthUnitToPairedUnit, but not the other way round: 7 goes to 43 and back to 7,
// while 41 goes to 7 and then to 43.
int16_t mnFctPairedUnitToLengthUnit(int16_t nUnitID) {
    switch (nUnitID) {
        case 41:
        case 43: return 7;
        case 42:
        case 44: return 6;
        case 45:
        case 47: return 8;
        case 46:
        case 48: return 9;
        default: return -1;
    }
}

// Exactly the four codes that mnFctLengthUnitToPairedUnit can return; 41, 42, 45 and 46 are not
// among them.
bool mbFctIsPairedUnit(int16_t nUnitID) { return nUnitID == 43 || nUnitID == 44 || nUnitID == 47 || nUnitID == 48; }

int16_t mnFctMapUnitCode(int16_t nUnitID) {
    // For example rpm, 11, gives rpm/s, 27. The second range is shifted by one less, so mm/s, 22,
    // gives mm/s², 37; 16 and 17 lie between the ranges and give -1.
    if (nUnitID >= 10 && nUnitID <= 15) return static_cast<int16_t>(nUnitID + 16);
    if (nUnitID >= 18 && nUnitID <= 25) return static_cast<int16_t>(nUnitID + 15);
    return -1;
}
