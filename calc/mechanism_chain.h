#pragma once
// The mechanism chain of an axis (entry 0 next to the motor, at most seven mechanisms) and the
// mechanism clipboard shared by all axes.
//
// Operations by axis number do nothing, or return their empty value (0, -1, "" or False), for
// an axis not found or a position outside the chain. A full chain refuses further mechanisms.
#include <cstdint>
#include <string>

#include "calc/axis_records.h"

// The clipboard; Identifier -1 means empty. Paste does not empty it.
extern MechanismRecord gMechanismBuffer;

// Copies mechanism k into record and returns its DataNumber; 0 when nothing is copied.
int16_t mnFctGetMechanism(int16_t number, int16_t k, MechanismRecord& record);
void mSubAppendMechanism(int16_t number, int16_t mechanismId);
// Inserts at k; appends when k is -1 or beyond the last mechanism.
void mSubInsertMechanism(int16_t number, int16_t mechanismId, int16_t k);
// Turns mechanism k into a default mechanism of the type, in place.
void mSubSetMechanismType(int16_t number, int16_t mechanismId, int16_t k);
void mSubSetMechanism(int16_t number, int16_t k, const MechanismRecord& record);
// Data of parameter p (0 to 13) of mechanism k, whether or not p is below DataNumber.
void mSubSetMechanismParameterValue(int16_t number, int16_t k, int16_t p, double value);
int16_t mnFctGetNumberOfMechanisms(int16_t number);
int16_t mnFctGetMechanismID(int16_t number, int16_t k);
int16_t mnFctGetLastMechanismID(int16_t number);
std::string msFctGetMechanismManufacturer(int16_t number, int16_t k);
std::string msFctGetMechanismProductKey(int16_t number, int16_t k);
// Store the text without leading and trailing blanks.
void mSubSetMechanismManufacturer(int16_t number, int16_t k, const std::string& text);
void mSubSetMechanismProductKey(int16_t number, int16_t k, const std::string& text);
// Rotary-to-linear conversion of the last mechanism: value -1 and False unless the axis has a
// mechanism whose conversion value comes out above 0 (inBasicUnits: in the basic pitch unit).
bool mbFctGetAxisLinearConversion(int16_t number, double& value, int16_t& unit, bool inBasicUnits);
void mSubCopyMechanismToBuffer(int16_t number, int16_t k);  // Copy tool
void mSubCutMechanismToBuffer(int16_t number, int16_t k);   // Cut tool

// Operations on a record.
void mSubAddMechanismToRecord(AxisRecord& axis, int16_t mechanismId);
void mSubInsertMechanismInRecord(int16_t mechanismId, AxisRecord& axis, int16_t k);
// Copies mechanism k into the clipboard and removes it from the chain.
void mSubCutMechanismFromRecord(AxisRecord& axis, int16_t k);
bool mbFctHasGearbox(const AxisRecord& axis);  // a mechanism of type 4 is in the chain

// Clipboard.
void mSubInitMechanismBuffer();   // marks it empty
void mSubClearMechanismBuffer();  // empty, no texts, every parameter record cleared
void mSubSetMechanismBuffer(const MechanismRecord& record);
int16_t mnFctGetBufferMechanismID();
void mSubGetMechanismBuffer(MechanismRecord& record);  // Paste

// Whether parameter p of a mechanism type may hold a negative value.
bool mbFctIsNegativeValueAllowed(int16_t mechanismId, int16_t p);

// Clipboard back to a fresh empty record (for tests).
void mSubResetMechanismChainState();
