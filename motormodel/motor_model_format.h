#pragma once
// Number texts of the library's messages (C locale).
#include <charconv>
#include <string>

namespace Dynastrel_V4::detail {

// General number: up to 15 significant digits, no trailing zeros, exponent form ("1E-05") for
// very small or large magnitudes.
inline std::string FormatGeneral(double x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (char& c : s) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return s;
}

// Default number format: two decimals and digit grouping ("1,234.50").
inline std::string FormatDefaultNumber(double x) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    const size_t sign = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t point = s.find('.');
    if (point == std::string::npos) {
        point = s.size();
    }
    for (size_t i = point; i > sign + 3; i -= 3) {
        s.insert(i - 3, 1, ',');
    }
    return s;
}

}  // namespace Dynastrel_V4::detail
