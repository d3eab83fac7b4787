// Turns the table of texts by id (data/texts/texts.tsv) into the program's string table.
// Line format: id<TAB>text; "#" starts a comment line; in the text, \r \n \t and \\ are escapes.
#include <algorithm>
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gentexts texts.tsv texts_table.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::map<int, std::string> texts;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        std::string text;
        int id = 0;
        try {
            size_t used = 0;
            id = std::stoi(line.substr(0, tab), &used);
            if (tab == std::string::npos || used != tab) throw std::invalid_argument("id");
        } catch (const std::exception&) {
            std::cerr << argv[1] << ":" << lineNo << ": bad id\n";
            return 1;
        }
        if (id < -32768 || id > 32767 || !unescape(line.substr(tab + 1), text)) {
            std::cerr << argv[1] << ":" << lineNo << ": bad line\n";
            return 1;
        }
        if (!texts.emplace(id, text).second) {
            std::cerr << argv[1] << ":" << lineNo << ": id " << id << " given twice\n";
            return 1;
        }
    }
    std::ostringstream out;
    out << "// Generated from data/texts/texts.tsv; do not edit.\n"
           "#include \"core/texts.h\"\n\n"
           "const TextTableEntry kTextTable[] = {\n";
    for (const auto& [id, text] : texts) out << "    {" << id << ", " << cLiteral(text) << "},\n";
    if (texts.empty()) out << "    {0, nullptr},\n";
    out << "};\nconst std::size_t kTextTableSize = " << texts.size() << ";\n";
    // Write only on change, so that an unchanged table does not rebuild the program.
    std::string content = out.str();
    std::ifstream old(argv[2], std::ios::binary);
    std::stringstream oldContent;
    oldContent << old.rdbuf();
    if (old && oldContent.str() == content) return 0;
    std::ofstream dst(argv[2], std::ios::binary | std::ios::trunc);
    dst << content;
    return dst ? 0 : 1;
}
