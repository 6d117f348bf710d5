/*
 * Checks that WrapRiffMidi and UnwrapRiffMidi round-trip a standard MIDI file, that unwrapping
 * finds the "data" chunk after other chunks in an "RMID" form, and that damaged RIFF files are
 * rejected. Chunk and Riff build RIFF bytes by hand: a four-character id, a little-endian 32-bit
 * body length, then the body padded to an even size. Riff puts a form type in front of its chunks
 * and wraps them all in a "RIFF" chunk.
 */
#include "music/RiffMidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MidiFixtures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the lowest byte first into bytes[at] to bytes[at + 3], so 0x01020304 becomes 04 03 02 01;
// the vector must already hold those four bytes.
void PutLe32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// resize(8) leaves four zero bytes after a four-character id for PutLe32 to fill. The length
// counts the body only, never the pad byte: a 3-byte body gives 12 bytes with length 3.
Bytes Chunk(const std::string& id, const Bytes& body) {
    Bytes out(id.begin(), id.end());
    out.resize(8);
    PutLe32(out, 4, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) {
        out.push_back(0);
    }
    return out;
}

// The RIFF length covers the form type and every chunk, pad bytes included, because Chunk measures
// only its body.
Bytes Riff(const std::string& form, const std::vector<Bytes>& chunks) {
    Bytes body(form.begin(), form.end());
    for (const Bytes& c : chunks) {
        body.insert(body.end(), c.begin(), c.end());
    }
    return Chunk("RIFF", body);
}

const Bytes kSmf = midi_fixtures::OneNote();

TEST(RiffMidi, UnwrapsTheDataChunkOfWhatWrapWrote) {
    const Bytes wrapped = WrapRiffMidi(kSmf);
    ASSERT_TRUE(IsRiffFile(wrapped));
    const auto inner = UnwrapRiffMidi(wrapped);
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(Bytes(inner->begin(), inner->end()), kSmf);
    EXPECT_EQ(wrapped.size() % 2, 0u);
}

TEST(RiffMidi, FindsTheDataChunkAfterOtherChunksWithOddLengths) {
    // The LIST body is 3 bytes, so the reader must skip its pad byte to land on "data".
    const Bytes file = Riff("RMID", {Chunk("LIST", {'I', 'N', 'F'}), Chunk("data", kSmf)});
    const auto inner = UnwrapRiffMidi(file);
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(Bytes(inner->begin(), inner->end()), kSmf);
}

// Wrapping pads the 3-byte body to 4, yet unwrapping must give back exactly 3 bytes.
TEST(RiffMidi, KeepsAnOddLengthDataChunkAtItsOwnLength) {
    const Bytes odd{'M', 'T', 'h'};
    const Bytes wrapped = WrapRiffMidi(odd);
    const auto inner = UnwrapRiffMidi(wrapped);
    ASSERT_TRUE(inner.has_value());
    EXPECT_EQ(Bytes(inner->begin(), inner->end()), odd);
}

using midi_fixtures::BadFile;
using midi_fixtures::Cut;

class DamagedRiff : public ::testing::TestWithParam<BadFile> {};

TEST_P(DamagedRiff, IsRejected) {
    EXPECT_FALSE(UnwrapRiffMidi(GetParam().bytes).has_value());
}

// In kGood, offset 4 holds the RIFF size and offset 16 the data chunk's length: 4 bytes "RIFF", 4
// size, 4 form type, 4 chunk id.
Bytes WithLength(Bytes file, size_t at, uint32_t length) {
    PutLe32(file, at, length);
    return file;
}

// Built during static initialization; kSmf is defined earlier in this file, so it is ready by
// then.
const Bytes kGood = WrapRiffMidi(kSmf);

// A length of kSmf.size() + 2 overshoots by more than any single pad byte could cover; a RIFF size
// of 2 is smaller than the 4-byte form type; the last case has only 5 of a chunk header's 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRiff,
    ::testing::Values(BadFile{"empty", {}}, BadFile{"header cut short", Cut(kGood, 10)},
                      BadFile{"truncated inside the data", Cut(kGood, kGood.size() - 5)},
                      BadFile{"wrong form type", Riff("WAVE", {Chunk("data", kSmf)})},
                      BadFile{"not RIFF at all", kSmf},
                      BadFile{"data chunk length past the end", WithLength(kGood, 16, 0xFFFFFFF0u)},
                      BadFile{"data length just past the end",
                              WithLength(kGood, 16, static_cast<uint32_t>(kSmf.size() + 2))},
                      BadFile{"RIFF size past the end", WithLength(kGood, 4, 0xFFFFFFFFu)},
                      BadFile{"RIFF size smaller than its form", WithLength(kGood, 4, 2)},
                      BadFile{"no data chunk", Riff("RMID", {Chunk("LIST", {1, 2, 3, 4})})},
                      BadFile{"chunk header cut off",
                              Riff("RMID", {Bytes{'d', 'a', 't', 'a', 9}})}),
    [](const auto& testParam) { return midi_fixtures::CaseName(testParam.param.what); });

}  // namespace
