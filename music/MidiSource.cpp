/*
 * Reads a music file whole after checking its size, takes the Standard MIDI File out of a RIFF
 * wrapper when there is one, and checks it. The result keeps the entire buffer together with the
 * offset and length of that file, so Smf returns a view into it.
 */
#include "music/MidiSource.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "music/RiffMidi.h"
#include "music/StandardMidi.h"

std::optional<MidiSource> MidiSource::FromFile(const std::string& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // Covers a missing file, an empty one and one over the limit alike.
    if (error || size == 0 || size > kMaxFileBytes) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return FromBytes(std::move(bytes));
}

std::optional<MidiSource> MidiSource::FromBytes(std::vector<uint8_t> bytes) {
    std::span<const uint8_t> smf(bytes);
    if (IsRiffFile(smf)) {
        auto inner = UnwrapRiffMidi(smf);
        if (!inner) {
            return std::nullopt;
        }
        smf = *inner;
    }
    if (!IsStandardMidi(smf)) {
        return std::nullopt;
    }
    MidiSource source;
    // An index, not a pointer, so it stays right after the buffer is moved into source.
    source.smfOffset_ = static_cast<size_t>(smf.data() - bytes.data());
    source.smfSize_ = smf.size();
    source.bytes_ = std::move(bytes);
    return source;
}

std::span<const uint8_t> MidiSource::Smf() const {
    return std::span<const uint8_t>(bytes_).subspan(smfOffset_, smfSize_);
}
