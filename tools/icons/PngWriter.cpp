/*
 * Encodes a square 0xAARRGGBB buffer as a PNG file. WritePng lays out R, G, B, A bytes behind one
 * filter byte per row. StoredZlib wraps those bytes in uncompressed deflate blocks with an
 * Adler-32 trailer. PutChunk frames the IHDR, IDAT and IEND chunks with big-endian lengths and
 * CRC-32 checksums. The only state kept between calls is the CRC table, which is built once on
 * first use.
 */
#include "PngWriter.h"

#include <array>
#include <fstream>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t Crc32(const uint8_t* data, size_t length, uint32_t crc = 0xFFFFFFFFu) {
    // The lambda builds the table once and it is kept; entry n is n run through eight
    // shift-and-xor steps.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < length; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc;
}

// Both sums are reduced modulo 65521 after every byte, so neither overflows; bytes {1,2} give a=4
// and b=2+4=6, so the result is 0x00060004.
uint32_t Adler32(const Bytes& data) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Writes the most significant byte first, so 300 becomes 00 00 01 2C.
void PutBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

// The length counts only the body, but the CRC covers the type as well, which is why type and body
// are joined in typed first; type must hold four characters.
void PutChunk(Bytes& out, const char* type, const Bytes& body) {
    PutBigEndian(out, static_cast<uint32_t>(body.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    constexpr size_t kMaxBlock = 65535;
    size_t pos = 0;
    // The do-while means empty input still yields one final block. 70000 bytes give a 65535-byte
    // block flagged 0, then a final 4465-byte block flagged 1.
    do {
        size_t length = std::min(kMaxBlock, raw.size() - pos);
        bool last = pos + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length & 0xFF));
        out.push_back(static_cast<uint8_t>(length >> 8));
        out.push_back(static_cast<uint8_t>(~length & 0xFF));
        out.push_back(static_cast<uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<long>(pos),
                   raw.begin() + static_cast<long>(pos + length));
        pos += length;
    } while (pos < raw.size());
    PutBigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const std::vector<uint32_t>& pixels, int size) {
    if (size <= 0 || pixels.size() != static_cast<size_t>(size) * static_cast<size_t>(size)) {
        return false;
    }
    Bytes raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter on this row
        for (int x = 0; x < size; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y * size + x)];
            // Reorders 0xAARRGGBB into R, G, B, A bytes.
            raw.insert(raw.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                   static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
        }
    }
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, static_cast<uint32_t>(size));
    PutBigEndian(header, static_cast<uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // The flushed stream's state is the result, so a failed open or a failed write returns false.
    return static_cast<bool>(out.flush());
}
