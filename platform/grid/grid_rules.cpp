/*
 * Stateless rules for a grid: reading a header format into columns, judging one key of a numeric
 * edit, sharing out column widths and choosing the row after Enter. The key filter only returns a
 * verdict. The caller keeps the cell text and the first-key flag and carries the verdict out.
 */
#include "platform/grid/grid_rules.h"

#include <algorithm>
#include <cmath>

namespace platform::grid {

std::vector<GridColumnFormat> mFctParseGridFormat(const std::string& format) {
    std::vector<GridColumnFormat> columns;
    std::size_t start = 0;
    while (true) {
        // The last pass finds no bar and takes the rest, so an empty format still gives one column
        // with an empty header, and "A|" gives two columns.
        const std::size_t bar = format.find('|', start);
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
    // Tested before the first-key rules, so Backspace edits the old text instead of replacing it.
    if (key == "\b") return KeyVerdict::Accept;
    const bool isMinus = key == "-";
    const bool minusHere = isMinus && (minus == MinusRule::WhenEmpty || (minus == MinusRule::FirstKeyOnly && firstKey));
    if (firstKey && (key == separator || minusHere)) return KeyVerdict::Replace;
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    // Under FirstKeyOnly a minus can pass only through the test above, so a later one ends here;
    // under WhenEmpty it goes on to the test of the text.
    if (!digit && key != separator && !(isMinus && minus == MinusRule::WhenEmpty)) return KeyVerdict::Refuse;
    // The first key empties the text, so a minus is tested against the emptied text.
    const std::string current = firstKey ? std::string() : text;
    const bool taken = isMinus                                  ? current.empty()
                       : !separator.empty() && key == separator ? current.find(separator) == std::string::npos
                                                                : digit;
    if (!taken) return KeyVerdict::Refuse;
    return firstKey ? KeyVerdict::Replace : KeyVerdict::Accept;
}

int mnFctRowAfterEnter(int row, int lastRowInUse) { return row >= lastRowInUse ? 1 : row + 1; }

std::vector<int> mFctFitColumnWidths(const std::vector<double>& shares, const std::vector<int>& needed, int available) {
    double total = 0;
    for (double s : shares) total += s > 0 ? s : 0;
    std::vector<int> widths(shares.size(), 0);
    // The small addend keeps a share that comes out just under a whole pixel from losing that
    // pixel to floor.
    for (std::size_t c = 0; c < shares.size(); ++c)
        widths[c] = total > 0 && shares[c] > 0 ? static_cast<int>(std::floor(available * shares[c] / total + 1e-9)) : 0;
    const auto need = [&needed](std::size_t c) { return c < needed.size() ? std::max(needed[c], 0) : 0; };
    int deficit = 0, room = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (need(c) > widths[c])
            deficit += need(c) - widths[c];
        else
            room += widths[c] - need(c);
    }
    if (deficit == 0) return widths;
    // Shares 1, 1, 1 of 90 with needs 40, 13, 17 start at 30 each: deficit 10, room 17 + 13 = 30.
    // The second column gives 10 * 17 / 30 = 5, the third 4, and the remainder of 1 also comes
    // from the third, which leaves 40, 25, 25.
    const int taken = std::min(deficit, room);
    int given = 0;
    std::size_t last = widths.size();
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (need(c) > widths[c]) {
            widths[c] = need(c);
        } else if (room > 0 && widths[c] > need(c)) {
            const int share = static_cast<int>(static_cast<long long>(taken) * (widths[c] - need(c)) / room);
            widths[c] -= share;
            given += share;
            last = c;
        }
    }
    // The rounding's remainder from the last column that gave.
    if (last < widths.size()) widths[last] = std::max(need(last), widths[last] - (taken - given));
    return widths;
}

}  // namespace platform::grid
