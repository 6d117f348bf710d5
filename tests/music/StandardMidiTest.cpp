#include "music/StandardMidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MidiFixtures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file of format 0 with one track holding the given event bytes.
Bytes SingleTrack(const Bytes& events, uint16_t division = 480) {
    Bytes file{'M',
               'T',
               'h',
               'd',
               0,
               0,
               0,
               6,
               0,
               0,
               0,
               1,
               static_cast<uint8_t>(division >> 8),
               static_cast<uint8_t>(division)};
    const auto size = static_cast<uint32_t>(events.size());
    const Bytes header{'M',
                       'T',
                       'r',
                       'k',
                       static_cast<uint8_t>(size >> 24),
                       static_cast<uint8_t>(size >> 16),
                       static_cast<uint8_t>(size >> 8),
                       static_cast<uint8_t>(size)};
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), events.begin(), events.end());
    return file;
}

const Bytes kEnd{0x00, 0xFF, 0x2F, 0x00};

Bytes Events(Bytes events) {
    events.insert(events.end(), kEnd.begin(), kEnd.end());
    return events;
}

TEST(StandardMidi, AcceptsTheWrittenPiece) {
    EXPECT_TRUE(IsStandardMidi(midi_fixtures::OneNote(240)));
}

TEST(StandardMidi, FollowsRunningStatusAndLongDeltas) {
    // Note on, then a second note on with running status after a two-byte delta (200),
    // then both off after 0x81 0x00 (128) ticks, the second again with running status.
    EXPECT_TRUE(IsStandardMidi(SingleTrack(
        Events({0x00, 0x90, 60, 90, 0x81, 0x48, 64, 90, 0x81, 0x00, 0x80, 60, 0, 0x00, 64, 0}))));
    // Program change takes one data byte: the byte after it is the next event's delta.
    EXPECT_TRUE(IsStandardMidi(SingleTrack(Events({0x00, 0xC0, 73, 0x00, 0x90, 60, 90}))));
}

TEST(StandardMidi, IgnoresWhatFollowsTheEndOfATrack) {
    Bytes events = Events({0x00, 0x90, 60, 90});
    events.push_back(0xF8);  // could not appear in a file, but is never played
    EXPECT_TRUE(IsStandardMidi(SingleTrack(events)));
}

TEST(StandardMidi, SkipsChunksOfOtherKinds) {
    Bytes file = SingleTrack(Events({0x00, 0x90, 60, 90}));
    // The header still names one track, but an unknown chunk comes first.
    const Bytes unknown{'X', 'F', 'I', 'H', 0, 0, 0, 2, 1, 2};
    file.insert(file.begin() + 14, unknown.begin(), unknown.end());
    EXPECT_TRUE(IsStandardMidi(file));
}

using midi_fixtures::BadFile;
using midi_fixtures::Cut;

class BadMidi : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadMidi, IsRejected) {
    EXPECT_FALSE(IsStandardMidi(GetParam().bytes));
}

Bytes Patched(Bytes file, size_t at, uint8_t value) {
    file[at] = value;
    return file;
}

const Bytes kGood = midi_fixtures::OneNote();

INSTANTIATE_TEST_SUITE_P(
    Cases, BadMidi,
    ::testing::Values(
        BadFile{"empty", {}},
        BadFile{"text",
                Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'}},
        BadFile{"header only", Cut(kGood, 14)},
        BadFile{"truncated in the last track", Cut(kGood, kGood.size() - 3)},
        BadFile{"header length past the end", Patched(kGood, 6, 0x7F)},
        BadFile{"more tracks named than present", Patched(kGood, 11, 3)},
        BadFile{"no tracks", Patched(kGood, 11, 0)}, BadFile{"format 3", Patched(kGood, 9, 3)},
        BadFile{"division 0", Patched(Patched(kGood, 12, 0), 13, 0)},
        BadFile{"track length past the end", Patched(kGood, 18, 0x7F)},
        BadFile{"data byte without a status", SingleTrack(Events({0x00, 60, 90}))},
        BadFile{"real-time byte in the file", SingleTrack(Events({0x00, 0xF8}))},
        BadFile{"meta length past the track", SingleTrack({0x00, 0xFF, 0x03, 0x40, 'a'})},
        BadFile{"sysex length past the track", SingleTrack({0x00, 0xF0, 0x7F, 1, 2})},
        BadFile{"delta longer than four bytes",
                SingleTrack({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 1, 1})},
        BadFile{"note cut off", SingleTrack({0x00, 0x90, 60})}),
    [](const auto& testParam) { return midi_fixtures::CaseName(testParam.param.what); });

}  // namespace
