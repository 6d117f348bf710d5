/*
 * Reads and writes the settings file's text as key=value lines with four known keys. ParseSettings
 * keeps every line in order, applies the known ones over the defaults and collects one warning per
 * bad value. FormatSettings writes those lines back with the known keys' values replaced and
 * appends any key the lines lacked. The key and renderer tables drive both directions.
 */
#include "app/SettingsText.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

namespace {

enum class Key { FullScreen, Music, Volume, Renderer };

struct KeyName {
    Key key;
    std::string_view name;
    std::string_view expected;  // what a bad value is not
};

// Entries must stay in the order of Key, since KnownKey and FormatSettings index this array by the
// enum's value.
constexpr std::array<KeyName, 4> kKeys{{
    {Key::FullScreen, "fullscreen", "true or false"},
    {Key::Music, "music", "on or off"},
    {Key::Volume, "volume", "a volume from 0 to 100"},
    {Key::Renderer, "renderer", "auto, hardware or software"},
}};

struct RendererName {
    PresentPath path;
    std::string_view name;
};

constexpr std::array<RendererName, 3> kRenderers{{
    {PresentPath::Automatic, "auto"},
    {PresentPath::Hardware, "hardware"},
    {PresentPath::Software, "software"},
}};

struct Setting {
    Key key;
    std::string_view value;
};

// Strips spaces, tabs and carriage returns at both ends, so " 50 " gives "50"; text of blanks only
// gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The known key a line sets, with its value; nothing for any other line.
std::optional<Setting> KnownSetting(std::string_view line) {
    // The line splits at its first '=': in "volume=5=6" the value is "5=6", which then fails as a
    // volume. Key names must match exactly, so "Volume" is not a known key.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = Trim(line.substr(0, equals));
    for (const KeyName& known : kKeys) {
        if (known.name == name) {
            return Setting{known.key, Trim(line.substr(equals + 1))};
        }
    }
    return std::nullopt;
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Only a is lowered, so b must already be lowercase, as every caller's literal is.
        const char lower = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (lower != b[i]) {
            return false;
        }
    }
    return true;
}

// "true", "on", "yes" or "1"; "false", "off", "no" or "0"; in any case.
std::optional<bool> ParseSwitch(std::string_view value) {
    for (std::string_view yes : {"true", "on", "yes", "1"}) {
        if (SameLetters(value, yes)) {
            return true;
        }
    }
    for (std::string_view no : {"false", "off", "no", "0"}) {
        if (SameLetters(value, no)) {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<int32_t> ParseVolume(std::string_view value) {
    int32_t volume = -1;
    const char* end = value.data() + value.size();
    // from_chars rejects an empty value, a leading +, and digits followed by anything else ("50%"
    // stops short of end). A parsed value below 0 or above 100 is also rejected.
    const auto [stop, error] = std::from_chars(value.data(), end, volume);
    if (error != std::errc() || stop != end || volume < 0 || volume > Settings::kFullVolume) {
        return std::nullopt;
    }
    return volume;
}

std::string ValueText(const Settings& settings, Key key) {
    switch (key) {
        case Key::FullScreen:
            return settings.fullScreen ? "true" : "false";
        case Key::Music:
            return settings.music ? "on" : "off";
        case Key::Volume:
            return std::to_string(settings.volume);
        case Key::Renderer:
            for (const RendererName& renderer : kRenderers) {
                if (renderer.path == settings.renderer) {
                    return std::string(renderer.name);
                }
            }
            // A renderer missing from kRenderers writes an empty value.
            break;
    }
    return {};
}

const KeyName& KnownKey(Key key) {
    return kKeys[static_cast<size_t>(key)];
}

// The field takes the value, or its default when there is none; false then.
template <typename Value>
bool Assign(Value& field, std::optional<Value> value, Value fallback) {
    field = value.value_or(fallback);
    return value.has_value();
}

// Applies one setting; a bad value sets the default and returns the warning's ending.
std::string Apply(Settings& settings, const Setting& setting) {
    // A bad value falls back to the default: for "volume=150" the field becomes 100, and the
    // ending reads "is not a volume from 0 to 100; using 100".
    const Settings defaults;
    bool good = false;
    switch (setting.key) {
        case Key::FullScreen:
            good = Assign(settings.fullScreen, ParseSwitch(setting.value), defaults.fullScreen);
            break;
        case Key::Music:
            good = Assign(settings.music, ParseSwitch(setting.value), defaults.music);
            break;
        case Key::Volume:
            good = Assign(settings.volume, ParseVolume(setting.value), defaults.volume);
            break;
        case Key::Renderer:
            good = Assign(settings.renderer, ParseRenderer(setting.value), defaults.renderer);
            break;
    }
    if (good) {
        return {};
    }
    return "is not " + std::string(KnownKey(setting.key).expected) + "; using " +
           ValueText(defaults, setting.key);
}

}  // namespace

SettingsText ParseSettings(std::string_view text) {
    SettingsText parsed;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and a text ending in a newline adds no
        // empty line after it.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        parsed.lines.emplace_back(line);
        // A key set twice is applied twice, so the last value wins, and each bad value warns. Line
        // numbers count from 1 because lines already holds this line.
        if (const auto setting = KnownSetting(line)) {
            const std::string problem = Apply(parsed.settings, *setting);
            if (!problem.empty()) {
                parsed.warnings.push_back("line " + std::to_string(parsed.lines.size()) + ": \"" +
                                          std::string(Trim(line)) + "\" " + problem);
            }
        }
    }
    return parsed;
}

std::string FormatSettings(const Settings& settings, const std::vector<std::string>& lines) {
    std::array<bool, kKeys.size()> written{};
    std::string text;
    for (const std::string& line : lines) {
        // Each line that sets a known key, duplicates included, is rewritten with the current
        // value in key=value form, losing its spacing. Other lines come back unchanged with plain
        // newline endings, since carriage returns were cut when the text was read.
        if (const auto setting = KnownSetting(line)) {
            text +=
                std::string(KnownKey(setting->key).name) + "=" + ValueText(settings, setting->key);
            written[static_cast<size_t>(setting->key)] = true;
        } else {
            text += line;
        }
        text += '\n';
    }
    // Keys that no line set are appended in table order, so an empty list of lines writes all
    // four.
    for (const KeyName& known : kKeys) {
        if (!written[static_cast<size_t>(known.key)]) {
            text += std::string(known.name) + "=" + ValueText(settings, known.key) + '\n';
        }
    }
    return text;
}

std::optional<PresentPath> ParseRenderer(std::string_view name) {
    for (const RendererName& renderer : kRenderers) {
        // Names match in any letter case, so "Hardware" gives Hardware.
        if (SameLetters(name, renderer.name)) {
            return renderer.path;
        }
    }
    return std::nullopt;
}
