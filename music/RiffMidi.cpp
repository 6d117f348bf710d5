/*
 * Takes the Standard MIDI File out of a RIFF MIDI wrapper and builds such a wrapper around one.
 * UnwrapRiffMidi first checks the declared RIFF size against the file and the "RMID" form. It then
 * steps from chunk header to chunk header within that size until it reaches a "data" chunk.
 * WrapRiffMidi writes a wrapper with a single "data" chunk, which UnwrapRiffMidi reads back.
 */
#include "music/RiffMidi.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kChunkHeader = 8;  // four-letter id, then a little-endian 32-bit length

bool HasId(std::span<const uint8_t> bytes, size_t at, const char* id) {
    return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, id, 4) == 0;
}

// No bounds check here: every caller has already made sure that four bytes remain at the offset.
uint32_t ReadLe32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void AppendLe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

void AppendId(std::vector<uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(id[i]));
    }
}

}  // namespace

bool IsRiffFile(std::span<const uint8_t> file) {
    return HasId(file, 0, "RIFF");
}

std::optional<std::span<const uint8_t>> UnwrapRiffMidi(std::span<const uint8_t> file) {
    if (file.size() < kChunkHeader + 4 || !IsRiffFile(file)) {
        return std::nullopt;
    }
    // Sizes are compared as 64-bit numbers so that a length near 4 GiB cannot wrap.
    const uint64_t riffEnd = kChunkHeader + static_cast<uint64_t>(ReadLe32(file, 4));
    // A RIFF size below 4 is refused, so the form id at offset 8 always lies inside the declared
    // RIFF body.
    if (riffEnd > file.size() || riffEnd < kChunkHeader + 4 || !HasId(file, 8, "RMID")) {
        return std::nullopt;
    }
    uint64_t at = kChunkHeader + 4;
    // Fewer than eight bytes left within the RIFF body cannot hold a chunk header, so the search
    // ends there with nothing found.
    while (at + kChunkHeader <= riffEnd) {
        const size_t header = static_cast<size_t>(at);
        const uint64_t length = ReadLe32(file, header + 4);
        const uint64_t body = at + kChunkHeader;
        if (body + length > riffEnd) {
            return std::nullopt;
        }
        if (HasId(file, header, "data")) {
            return file.subspan(static_cast<size_t>(body), static_cast<size_t>(length));
        }
        // For example, a 5-byte chunk whose body starts at 20 puts the next header at 26 rather
        // than 25.
        at = body + length + (length & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

std::vector<uint8_t> WrapRiffMidi(std::span<const uint8_t> smf) {
    // For example, a 5-byte SMF is padded to 6, the RIFF size is 4 + 8 + 6 = 18, and the file is
    // 26 bytes.
    const size_t padded = smf.size() + (smf.size() & 1);
    std::vector<uint8_t> out;
    // The 20 extra bytes are the two chunk headers (8 each) plus the form id.
    out.reserve(padded + 20);
    AppendId(out, "RIFF");
    AppendLe32(out, static_cast<uint32_t>(4 + kChunkHeader + padded));
    AppendId(out, "RMID");
    AppendId(out, "data");
    AppendLe32(out, static_cast<uint32_t>(smf.size()));
    out.insert(out.end(), smf.begin(), smf.end());
    out.resize(out.size() + (padded - smf.size()), 0);
    return out;
}
