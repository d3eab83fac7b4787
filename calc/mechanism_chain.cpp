/*
 * Edits the list of mechanisms held in an axis record and passes single mechanisms through one
 * clipboard. Calls by axis number look up the axis or the entry first, then read it, write it in
 * place, or hand the record to the add, insert and cut routines. Those three keep the used entries
 * contiguous from index 0 and NumberOfMechanisms in step with them. Copy and cut fill the
 * clipboard and paste reads it, so whatever was stored last is what any axis receives.
 */
#include "calc/mechanism_chain.h"

#include "calc/axis_store.h"
#include "calc/linear_output.h"

MechanismRecord gMechanismBuffer;

namespace {

// The stored count is bounded before it serves as an index limit, so the loops and position checks
// here stay within the chain's capacity.
int16_t chainLength(const AxisRecord& axis) { return mnFctBoundCount(axis.NumberOfMechanisms, kMaxMechanisms); }

// Mechanism k of the axis with that number; nullptr when either is missing.
MechanismRecord* findMechanism(int16_t number, int16_t k) {
    // The pointer leads to the axis's own entry, not to a copy, so a setter writing through it
    // changes the axis at once.
    AxisRecord* axis = mFctFindAxis(number);
    if (!axis || k < 0 || k >= chainLength(*axis)) return nullptr;
    return &axis->Mechanisms[k];
}

std::string trimBlanks(const std::string& text) {
    // Only the space character counts as a blank; tabs stay. For two spaces, "AB" and one space,
    // first is 2 and the last non-blank is 3, so 3 - 2 + 1 = 2 characters are kept. Text of blanks
    // alone becomes empty.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int16_t mnFctGetMechanism(int16_t number, int16_t k, MechanismRecord& record) {
    const MechanismRecord* mechanism = findMechanism(number, k);
    // The caller's record keeps its former content here. A return of 0 can also come from a copied
    // mechanism whose DataNumber is 0.
    if (!mechanism) return 0;
    mSubCopyMechanismRecord(*mechanism, record);
    return record.DataNumber;
}

void mSubAppendMechanism(int16_t number, int16_t mechanismId) {
    if (AxisRecord* axis = mFctFindAxis(number)) mSubAddMechanismToRecord(*axis, mechanismId);
}

void mSubInsertMechanism(int16_t number, int16_t mechanismId, int16_t k) {
    if (AxisRecord* axis = mFctFindAxis(number)) mSubInsertMechanismInRecord(mechanismId, *axis, k);
}

void mSubSetMechanismType(int16_t number, int16_t mechanismId, int16_t k) {
    if (MechanismRecord* mechanism = findMechanism(number, k)) mSubFillMechanismRecord(*mechanism, mechanismId);
}

void mSubSetMechanism(int16_t number, int16_t k, const MechanismRecord& record) {
    if (MechanismRecord* mechanism = findMechanism(number, k)) mSubCopyMechanismRecord(record, *mechanism);
}

void mSubSetMechanismParameterValue(int16_t number, int16_t k, int16_t p, double value) {
    MechanismRecord* mechanism = findMechanism(number, k);
    if (!mechanism || p < 0 || p >= kMaxMechanismParameters) return;
    // Only Data changes; the unit, factor and status of the parameter stay, so the value must
    // already be in the parameter's present unit.
    mechanism->Parameters[p].Data = value;
}

int16_t mnFctGetNumberOfMechanisms(int16_t number) {
    const AxisRecord* axis = mFctFindAxis(number);
    return axis ? chainLength(*axis) : 0;
}

int16_t mnFctGetMechanismID(int16_t number, int16_t k) {
    const MechanismRecord* mechanism = findMechanism(number, k);
    return mechanism ? mechanism->Identifier : -1;
}

int16_t mnFctGetLastMechanismID(int16_t number) {
    // An empty chain gives 0 - 1 = -1 as the position, which the lookup rejects, so the result is
    // -1 without a test of its own.
    return mnFctGetMechanismID(number, static_cast<int16_t>(mnFctGetNumberOfMechanisms(number) - 1));
}

std::string msFctGetMechanismManufacturer(int16_t number, int16_t k) {
    const MechanismRecord* mechanism = findMechanism(number, k);
    return mechanism ? mechanism->Manufacturer : std::string();
}

std::string msFctGetMechanismProductKey(int16_t number, int16_t k) {
    const MechanismRecord* mechanism = findMechanism(number, k);
    return mechanism ? mechanism->ProductKey : std::string();
}

void mSubSetMechanismManufacturer(int16_t number, int16_t k, const std::string& text) {
    if (MechanismRecord* mechanism = findMechanism(number, k)) mechanism->Manufacturer = trimBlanks(text);
}

void mSubSetMechanismProductKey(int16_t number, int16_t k, const std::string& text) {
    if (MechanismRecord* mechanism = findMechanism(number, k)) mechanism->ProductKey = trimBlanks(text);
}

bool mbFctGetAxisLinearConversion(int16_t number, double& value, int16_t& unit, bool inBasicUnits) {
    // The early return below leaves unit as the caller passed it.
    value = -1;
    const AxisRecord* axis = mFctFindAxis(number);
    if (!axis || chainLength(*axis) < 1) return false;
    MechanismRecord last;
    mSubCopyMechanismRecord(axis->Mechanisms[chainLength(*axis) - 1], last);
    // The returned flag can be ignored because a rotary type leaves value at -1, which the test
    // for a value above 0 turns into False as well.
    mbFctGetLinearConversion(last, value, unit, inBasicUnits);
    return value > 0;
}

void mSubCopyMechanismToBuffer(int16_t number, int16_t k) {
    if (const MechanismRecord* mechanism = findMechanism(number, k))
        mSubCopyMechanismRecord(*mechanism, gMechanismBuffer);
}

void mSubCutMechanismToBuffer(int16_t number, int16_t k) {
    if (AxisRecord* axis = mFctFindAxis(number)) mSubCutMechanismFromRecord(*axis, k);
}

void mSubAddMechanismToRecord(AxisRecord& axis, int16_t mechanismId) {
    const int16_t n = chainLength(axis);
    if (n >= kMaxMechanisms) return;
    // The entry is filled before the count is raised, so the chain does not count a slot that
    // still holds old data.
    mSubFillMechanismRecord(axis.Mechanisms[n], mechanismId);
    axis.NumberOfMechanisms = static_cast<int16_t>(n + 1);
}

void mSubInsertMechanismInRecord(int16_t mechanismId, AxisRecord& axis, int16_t k) {
    const int16_t n = chainLength(axis);
    if (k == -1 || k > n - 1) {
        mSubAddMechanismToRecord(axis, mechanismId);
        return;
    }
    // A full chain must be refused before the shift: the add routine would decline to grow it, but
    // the loop would still write to index n, past the last permitted position.
    if (k < 0 || n >= kMaxMechanisms) return;
    // Adds a placeholder of type -1 to raise the count; its content is overwritten by the shift. n
    // keeps the old count and is therefore the index of the new last entry.
    mSubAddMechanismToRecord(axis, -1);
    // Runs from the end so that each entry is copied before it is overwritten. With n = 3 and k =
    // 1, entry 2 goes to 3 and entry 1 to 2, which frees entry 1 for the new mechanism.
    for (int16_t i = n; i > k; --i) mSubCopyMechanismRecord(axis.Mechanisms[i - 1], axis.Mechanisms[i]);
    mSubFillMechanismRecord(axis.Mechanisms[k], mechanismId);
}

void mSubCutMechanismFromRecord(AxisRecord& axis, int16_t k) {
    const int16_t n = chainLength(axis);
    if (k < 0 || k >= n) return;
    // The clipboard copy has to come first, since the shift overwrites entry k. With n = 4 and k =
    // 1, entries 2 and 3 move to 1 and 2, and entry 3 is reset.
    mSubCopyMechanismRecord(axis.Mechanisms[k], gMechanismBuffer);
    for (int16_t i = k; i < n - 1; ++i) mSubCopyMechanismRecord(axis.Mechanisms[i + 1], axis.Mechanisms[i]);
    axis.Mechanisms[n - 1] = MechanismRecord{};  // the former last entry becomes the spare
    axis.NumberOfMechanisms = static_cast<int16_t>(n - 1);
}

bool mbFctHasGearbox(const AxisRecord& axis) {
    for (int16_t i = 0; i < chainLength(axis); ++i)
        if (axis.Mechanisms[i].Identifier == kMechGearbox) return true;
    return false;
}

// Texts and parameters stay in the buffer; only the identifier tells that it is empty.
void mSubInitMechanismBuffer() { gMechanismBuffer.Identifier = -1; }

void mSubClearMechanismBuffer() {
    gMechanismBuffer.Identifier = -1;
    gMechanismBuffer.Manufacturer.clear();
    gMechanismBuffer.ProductKey.clear();
    gMechanismBuffer.DataNumber = 0;
    for (ParameterRecord& parameter : gMechanismBuffer.Parameters) mSubClearParameterRecord(parameter);
}

void mSubSetMechanismBuffer(const MechanismRecord& record) { mSubCopyMechanismRecord(record, gMechanismBuffer); }

int16_t mnFctGetBufferMechanismID() { return gMechanismBuffer.Identifier; }

void mSubGetMechanismBuffer(MechanismRecord& record) { mSubCopyMechanismRecord(gMechanismBuffer, record); }

// The same index belongs to different parameters in different types, so type and index are judged
// together. Types not listed allow no negative value.
bool mbFctIsNegativeValueAllowed(int16_t mechanismId, int16_t p) {
    switch (mechanismId) {
        case kMechConveyor:
        case kMechRackPinion: return p == 8;
        case kMechLeadscrew: return p == 7;
        case kMechWinder1:
        case kMechWinder2: return p == 9;
        default: return false;
    }
}

void mSubResetMechanismChainState() { gMechanismBuffer = MechanismRecord{}; }
