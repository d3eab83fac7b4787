#pragma once
// User-interface texts by id, with the language offset.
#include <cstddef>
#include <cstdint>
#include <string>

struct TextTableEntry {
    int id;
    const char* text;
};

// The program's string table, sorted by id (generated at build time).
extern const TextTableEntry kTextTable[];
extern const std::size_t kTextTableSize;

// Text of `nTextID` in the language of gnLanguage; id 26 gets the program's version appended.
// A text missing in the chosen language falls back to the English text of the same id;
// "???" when the id has no text at all.
std::string msFctGetResText(int16_t nTextID);

// The program's version as "major.minor.revision".
std::string msFctGetProgramVersion();
