#pragma once
// Helpers shared by the gear reducer and linear actuator pickers: reading catalog texts as
// numbers, the failure a picker reports, and the bubble sort of filter values.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A failure of a picker's catalog read, shown as "<number> - <description>".
struct PickerFailure {
    int32_t number = 0;
    std::string description;
};
std::string msFctPickerFailureText(const PickerFailure& failure);

// The failure number of a catalog part refused for one of its values.
inline constexpr int32_t kErrCatalogValueRefused = 380;
// A catalog value a part's element can take: a finite number above 0 (at least 0 when
// zeroAllowed), at most maximum. Otherwise false, with a failure naming the part and the field.
bool mbFctCheckCatalogValue(const std::string& part, const std::string& field, double value, bool zeroAllowed,
                            PickerFailure& failure, double maximum = HUGE_VAL);

// A catalog text read as a number in C-locale notation; 0 when it is not a number.
double mdFctCatalogNumber(const std::string& text);
// A typed text read as a number with the user's decimal separator; nullopt when it is none.
std::optional<double> mFctParseTypedNumber(const std::string& text);

// Sorts list[0 .. count-1] ascending by neighbour passes until a pass swaps nothing: as numbers
// (each text read with mdFctCatalogNumber) or as text by character codes. count <= 0 (or
// beyond the list) means the whole list.
void mSubSortFilterValues(std::vector<std::string>& list, int32_t count, bool numeric);

// The distinct texts in order of first appearance (exact, case-sensitive comparison).
void mSubAddDistinct(std::vector<std::string>& values, const std::string& text);
