/*
 * Reads catalog and typed texts as numbers, checks catalog values and prepares the lists of the
 * filter boxes. Both number readers end in parseWhole, which takes the whole text or nothing; the
 * catalog reader turns a refusal into 0, while the typed reader passes it on and deals with the
 * user's decimal separator first. The numeric sort compares through the catalog reader, so a text
 * that is no number sorts as 0.
 */
#include "design/pickers/picker_support.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <cctype>
#include <string_view>

#include "core/number_helpers.h"
#include "core/startup.h"
#include "core/text_ids.h"
#include "core/texts.h"

std::string msFctPickerFailureText(const PickerFailure& failure) {
    return std::to_string(failure.number) + " - " + failure.description;
}

bool mbFctCheckCatalogValue(const std::string& part, const std::string& field, double value, bool zeroAllowed,
                            PickerFailure& failure, double maximum) {
    // isfinite keeps infinity out even when maximum is HUGE_VAL. An accepted value leaves failure
    // untouched.
    if (std::isfinite(value) && (value > 0 || (zeroAllowed && value == 0)) && value <= maximum) return true;
    const std::string shown = std::isnan(value)   ? "NaN"
                              : std::isinf(value) ? (value > 0 ? "inf" : "-inf")
                                                  : msFctFormatNumber(value);
    failure = {kErrCatalogValueRefused,
               msFctGetResText(kTextCatalogValueRefused) + " " + part + ": " + field + " = " + shown};
    return false;
}

namespace {

std::optional<double> parseWhole(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off beforehand.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t.back())) || t.back() == '.')) return std::nullopt;
    // Looking at the first character after a minus sign keeps out words that from_chars would read
    // as numbers, such as "inf" and "nan".
    const char first = t.front() == '-' && t.size() > 1 ? t[1] : t.front();
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.')) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Parsing must reach the end of the text: "1 2" stops at the blank and is refused.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

double mdFctCatalogNumber(const std::string& text) { return parseWhole(text).value_or(0); }

std::optional<double> mFctParseTypedNumber(const std::string& text) {
    std::string t = text;
    if (!gsDecimalSeparator.empty() && gsDecimalSeparator != ".") {
        // With a comma as separator "1,5" is read as 1.5, but "1.5" is refused. Only the first
        // comma is replaced, so "1,5,2" fails in parseWhole.
        if (t.find('.') != std::string::npos) return std::nullopt;
        if (const auto pos = t.find(gsDecimalSeparator); pos != std::string::npos)
            t = t.substr(0, pos) + '.' + t.substr(pos + gsDecimalSeparator.size());
    }
    return parseWhole(t);
}

void mSubSortFilterValues(std::vector<std::string>& list, int32_t count, bool numeric) {
    const std::size_t n =
        count <= 0 || static_cast<std::size_t>(count) > list.size() ? list.size() : static_cast<std::size_t>(count);
    // The comparison has to be strict: if equal entries counted as out of order, they would be
    // swapped in each pass and the loop would never end.
    auto after = [numeric](const std::string& a, const std::string& b) {
        return numeric ? mdFctCatalogNumber(a) > mdFctCatalogNumber(b) : a > b;
    };
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 1; i < n; ++i) {
            if (after(list[i - 1], list[i])) {
                std::swap(list[i - 1], list[i]);
                swapped = true;
            }
        }
    }
}

void mSubAddDistinct(std::vector<std::string>& values, const std::string& text) {
    if (std::find(values.begin(), values.end(), text) == values.end()) values.push_back(text);
}
