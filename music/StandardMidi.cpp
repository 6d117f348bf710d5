#include "music/StandardMidi.h"

#include <cstring>

namespace {

// A cursor over one chunk's bytes; every read checks the end.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ >= bytes_.size(); }
    bool Byte(uint8_t& out) {
        if (AtEnd()) {
            return false;
        }
        out = bytes_[at_++];
        return true;
    }
    // A variable-length quantity: at most four bytes, seven bits each.
    bool VarLen(uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = 0;
            if (!Byte(b)) {
                return false;
            }
            out = (out << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }
    bool Skip(uint32_t count) {
        if (count > bytes_.size() - at_) {
            return false;
        }
        at_ += count;
        return true;
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

uint32_t ReadBe(std::span<const uint8_t> bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

int DataBytesOf(uint8_t status) {
    const uint8_t kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// Walks the events of one track chunk; false when an event is cut off or cannot appear
// in a file (system common and real-time messages, a data byte with no running status).
bool TrackIsWellFormed(std::span<const uint8_t> chunk) {
    ByteReader reader(chunk);
    uint8_t running = 0;
    while (!reader.AtEnd()) {
        uint32_t delta = 0;
        uint8_t first = 0;
        if (!reader.VarLen(delta) || !reader.Byte(first)) {
            return false;
        }
        if (first == 0xFF) {
            uint8_t type = 0;
            uint32_t length = 0;
            if (!reader.Byte(type) || !reader.VarLen(length) || !reader.Skip(length)) {
                return false;
            }
            if (type == 0x2F) {
                break;  // end of track: whatever follows is not played
            }
            continue;
        }
        if (first == 0xF0 || first == 0xF7) {
            uint32_t length = 0;
            if (!reader.VarLen(length) || !reader.Skip(length)) {
                return false;
            }
            running = 0;
            continue;
        }
        if (first > 0xF0) {
            return false;
        }
        int remaining = 0;
        if (first & 0x80) {
            running = first;
            remaining = DataBytesOf(first);
        } else {
            if (running == 0) {
                return false;
            }
            remaining = DataBytesOf(running) - 1;  // the first data byte is already read
        }
        if (!reader.Skip(static_cast<uint32_t>(remaining))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsStandardMidi(std::span<const uint8_t> smf) {
    constexpr size_t kHeader = 8;
    if (smf.size() < kHeader + 6 || std::memcmp(smf.data(), "MThd", 4) != 0) {
        return false;
    }
    const uint64_t headerLength = ReadBe(smf, 4, 4);
    if (headerLength < 6 || kHeader + headerLength > smf.size()) {
        return false;
    }
    const uint32_t format = ReadBe(smf, 8, 2);
    const uint32_t tracks = ReadBe(smf, 10, 2);
    const uint32_t division = ReadBe(smf, 12, 2);
    if (format > 2 || tracks == 0 || division == 0 || (format == 0 && tracks != 1)) {
        return false;
    }
    uint64_t at = kHeader + headerLength;
    uint32_t found = 0;
    while (found < tracks) {
        if (at + kHeader > smf.size()) {
            return false;  // fewer track chunks than the header names
        }
        const size_t header = static_cast<size_t>(at);
        const uint64_t length = ReadBe(smf, header + 4, 4);
        if (at + kHeader + length > smf.size()) {
            return false;
        }
        if (std::memcmp(smf.data() + header, "MTrk", 4) == 0) {
            if (!TrackIsWellFormed(smf.subspan(header + kHeader, static_cast<size_t>(length)))) {
                return false;
            }
            ++found;
        }
        at += kHeader + length;  // chunks of other kinds are skipped, as readers must
    }
    return true;
}
