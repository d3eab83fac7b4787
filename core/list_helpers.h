#pragma once
// String lists: entries in elements 0 to size - 2; the last element is a spare slot.
#include <cstdint>
#include <string>
#include <vector>

bool mbFctIsInList(const std::string& item, const std::vector<std::string>& list);
void mSubSortList(std::vector<std::string>& list, int16_t count, bool numeric);
void mSubRemoveFromList(const std::string& item, std::vector<std::string>& list);
int16_t mnFctFindInList(const std::string& item, const std::vector<std::string>& list);
