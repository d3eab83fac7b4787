/*
 * Unzip loads the whole file into memory, finds the end record from the back, then walks the
 * central directory and cuts each member's bytes out of the buffer. Le decodes the header fields
 * and throws when a read would pass the end. Inflate expands members whose method is not 0.
 */
#pragma once
// Reads a zip archive (an .xlsx workbook, an .odt document) back into its members: stored or
// deflated members, inflated with zlib. Free of any test framework.
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

namespace test_zip {

inline uint32_t Le(const std::string& b, size_t at, int bytes) {
    if (at + static_cast<size_t>(bytes) > b.size()) {
        throw std::runtime_error("zip: truncated");
    }
    uint32_t v = 0;
    // The highest byte goes in first, so the bytes 50 4b 05 06 give 0x06054b50.
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    }
    return v;
}

inline std::string Inflate(const std::string& data, size_t size) {
    std::string out(size, '\0');
    z_stream zs{};
    // Negative window bits select raw deflate, as zip members carry no zlib header.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) {
        throw std::runtime_error("zip: inflateInit2");
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || zs.total_out != size) {
        throw std::runtime_error("zip: inflate");
    }
    return out;
}

// Every member of a zip archive by name (stored or deflated members).
inline std::map<std::string, std::string> Unzip(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The end record takes 22 bytes plus an optional comment, so the search starts 22 bytes before
    // the end and steps back.
    size_t eocd = b.size() >= 22 ? b.size() - 22 : 0;
    while (eocd > 0 && Le(b, eocd, 4) != 0x06054b50) {
        --eocd;
    }
    if (Le(b, eocd, 4) != 0x06054b50) {
        throw std::runtime_error("zip: no end of central directory");
    }
    const uint32_t entries = Le(b, eocd + 10, 2);
    size_t p = Le(b, eocd + 16, 4);
    std::map<std::string, std::string> files;
    for (uint32_t i = 0; i < entries; ++i) {
        if (Le(b, p, 4) != 0x02014b50) {
            throw std::runtime_error("zip: bad central header");
        }
        // Sizes come from the central directory, because a streamed member's local header may hold
        // zeros.
        const uint32_t method = Le(b, p + 10, 2), csize = Le(b, p + 20, 4), usize = Le(b, p + 24, 4);
        const uint32_t nlen = Le(b, p + 28, 2), elen = Le(b, p + 30, 2), clen = Le(b, p + 32, 2);
        const uint32_t local = Le(b, p + 42, 4);
        const std::string name = b.substr(p + 46, nlen);
        // The local header has its own name and extra lengths: at offset 100 with lengths 5 and 0,
        // data starts at 135.
        const size_t data = local + 30 + Le(b, local + 26, 2) + Le(b, local + 28, 2);
        const std::string raw = b.substr(data, csize);
        files[name] = method == 0 ? raw : Inflate(raw, usize);
        p += 46 + nlen + elen + clen;
    }
    return files;
}

}  // namespace test_zip
