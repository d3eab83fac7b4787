/*
 * Reads an ini file into a list of lines, looks up and changes keys in that list, and writes it
 * back whole. Each line keeps its raw text beside what parseLine found in it, so lines that
 * setValue does not touch go back as they came, apart from their line ends. value and setValue
 * search through the same findSection and findKey and so agree on which line a key means. load
 * records a failed read, and save relies on that to spare the file.
 */
#include "platform/ini/profile_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace platform::ini {

namespace {

std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    const auto b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// Only A to Z are folded, so the result does not depend on the locale, and bytes above 127 must
// match exactly.
bool sameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

ProfileFile::Line ProfileFile::parseLine(const std::string& raw) {
    Line line;
    line.raw = raw;
    const std::string t = trim(raw);
    line.isBlank = t.empty();
    if (!t.empty() && t.front() == '[') {
        const auto close = t.find(']');
        line.isSection = true;
        // A header without its closing bracket still opens a section, named by the rest of the
        // line. Text after the bracket is left out of the name but stays in raw.
        line.section = trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return line;
    }
    // Tested before the search for "=", so a commented-out setting is not taken for a key.
    if (!t.empty() && t.front() == ';') return line;
    const auto eq = t.find('=');
    if (eq != std::string::npos) {
        line.isKey = true;
        line.key = trim(t.substr(0, eq));
    }
    return line;
}

ProfileFile ProfileFile::load(const std::string& path) {
    ProfileFile f;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return f;  // missing
    f.exists_ = true;
    // Only a regular file is read; the test comes before the open (a FIFO would block it), and
    // the open does not wait, so that a path swapped for one in between is refused too.
    if (!S_ISREG(st.st_mode)) {
        f.readFailed_ = true;
        return f;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0) ::close(fd);
        f.readFailed_ = true;
        return f;
    }
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            f.readFailed_ = true;
            return f;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    // A line ends at CR LF, LF or a CR alone: a CR inside what looks like one line would let a
    // key written in place take the text after it with it.
    size_t pos = 0;
    while (pos < content.size()) {
        auto end = content.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = content.size();
        f.lines_.push_back(parseLine(content.substr(pos, end - pos)));
        // When no line end is left, compare sees an empty text and the step of 1 moves past the
        // end, which stops the loop. A line end that closes the file adds no empty line.
        pos = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return f;
}

int ProfileFile::findSection(const std::string& section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isSection && sameName(lines_[i].section, section)) return static_cast<int>(i);
    return -1;
}

int ProfileFile::findKey(int sectionLine, const std::string& key) const {
    for (size_t i = static_cast<size_t>(sectionLine) + 1; i < lines_.size() && !lines_[i].isSection; ++i)
        if (lines_[i].isKey && sameName(lines_[i].key, key)) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> ProfileFile::value(const std::string& section, const std::string& key) const {
    const int s = findSection(section);
    if (s < 0) return std::nullopt;
    const int k = findKey(s, key);
    if (k < 0) return std::nullopt;
    const std::string& raw = lines_[static_cast<size_t>(k)].raw;
    // Only the first "=" splits the line, so "a = b=c" gives "b=c". Blanks are trimmed before the
    // quotes come off, which keeps blanks inside the quotes.
    std::string v = trim(raw.substr(raw.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

void ProfileFile::setValue(const std::string& section, const std::string& key, const std::string& value) {
    Line line;
    line.raw = key + "=" + value;
    line.isKey = true;
    line.key = key;
    int s = findSection(section);
    if (s < 0) {
        Line header;
        header.raw = "[" + section + "]";
        header.isSection = true;
        header.section = section;
        lines_.push_back(header);
        lines_.push_back(line);
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        // Keep the key's spelling as the file has it.
        line.key = lines_[static_cast<size_t>(k)].key;
        line.raw = line.key + "=" + value;
        lines_[static_cast<size_t>(k)] = line;
        return;
    }
    // Append after the last key line of the section (blank lines after it stay after it).
    size_t at = static_cast<size_t>(s) + 1;
    // Comment lines move the place too. With the header at 0, a key at 1, a blank at 2 and the
    // next header at 3, the place ends at 2 and the new line goes before the blank.
    for (size_t i = at; i < lines_.size() && !lines_[i].isSection; ++i)
        if (!lines_[i].isBlank) at = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
}

std::string ProfileFile::text() const {
    size_t size = 0;
    for (const auto& l : lines_) size += l.raw.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& l : lines_) out.append(l.raw).append("\r\n");
    return out;
}

bool ProfileFile::save(const std::string& path) const {
    struct stat st {};
    const bool present = ::stat(path.c_str(), &st) == 0;
    if (present) {
        // A rename needs write access to the folder, not to the file it replaces, so without the
        // access test a write-protected file would be replaced.
        if (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0) return false;
        // A file that could not be read when loaded must not be replaced by what we hold.
        if (readFailed_) return false;
    }
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text();
        // Flushing here brings a failed write, such as a full disk, to light while the old file is
        // still in place.
        out.flush();
        if (!out) {
            out.close();
            std::remove(tmp.c_str());
            return false;
        }
    }
    // The rename puts a new file at the path, so the old file's permission bits are copied to it
    // first.
    if (present) ::chmod(tmp.c_str(), st.st_mode & 07777);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::string GetProfileString(const ProfileFile& f, const std::string& section, const std::string& key,
                             const std::string& def, size_t bufferSize) {
    // Only a missing key gives def; a key with an empty value gives an empty text. The default is
    // cut like a value, and a bufferSize of 0 turns the cut off.
    std::string v = f.value(section, key).value_or(def);
    if (bufferSize > 0 && v.size() > bufferSize - 1) v.resize(bufferSize - 1);
    return v;
}

long long GetProfileInt(const ProfileFile& f, const std::string& section, const std::string& key, long long def) {
    const auto v = f.value(section, key);
    if (!v) return def;
    const std::string& s = *v;
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Once n reaches 10^12 further digits are skipped, which keeps it below 10^13 and clear of
        // overflow, yet still far too large to pass for a 32-bit number.
        if (n < 1000000000000LL) n = n * 10 + (s[i] - '0');
    }
    return negative ? -n : n;
}

}  // namespace platform::ini
