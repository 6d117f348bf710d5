#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A music file read into memory and checked: a Standard MIDI File as it is, or the one
// inside a RIFF MIDI wrapper. No SDL here.
class MidiSource final {
  public:
    // Files above this size are not music this game ships; refusing them keeps a stray
    // large file from being read whole into memory.
    static constexpr uintmax_t kMaxFileBytes = 16u << 20;

    // Nothing when the file cannot be read, is empty, too large, a damaged wrapper or not a
    // well-formed Standard MIDI File.
    static std::optional<MidiSource> FromFile(const std::string& path);
    static std::optional<MidiSource> FromBytes(std::vector<uint8_t> bytes);

    // The Standard MIDI File itself (inside the wrapper, for a RIFF file).
    std::span<const uint8_t> Smf() const;

  private:
    MidiSource() = default;

    std::vector<uint8_t> bytes_;
    size_t smfOffset_ = 0;
    size_t smfSize_ = 0;
};
