// Writes the game's pieces of music into the folder given on the command line.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Pieces.h"
#include "SmfWriter.h"
#include "music/RiffMidi.h"

namespace {

// A file name, the function that composes the piece, and whether it is wrapped before writing.
struct Piece {
    const char* file;
    music_gen::Song (*compose)();
    bool riff;  // written as a RIFF MIDI file
};

// Truncates any existing file. The stream's state after the write is returned, so a failure to
// open or to write both give false.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 for a usage error, 1 for a failure while writing.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const Piece pieces[] = {
        {"rondosflute.mid", music_gen::RondoForFlute, false},
        {"lallegro.mid", music_gen::Allegro, false},
        {"techrain.mid", music_gen::TechRain, false},
        {"symphony.rmi", music_gen::Symphony, true},
        {"cantata.mid", music_gen::Cantata, false},
    };
    const std::filesystem::path folder(argv[1]);
    for (const Piece& piece : pieces) {
        try {
            // Each piece is composed fresh and serialised before being written.
            std::vector<uint8_t> bytes = music_gen::WriteSmf(piece.compose());
            if (piece.riff) {
                bytes = WrapRiffMidi(bytes);
            }
            // The first failure stops the run; files written before it stay on disk.
            if (!WriteFile(folder / piece.file, bytes)) {
                std::fprintf(stderr, "cannot write %s\n", (folder / piece.file).string().c_str());
                return 1;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", piece.file, error.what());
            return 1;
        }
    }
    return 0;
}
