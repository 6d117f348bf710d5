#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Settings.h"

// The player's settings file, settings.txt in the user's config folder
// (system/ConfigFolder.h). Reading never fails: a missing, unreadable or oversized file
// leaves the defaults, and a bad value its own default with one line on the warning
// stream. Writing replaces the file safely (system/SafeFile.h) and keeps the lines this
// program does not know.
class SettingsFile final {
  public:
    // Where the player's settings file is; empty when there is no config folder.
    static std::filesystem::path UserPath();

    explicit SettingsFile(std::filesystem::path path);
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Reads the file anew; every warning goes to warnings as one line.
    void Load(std::ostream& warnings);
    // Writes settings to the file (creating its folder) and keeps them as the saved ones;
    // false, with one line on errors, when the file cannot be written.
    bool Save(const Settings& settings, std::ostream& errors);

    const std::filesystem::path& Path() const { return path_; }
    // What the file holds: as last read or saved, the defaults before.
    const Settings& Saved() const { return saved_; }

  private:
    std::filesystem::path path_;
    Settings saved_;
    std::vector<std::string> lines_;
};
