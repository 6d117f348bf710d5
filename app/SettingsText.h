#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"

// The text of the settings file: one setting a line, "key=value", blanks around either
// allowed: "fullscreen=true" (or false), "music=on" (or off), "volume=80" (0 to 100),
// "renderer=auto" (or hardware, or software). Any other line (a comment, a key this
// program does not know) is kept and written back as it was. A known key with a bad value
// falls back to its default with a warning; of a key given twice the last line counts.
struct SettingsText {
    Settings settings;
    // The lines as read, without their line ends.
    std::vector<std::string> lines;
    // One for each bad value, naming its line: line 3: "volume=loud" is not ...
    std::vector<std::string> warnings;
};

SettingsText ParseSettings(std::string_view text);

// The text to write: the lines with every known key's line carrying the setting's value,
// the other lines as they were, and the keys the lines lack added at the end.
std::string FormatSettings(const Settings& settings, const std::vector<std::string>& lines);

// The way to the screen a renderer name gives, in any case: "auto", "hardware" or
// "software"; nothing for any other name. The command line's --renderer reads it too.
std::optional<PresentPath> ParseRenderer(std::string_view name);
