/*
 * Plain functions, free of widgets, that split a column format string, judge a typed key and pick
 * the row after Enter. The key filter settles the special keys first and leaves the rest to
 * mbFctIsNumericKey.
 */
#include "platform/qt/grid_rules.h"

#include "core/number_helpers.h"

namespace platform::qt {

std::vector<GridColumnFormat> mFctParseGridFormat(const std::string& format) {
    std::vector<GridColumnFormat> columns;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = format.find('|', start);
        // An empty part still makes a column: "<Name|^Unit|" gives Name left, Unit centred and a
        // third with an empty header.
        std::string part = format.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        GridColumnFormat column;
        if (!part.empty() && (part[0] == '^' || part[0] == '<' || part[0] == '>')) {
            column.align = part[0] == '^' ? GridAlign::Centre : part[0] == '>' ? GridAlign::Right : GridAlign::Left;
            part.erase(0, 1);
        }
        column.header = part;
        columns.push_back(column);
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return columns;
}

KeyVerdict mFctFilterNumericKey(const std::string& text, const std::string& key, bool firstKey, MinusRule minus,
                                const std::string& separator) {
    if (key == "\b") return KeyVerdict::Accept;
    const bool isMinus = key == "-";
    const bool minusHere = isMinus && (minus == MinusRule::WhenEmpty || (minus == MinusRule::FirstKeyOnly && firstKey));
    // A first separator or permitted minus replaces the old text without the numeric test below.
    if (firstKey && (key == separator || minusHere)) return KeyVerdict::Replace;
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    if (!digit && key != separator && !(isMinus && minus == MinusRule::WhenEmpty)) return KeyVerdict::Refuse;
    // The first key empties the text, so a minus is tested against the emptied text.
    std::string current = firstKey ? std::string() : text;
    std::string k = key;
    if (!mbFctIsNumericKey(current, k)) return KeyVerdict::Refuse;
    return firstKey ? KeyVerdict::Replace : KeyVerdict::Accept;
}

// With 5 as the last row in use, row 4 leads to 5 and row 5 wraps to 1.
int mnFctRowAfterEnter(int row, int lastRowInUse) { return row >= lastRowInUse ? 1 : row + 1; }

}  // namespace platform::qt
