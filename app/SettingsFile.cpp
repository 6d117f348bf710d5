#include "app/SettingsFile.h"

#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

#include "app/SettingsText.h"
#include "system/ConfigFolder.h"
#include "system/SafeFile.h"

namespace {

// A settings file is a few lines; anything much larger is not one.
constexpr uintmax_t kLargestFile = 64 * 1024;

constexpr const char* kProgram = "Wordtumbler: ";

}  // namespace

std::filesystem::path SettingsFile::UserPath() {
    const std::filesystem::path folder = UserConfigFolder();
    return folder.empty() ? folder : folder / "settings.txt";
}

SettingsFile::SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

void SettingsFile::Load(std::ostream& warnings) {
    saved_ = Settings();
    lines_.clear();
    std::error_code error;
    // Only a plain file is read: a folder or a pipe in its place is no settings file.
    if (path_.empty() || !std::filesystem::is_regular_file(path_, error)) {
        return;
    }
    const uintmax_t size = std::filesystem::file_size(path_, error);
    if (error || size > kLargestFile) {
        warnings << kProgram << path_.string() << " is not a settings file; using the defaults\n";
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        return;  // unreadable: the defaults
    }
    SettingsText parsed = ParseSettings(text.str());
    saved_ = parsed.settings;
    lines_ = std::move(parsed.lines);
    for (const std::string& warning : parsed.warnings) {
        warnings << kProgram << path_.string() << ", " << warning << '\n';
    }
}

bool SettingsFile::Save(const Settings& settings, std::ostream& errors) {
    if (path_.empty()) {
        return false;  // no config folder: the settings last for this run
    }
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    if (!WriteFileSafely(path_, FormatSettings(settings, lines_))) {
        errors << kProgram << "the settings could not be saved in " << path_.string() << '\n';
        return false;
    }
    saved_ = settings;
    return true;
}
