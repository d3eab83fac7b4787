#include "core/number_helpers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/startup.h"

namespace {

int16_t clampToInt16(int64_t value) {
    if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(value);
}

// Decimals shown for a value of this magnitude; -1 when it is shown as "0".
int decimalsFor(double magnitude) {
    if (magnitude < 1e-8) return -1;
    if (magnitude < 1) return 9;
    if (magnitude < 10) return 4;
    if (magnitude < 100) return 3;
    if (magnitude < 10000) return 2;
    if (magnitude < 100000) return 1;
    return 0;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace {

// The value with that many decimals, no trailing zeros, the locale's separator.
std::string fixedText(double value, int decimals) {
    char buffer[400];  // room for the largest double in fixed notation
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);

    // No trailing zeros and no decimal point left without decimals.
    if (const auto point = text.find('.'); point != std::string::npos) {
        const auto last = text.find_last_not_of('0');
        text.erase(last == point ? point : last + 1);
    }

    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, gsDecimalSeparator);
    return text;
}

}  // namespace

std::string msFctFormatNumber(double value) {
    // Not a number and infinities show as "0", as every other failed conversion does.
    if (value == 0 || !std::isfinite(value)) return "0";
    const int decimals = decimalsFor(std::fabs(value));
    if (decimals < 0) return "0";
    return fixedText(value, decimals);
}

double mdFctVal(const std::string& text) {
    std::string t = text;
    if (!gsDecimalSeparator.empty()) {
        if (const auto pos = text.find(gsDecimalSeparator); pos != std::string::npos)
            t = text.substr(0, pos) + '.' + text.substr(pos + gsDecimalSeparator.size());
    }

    size_t first = 0;
    size_t last = t.size();
    while (first < last && isBlank(t[first])) ++first;
    while (last > first && isBlank(t[last - 1])) --last;
    const char* begin = t.data() + first;
    const char* end = t.data() + last;

    // from_chars takes "-" but not "+"; "+-1" stays refused.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') return 0;
    }
    // Refuse "inf" and "nan", which from_chars would read.
    const char* mantissa = (begin != end && *begin == '-') ? begin + 1 : begin;
    if (mantissa == end || !(isDigit(*mantissa) || *mantissa == '.')) return 0;

    double result = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, result, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(result)) return 0;
    return result;
}

bool mbFctIsNumericKey(const std::string& currentText, const std::string& key) {
    if (key == "-") return currentText.empty();
    if (!gsDecimalSeparator.empty() && key == gsDecimalSeparator)
        return currentText.find(gsDecimalSeparator) == std::string::npos;
    return key.size() == 1 && isDigit(key[0]);
}

int32_t mnFctGetCellColor(int16_t code) {
    auto rgb = [](int32_t red, int32_t green, int32_t blue) { return red + 256 * green + 65536 * blue; };
    switch (code) {
        case 0: return rgb(1, 0, 0);
        case 1: return rgb(0, 120, 60);
        case 2: return rgb(0, 60, 120);
        case 3: return rgb(160, 0, 160);
        default: return 0;
    }
}

std::string msFctShortenPath(const std::string& path, const int16_t& maxLength) {
    std::string p = path;
    int16_t length = maxLength;
    return msFctShortenPath(p, length);
}

std::string msFctShortenPath(std::string& path, int16_t& maxLength) {
    if (maxLength < 20) maxLength = 20;
    const size_t maxLen = static_cast<size_t>(maxLength);
    const std::string& p = path;
    if (p.size() <= maxLen) return p;

    // Without any folder, or with a first folder too long to keep: the start of the path and "...".
    auto cutEnd = [&] { return p.substr(0, maxLen - 3) + "..."; };

    const size_t p1 = p.find('/');
    if (p1 == std::string::npos) return cutEnd();
    const size_t p2 = p.find('/', p1 + 1);

    std::string head;
    std::string name;
    if (p2 != std::string::npos) {
        name = p.substr(p.rfind('/') + 1);
        head = p.substr(0, p2);
    } else {
        head = p.substr(0, p1);
        name = p.substr(p1 + 1);
    }

    // Take in further folders while the result still fits.
    for (size_t q = p.find('/', head.size() + 1); q != std::string::npos && name.size() + q + 5 <= maxLen;
         q = p.find('/', head.size() + 1))
        head = p.substr(0, q);

    if (head.size() + name.size() + 5 > maxLen) {
        head = p.substr(0, p1);
        if (head.size() + name.size() + 5 > maxLen) {
            if (head.size() + 8 > maxLen) return cutEnd();
            name = name.substr(0, maxLen - head.size() - 8) + "...";
        }
    }
    return head + "/.../" + name;
}

std::string msFctGetPath(const std::string& path) {
    const size_t pos = path.find_last_of("\\/");
    return pos == std::string::npos ? path : path.substr(0, pos + 1);
}

std::string msFctGetFileName(const std::string& path) {
    const size_t pos = path.find_last_of("\\/");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string msFctFixAmpersands(const std::string& text) {
    // Collapsing "&&" until none is left turns every run of "&" into one.
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (c != '&' || result.empty() || result.back() != '&') result += c;
    return result;
}

int16_t mnFctIntDivide(int32_t dividend, int16_t divisor) {
    if (divisor <= 0) return 0;  // no caller divides by 0 or a negative number
    if (dividend < divisor) return 0;
    return clampToInt16(dividend / divisor);
}

double mdFctSnapToWholeNumber(double value) {
    constexpr double kTolerance = 2.5e-05;
    const double whole = std::trunc(value);
    if (value < 1 || value == whole) return value;
    if (value - whole < kTolerance) return whole;
    if ((whole + 1) - value < kTolerance) return whole + 1;
    return value;
}

int16_t mnFctWrapIndex(int32_t index, int16_t count) {
    if (index == 0) return 0;
    if (index < 0) return clampToInt16(static_cast<int64_t>(count) + index);
    if (count <= 0) return 0;  // nothing to wrap into
    return clampToInt16(index % count);
}
