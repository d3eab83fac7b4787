// Turns the table of texts by id (data/texts/texts.tsv) into the program's string table, and
// the names of the ids the code uses (data/texts/text_names.tsv) into named constants.
// Table lines: id<TAB>text; "#" starts a comment line; in the text, \r \n \t and \\ are escapes.
// Name lines: name<TAB>id; the name is a C++ identifier beginning with kText, each name and each
// id once, and the id must be in the table.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

bool unescape(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default: return false;
        }
    }
    return true;
}

std::string cLiteral(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

bool isName(const std::string& name) {
    if (name.rfind("kText", 0) != 0 || name.size() == 5) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Writes the file only when its content changes, so that an unchanged table rebuilds nothing.
bool writeIfChanged(const char* path, const std::string& content) {
    std::ifstream old(path, std::ios::binary);
    std::stringstream oldContent;
    oldContent << old.rdbuf();
    if (old && oldContent.str() == content) return true;
    std::ofstream dst(path, std::ios::binary | std::ios::trunc);
    dst << content;
    return static_cast<bool>(dst);
}

// Calls f(line, line number) for every line of the file that is neither empty nor a comment,
// without its CR; false when the file cannot be opened or f returns false.
template <class F>
bool forEachLine(const char* path, F f) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot open\n";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!f(line, lineNo)) return false;
    }
    return true;
}

// A whole text read as a 16-bit id.
bool parseId(const std::string& text, int& id) {
    try {
        size_t used = 0;
        id = std::stoi(text, &used);
        return used == text.size() && id >= -32768 && id <= 32767;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the names of text ids into names (id by name); false after reporting a bad line.
bool readNames(const char* path, const std::map<int, std::string>& texts, std::map<std::string, int>& names) {
    std::map<int, std::string> byId;
    return forEachLine(path, [&](const std::string& line, int lineNo) {
        const auto tab = line.find('\t');
        const std::string name = line.substr(0, tab);
        int id = 0;
        if (tab == std::string::npos || !parseId(line.substr(tab + 1), id)) {
            std::cerr << path << ":" << lineNo << ": bad id\n";
            return false;
        }
        if (!isName(name)) {
            std::cerr << path << ":" << lineNo << ": bad name " << name << "\n";
            return false;
        }
        if (texts.find(id) == texts.end()) {
            std::cerr << path << ":" << lineNo << ": id " << id << " is not in the table\n";
            return false;
        }
        if (!names.emplace(name, id).second) {
            std::cerr << path << ":" << lineNo << ": name " << name << " given twice\n";
            return false;
        }
        if (!byId.emplace(id, name).second) {
            std::cerr << path << ":" << lineNo << ": id " << id << " already named " << byId[id] << "\n";
            return false;
        }
        return true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: gentexts texts.tsv text_names.tsv texts_table.cpp text_ids.h\n";
        return 2;
    }
    std::map<int, std::string> texts;
    const bool read = forEachLine(argv[1], [&](const std::string& line, int lineNo) {
        const auto tab = line.find('\t');
        std::string text;
        int id = 0;
        if (tab == std::string::npos || !parseId(line.substr(0, tab), id)) {
            std::cerr << argv[1] << ":" << lineNo << ": bad id\n";
            return false;
        }
        if (!unescape(line.substr(tab + 1), text)) {
            std::cerr << argv[1] << ":" << lineNo << ": bad line\n";
            return false;
        }
        if (!texts.emplace(id, text).second) {
            std::cerr << argv[1] << ":" << lineNo << ": id " << id << " given twice\n";
            return false;
        }
        return true;
    });
    if (!read) return 1;
    std::ostringstream out;
    out << "// Generated from data/texts/texts.tsv; do not edit.\n"
           "#include \"core/texts.h\"\n\n"
           "const TextTableEntry kTextTable[] = {\n";
    for (const auto& [id, text] : texts) out << "    {" << id << ", " << cLiteral(text) << "},\n";
    if (texts.empty()) out << "    {0, nullptr},\n";
    out << "};\nconst std::size_t kTextTableSize = " << texts.size() << ";\n";

    std::map<std::string, int> names;
    if (!readNames(argv[2], texts, names)) return 1;
    std::map<int, std::string> byId;
    for (const auto& [name, id] : names) byId.emplace(id, name);
    std::ostringstream ids;
    ids << "#pragma once\n"
           "// Generated from data/texts/text_names.tsv; do not edit. The ids of the texts the code names.\n"
           "#include <cstdint>\n\n";
    for (const auto& [id, name] : byId) ids << "inline constexpr int16_t " << name << " = " << id << ";\n";
    return writeIfChanged(argv[3], out.str()) && writeIfChanged(argv[4], ids.str()) ? 0 : 1;
}
