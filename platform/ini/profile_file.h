#pragma once
// Windows profile-file ("ini") semantics: sections and keys matched without regard to case,
// a written key replaced in place or appended to its section, a new section appended at the end,
// every other line of the file kept as it was. Lines end at CR LF, LF or a CR alone.
#include <optional>
#include <string>
#include <vector>

namespace platform::ini {

class ProfileFile {
public:
    // Reads the file at `path`. A missing file gives an empty profile (exists() false);
    // a file that exists but cannot be read, or is no regular file (a folder, a FIFO, a
    // device), gives an empty profile with readFailed() true without waiting on it.
    static ProfileFile load(const std::string& path);

    bool exists() const { return exists_; }
    bool readFailed() const { return readFailed_; }

    // The value of a key as the profile calls see it: blanks around it removed and one pair of
    // matching quotes taken off. Empty optional when the section or key is missing.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;

    // Replaces the first occurrence of the key in place or appends it to its section.
    void setValue(const std::string& section, const std::string& key, const std::string& value);

    // Writes the whole file (CR LF line ends) through a temporary file and a rename, so that a
    // failed write leaves the old file intact. Refuses to overwrite a file that could not be read
    // or is not writable. Returns false on any failure.
    bool save(const std::string& path) const;

    std::string text() const;

private:
    struct Line {
        std::string raw;      // the line as read or built
        std::string section;  // for a section header: its name
        std::string key;      // for a key line: its name
        bool isSection = false;
        bool isKey = false;
        bool isBlank = false;  // nothing but blanks
    };
    static Line parseLine(const std::string& raw);
    int findSection(const std::string& section) const;
    int findKey(int sectionLine, const std::string& key) const;

    std::vector<Line> lines_;
    bool exists_ = false;
    bool readFailed_ = false;
};

// Profile-call equivalents on a loaded profile.
// Text value cut to bufferSize - 1 characters; `def` when the key is missing.
std::string GetProfileString(const ProfileFile& f, const std::string& section, const std::string& key,
                             const std::string& def, size_t bufferSize = 1024);

// Integer as the profile call reads it: a leading decimal integer with an optional minus sign,
// 0 for a text that does not start with digits, `def` when the key is missing. The result is not
// range-limited (callers check their own range).
long long GetProfileInt(const ProfileFile& f, const std::string& section, const std::string& key, long long def);

}  // namespace platform::ini
