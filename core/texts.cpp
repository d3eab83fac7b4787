/*
 * Looks up interface texts by binary search in the sorted string table, shifting the id by the
 * language and falling back to the unshifted id.
 */
#include "core/texts.h"

#include <algorithm>

#include "core/settings.h"
#include "corvane_version.h"

namespace {

// Needs the table in ascending id order; a gap gives nullptr.
const char* findText(int id) {
    const TextTableEntry* end = kTextTable + kTextTableSize;
    const TextTableEntry* it =
        std::lower_bound(kTextTable, end, id, [](const TextTableEntry& e, int v) { return e.id < v; });
    return (it != end && it->id == id) ? it->text : nullptr;
}

}  // namespace

std::string msFctGetProgramVersion() {
    return std::to_string(CORVANE_VERSION_MAJOR) + "." + std::to_string(CORVANE_VERSION_MINOR) + "." +
           std::to_string(CORVANE_VERSION_PATCH);
}

std::string msFctGetResText(int16_t nTextID) {
    int offset = gnLanguage == 4000 ? 0 : gnLanguage;
    const int id = nTextID + offset;
    const char* text = nullptr;
    // The sum is an int, so 30000 + 4000 does not wrap; being above 32767, it goes straight to the
    // fallback.
    if (id >= INT16_MIN && id <= INT16_MAX) text = findText(id);
    if (text == nullptr && offset != 0) text = findText(nTextID);  // English fallback
    if (text == nullptr) return "???";
    std::string result = text;
    if (nTextID == 26) result += " " + msFctGetProgramVersion();
    return result;
}
