/*
 * Checks that MidiSource::FromFile returns the inner SMF bytes unchanged for a plain file and for
 * a RIFF-wrapped one, and returns nothing for a missing path, a folder, an empty file, a wrapper
 * around a damaged file, or a file over the size limit.
 */
#include "music/MidiSource.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "MidiFixtures.h"
#include "music/RiffMidi.h"

namespace {

TEST(MidiSource, ReadsAPlainFileWhole) {
    ScratchFolder folder;
    const auto smf = midi_fixtures::OneNote();
    // Write returns the path of the file it wrote, which goes straight to FromFile.
    const auto source = MidiSource::FromFile(folder.Write("a.mid", smf));
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(std::vector<uint8_t>(source->Smf().begin(), source->Smf().end()), smf);
}

TEST(MidiSource, TakesTheInnerFileOutOfARiffWrapper) {
    ScratchFolder folder;
    const auto smf = midi_fixtures::OneNote();
    const auto source = MidiSource::FromFile(folder.Write("a.rmi", WrapRiffMidi(smf)));
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(std::vector<uint8_t>(source->Smf().begin(), source->Smf().end()), smf);
}

TEST(MidiSource, RefusesWhatIsNotMusic) {
    ScratchFolder folder;
    std::vector<uint8_t> damagedInside = midi_fixtures::OneNote();
    // Dropping the last four bytes cuts into the track data, so the wrapper around it is sound
    // while the music inside is not.
    damagedInside.resize(damagedInside.size() - 4);
    EXPECT_FALSE(MidiSource::FromFile((folder.Path() / "missing.mid").string()));
    // The folder's own path: it exists but is not a file.
    EXPECT_FALSE(MidiSource::FromFile(folder.Path().string()));  // a folder
    EXPECT_FALSE(MidiSource::FromFile(folder.Write("empty.mid", {})));
    EXPECT_FALSE(MidiSource::FromFile(folder.Write("cut.rmi", WrapRiffMidi(damagedInside))));
}

TEST(MidiSource, RefusesAFileTooLargeToBeMusicWithoutReadingIt) {
    ScratchFolder folder;
    const std::string path = folder.Write("huge.mid", midi_fixtures::OneNote());
    // Growing the file with zero bytes puts it exactly one byte over kMaxFileBytes.
    std::filesystem::resize_file(path, MidiSource::kMaxFileBytes + 1);
    EXPECT_FALSE(MidiSource::FromFile(path));
}

}  // namespace
