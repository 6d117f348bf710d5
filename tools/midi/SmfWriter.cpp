/*
 * Serialises a Song into Standard MIDI File bytes: a header, a conductor chunk, then one chunk per
 * track in the song's order. Each chunk is first gathered as a list of events with absolute ticks,
 * then stable-sorted by tick and by an order key, turned into delta times as variable-length
 * quantities and closed with an end-of-track event. The file's division is kQuarter ticks per
 * quarter note, the same ticks the composers use.
 */
#include "SmfWriter.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace music_gen {
namespace {

struct Event {
    uint32_t tick;
    int order;  // at one tick: note-offs first, so a repeated note is struck again
    std::vector<uint8_t> bytes;
};

// Writes the low `count` bytes of `value`, most significant first; 480 with count 2 gives 0x01
// 0xE0.
void AppendBe(std::vector<uint8_t>& out, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

// Splits the value into 7-bit groups, low first, then emits them high first with the top bit set
// on all but the last. 480 gives groups 0x60 and 0x03, written as 0x83 0x60. Five groups cover any
// 32-bit value.
void AppendVarLen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (n > 0) {
        --n;
        out.push_back(static_cast<uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
    }
}

std::vector<uint8_t> Meta(uint8_t type, std::string_view data) {
    std::vector<uint8_t> bytes{0xFF, type};
    AppendVarLen(bytes, static_cast<uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<uint8_t> TrackChunk(std::vector<Event> events) {
    // The sort is stable, so events with equal tick and order keep their insertion order, which
    // holds the title and time signature at the front.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event& e : events) {
        // Sorting guarantees e.tick is never below `now`, so the delta cannot wrap.
        AppendVarLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // The end-of-track meta event, with a zero delta.
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    AppendBe(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> ConductorTrack(const Song& song) {
    std::vector<Event> events;
    events.push_back({0, 0, Meta(0x03, song.title)});
    // Numerator, denominator as a power of two (2 for a quarter), 24 MIDI clocks per metronome
    // click and eight thirty-seconds per quarter.
    const char timeSignature[] = {static_cast<char>(song.beatsPerBar), 2, 24, 8};
    events.push_back({0, 0, Meta(0x58, std::string_view(timeSignature, 4))});
    for (const auto& [tick, bpm] : song.tempos) {
        // Tempo in microseconds per quarter note, sent as three bytes; 120 bpm gives 500000.
        const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / bpm));
        std::vector<uint8_t> bytes{0xFF, 0x51, 0x03};
        AppendBe(bytes, micros, 3);
        events.push_back({tick, 1, bytes});
    }
    return TrackChunk(std::move(events));
}

std::vector<uint8_t> InstrumentTrack(const Track& track, double level) {
    const uint8_t ch = track.channel;
    const auto status = [ch](uint8_t kind) { return static_cast<uint8_t>(kind | ch); };
    std::vector<Event> events;
    events.push_back({0, 0, Meta(0x03, track.name)});
    // Channel 9 plays General MIDI percussion, which takes no program change.
    if (ch != 9) {
        events.push_back({0, 0, {status(0xC0), track.program}});
    }
    // Scales the track's volume by the song's level and clamps it to the 0–127 controller range;
    // 108 at level 0.55 gives 59.
    const auto volume =
        static_cast<uint8_t>(std::clamp(std::lround(track.volume * level), 0L, 127L));
    events.push_back({0, 0, {status(0xB0), 7, volume}});
    events.push_back({0, 0, {status(0xB0), 10, track.pan}});
    events.push_back({0, 0, {status(0xB0), 91, track.reverb}});
    for (const Note& n : track.notes) {
        // Note-on has order 2 and note-off order 1, so an off and an on at the same tick come off
        // first. A zero length still sounds for one tick.
        events.push_back({n.start, 2, {status(0x90), n.pitch, n.velocity}});
        events.push_back(
            {n.start + std::max<uint32_t>(1, n.length), 1, {status(0x80), n.pitch, 64}});
    }
    return TrackChunk(std::move(events));
}

}  // namespace

std::vector<uint8_t> WriteSmf(const Song& song) {
    // "MThd", a header length of 6 and format 1; then the track count including the conductor, and
    // the division.
    std::vector<uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    AppendBe(out, static_cast<uint32_t>(song.tracks.size() + 1), 2);
    AppendBe(out, kQuarter, 2);
    auto append = [&out](const std::vector<uint8_t>& chunk) {
        out.insert(out.end(), chunk.begin(), chunk.end());
    };
    append(ConductorTrack(song));
    for (const Track& track : song.tracks) {
        append(InstrumentTrack(track, song.level));
    }
    return out;
}

}  // namespace music_gen
