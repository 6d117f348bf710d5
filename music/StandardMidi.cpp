#include "music/StandardMidi.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int64_t kMusicTimePerQuarter = 768;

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
    bool Take(uint32_t count, std::span<const uint8_t>& out) {
        if (count > bytes_.size() - at_) {
            return false;
        }
        out = bytes_.subspan(at_, count);
        at_ += count;
        return true;
    }
    bool Skip(uint32_t count) {
        std::span<const uint8_t> skipped;
        return Take(count, skipped);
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

struct TrackScan {
    uint32_t endTick = 0;
    std::string name;
};

// Walks the events of one track chunk; false when an event is cut off or cannot appear
// in a file (system common and real-time messages, a data byte with no running status).
bool ScanTrack(std::span<const uint8_t> chunk, TrackScan& scan) {
    ByteReader reader(chunk);
    uint64_t tick = 0;
    uint8_t running = 0;
    while (!reader.AtEnd()) {
        uint32_t delta = 0;
        uint8_t first = 0;
        if (!reader.VarLen(delta) || !reader.Byte(first)) {
            return false;
        }
        tick += delta;
        if (first == 0xFF) {
            uint8_t type = 0;
            uint32_t length = 0;
            std::span<const uint8_t> text;
            if (!reader.Byte(type) || !reader.VarLen(length) || !reader.Take(length, text)) {
                return false;
            }
            if (type == 0x03 && scan.name.empty()) {
                scan.name.assign(text.begin(), text.end());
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
    scan.endTick =
        static_cast<uint32_t>(std::min<uint64_t>(tick, std::numeric_limits<uint32_t>::max()));
    return true;
}

}  // namespace

std::optional<MidiSummary> ScanStandardMidi(std::span<const uint8_t> smf) {
    constexpr size_t kHeader = 8;
    if (smf.size() < kHeader + 6 || std::memcmp(smf.data(), "MThd", 4) != 0) {
        return std::nullopt;
    }
    const uint64_t headerLength = ReadBe(smf, 4, 4);
    if (headerLength < 6 || kHeader + headerLength > smf.size()) {
        return std::nullopt;
    }
    MidiSummary summary;
    summary.format = static_cast<uint16_t>(ReadBe(smf, 8, 2));
    summary.tracks = static_cast<uint16_t>(ReadBe(smf, 10, 2));
    summary.division = static_cast<int16_t>(ReadBe(smf, 12, 2));
    if (summary.format > 2 || summary.tracks == 0 || summary.division == 0 ||
        (summary.format == 0 && summary.tracks != 1)) {
        return std::nullopt;
    }
    uint64_t at = kHeader + headerLength;
    int found = 0;
    while (found < summary.tracks) {
        if (at + kHeader > smf.size()) {
            return std::nullopt;  // fewer track chunks than the header names
        }
        const size_t header = static_cast<size_t>(at);
        const uint64_t length = ReadBe(smf, header + 4, 4);
        if (at + kHeader + length > smf.size()) {
            return std::nullopt;
        }
        if (std::memcmp(smf.data() + header, "MTrk", 4) == 0) {
            TrackScan scan;
            if (!ScanTrack(smf.subspan(header + kHeader, static_cast<size_t>(length)), scan)) {
                return std::nullopt;
            }
            summary.lengthTicks = std::max(summary.lengthTicks, scan.endTick);
            if (found == 0) {
                summary.name = scan.name;
            }
            ++found;
        }
        at += kHeader + length;  // chunks of other kinds are skipped, as readers must
    }
    return summary;
}

int32_t MusicTimeLength(const MidiSummary& summary) {
    if (summary.division <= 0) {
        // SMPTE timing: frames per second times ticks per frame is ticks per second;
        // at the default tempo of 120 beats a minute a quarter note lasts half a second.
        const int64_t fps = -static_cast<int8_t>(summary.division >> 8);
        const int64_t perFrame = summary.division & 0xFF;
        const int64_t perSecond = std::max<int64_t>(1, fps * perFrame);
        return static_cast<int32_t>(std::min<int64_t>(
            static_cast<int64_t>(summary.lengthTicks) * kMusicTimePerQuarter * 2 / perSecond,
            std::numeric_limits<int32_t>::max()));
    }
    return static_cast<int32_t>(std::min<int64_t>(
        static_cast<int64_t>(summary.lengthTicks) * kMusicTimePerQuarter / summary.division,
        std::numeric_limits<int32_t>::max()));
}
