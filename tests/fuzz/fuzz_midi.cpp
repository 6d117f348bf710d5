// Any bytes as a music file, through the check the music layer makes before a piece
// reaches the synthesiser: read from a file as the game reads it, then from memory, then
// wrapped in a RIFF MIDI file. The three agree, a file that passes holds a well-formed
// Standard MIDI File where the check says it is, and nothing reads outside the bytes or
// fails to return.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "music/MidiSource.h"
#include "music/RiffMidi.h"
#include "music/StandardMidi.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool SameBytes(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const ScratchFile file("fuzz_midi",
                           std::string_view(reinterpret_cast<const char*>(data), size));

    const std::optional<MidiSource> fromFile = MidiSource::FromFile(file.Path().string());
    const std::optional<MidiSource> fromBytes =
        MidiSource::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    Check(fromFile.has_value() == fromBytes.has_value());
    if (fromBytes) {
        Check(SameBytes(fromFile->Smf(), fromBytes->Smf()));
        Check(IsStandardMidi(fromBytes->Smf()));
        if (IsRiffFile(bytes)) {
            const auto inner = UnwrapRiffMidi(bytes);
            Check(inner.has_value() && SameBytes(*inner, fromBytes->Smf()));
        } else {
            Check(SameBytes(bytes, fromBytes->Smf()));
        }
    } else if (!IsRiffFile(bytes)) {
        Check(size == 0 || !IsStandardMidi(bytes));
    }

    // A Standard MIDI File passes wrapped as it passes bare.
    if (!IsRiffFile(bytes)) {
        const std::optional<MidiSource> wrapped = MidiSource::FromBytes(WrapRiffMidi(bytes));
        Check(wrapped.has_value() == (size > 0 && IsStandardMidi(bytes)));
        if (wrapped) {
            Check(SameBytes(wrapped->Smf(), bytes));
        }
    }
    return 0;
}
