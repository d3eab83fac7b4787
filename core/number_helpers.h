#pragma once
// Number, text and path helpers used by every window, the settings file and the report.
#include <cstdint>
#include <string>

std::string msFctFormatNumber(double value);
double mdFctVal(const std::string& text);
bool mbFctIsNumericKey(const std::string& currentText, const std::string& key);
int32_t mnFctGetCellColor(int16_t code);
// The path shortened to at most maxLength characters (at least 20: a shorter maxLength is
// raised to 20 in the caller's variable).
std::string msFctShortenPath(std::string& path, int16_t& maxLength);
std::string msFctShortenPath(const std::string& path, const int16_t& maxLength);
std::string msFctGetPath(const std::string& path);
std::string msFctGetFileName(const std::string& path);
std::string msFctFixAmpersands(const std::string& text);
int16_t mnFctIntDivide(int32_t dividend, int16_t divisor);
double mdFctSnapToWholeNumber(double value);
int16_t mnFctWrapIndex(int32_t index, int16_t count);
