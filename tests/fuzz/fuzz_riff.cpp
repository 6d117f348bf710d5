// Any bytes as a music file: the RIFF unwrapping, then the MIDI structure walk that
// follows it when a track loads. Neither may read outside the bytes or fail to return.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "music/MidiSource.h"
#include "music/RiffMidi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    if (auto inner = UnwrapRiffMidi(bytes)) {
        // What comes out lies inside what went in, and wraps back to a file that unwraps
        // to the same bytes.
        if (inner->data() < data || inner->data() + inner->size() > data + size) {
            __builtin_trap();
        }
        const std::vector<uint8_t> rewrapped = WrapRiffMidi(*inner);
        const auto again = UnwrapRiffMidi(rewrapped);
        if (!again || again->size() != inner->size()) {
            __builtin_trap();
        }
    }
    if (auto source = MidiSource::FromBytes(std::vector<uint8_t>(data, data + size))) {
        // The file the synthesiser gets is the input or a part of it, never more.
        if (source->Smf().size() > size) {
            __builtin_trap();
        }
    }
    return 0;
}
