/*
 * Searches, sorts and removes entries in string lists whose last element is a spare slot. The
 * searches and the removal leave that slot out, whereas the sort goes by the count it is given.
 */
#include "core/list_helpers.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/number_helpers.h"

namespace {

// Entries are the elements before the spare slot at the end.
size_t entryCount(const std::vector<std::string>& list) { return list.empty() ? 0 : list.size() - 1; }

std::string upperCase(const std::string& text) {
    std::string result = text;
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

// Compares exactly, case included, whereas mnFctFindInList ignores case.
bool mbFctIsInList(const std::string& item, const std::vector<std::string>& list) {
    const auto last = list.begin() + static_cast<std::ptrdiff_t>(entryCount(list));
    return std::find(list.begin(), last, item) != last;
}

void mSubSortList(std::vector<std::string>& list, int16_t count, bool numeric) {
    // A count beyond the array is cut to the array; a text that is no number sorts as 0.
    const size_t n = std::min(list.size(), static_cast<size_t>(std::max<int16_t>(count, 0)));
    if (n <= 1) return;
    auto less = [numeric](const std::string& a, const std::string& b) {
        return numeric ? mdFctVal(a) < mdFctVal(b) : a < b;
    };
    // Passes repeat until one makes no exchange: 3, 1, 2 becomes 1, 2, 3 in the first pass and the
    // second confirms it. The comparison must stay strict, since exchanging equal entries would
    // never end.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (size_t i = 0; i + 1 < n; ++i) {
            if (less(list[i + 1], list[i])) {
                std::swap(list[i], list[i + 1]);
                exchanged = true;
            }
        }
    }
}

void mSubRemoveFromList(const std::string& item, std::vector<std::string>& list) {
    const size_t n = entryCount(list);
    const auto last = list.begin() + static_cast<std::ptrdiff_t>(n);
    const auto found = std::find(list.begin(), last, item);
    if (found == last) return;
    // Only the first match goes, and the vector keeps its size: removing b from a, b, c plus spare
    // leaves a, c, blank plus spare.
    std::move(found + 1, last, found);
    list[n - 1].clear();
}

int16_t mnFctFindInList(const std::string& item, const std::vector<std::string>& list) {
    const std::string wanted = upperCase(item);
    // The limit keeps the zero-based index within int16_t.
    const size_t n = std::min<size_t>(entryCount(list), std::numeric_limits<int16_t>::max());
    for (size_t i = 0; i < n; ++i)
        if (upperCase(list[i]) == wanted) return static_cast<int16_t>(i);
    return -1;
}
