/*
 * Counts a picture as loaded when its file in the data folder is a regular file that opens. The
 * slot is ignored, so only the file name matters.
 */
#include "tools/sim/SimPictures.h"

#include <filesystem>
#include <fstream>

SimPictures::SimPictures(std::string dataDir) : dataDir_(std::move(dataDir)) {}

bool SimPictures::Readable(const std::string& name) const {
    const std::filesystem::path path = std::filesystem::path(dataDir_) / name;
    std::error_code error;
    // The error_code overload turns a filesystem failure into false instead of throwing.
    return std::filesystem::is_regular_file(path, error) &&
           static_cast<bool>(std::ifstream(path, std::ios::binary));
}

bool SimPictures::LoadBallPicture(int32_t /*slot*/, char letter) {
    return Readable(std::string(1, letter) + " animated.bmp");
}

bool SimPictures::LoadBlankPicture(int32_t /*slot*/) {
    return Readable("black.bmp");
}

bool SimPictures::BackdropThere() const {
    return Readable("blueyellow640.bmp");
}
