// The settings file: its text read and written (a pure function fed with text), and the
// file itself in a config folder of the test's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "app/SettingsText.h"
#include "system/SafeFile.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Starts from the default Settings and overrides three fields, so the renderer keeps its default
// of auto.
Settings Make(bool fullScreen, bool music, int32_t volume) {
    Settings settings;
    settings.fullScreen = fullScreen;
    settings.music = music;
    settings.volume = volume;
    return settings;
}

// Only the renderer differs from the defaults, which the format test below shows as fullscreen
// true, music on, volume 100 and renderer auto.
Settings WithRenderer(PresentPath renderer) {
    Settings settings;
    settings.renderer = renderer;
    return settings;
}

// Keys and values are trimmed and read without regard to case. A later line for a key replaces an
// earlier one, so "volume=20" then "volume=30" gives 30. Comments, unknown keys and lines without
// '=' are passed over silently. A bad value warns with its 1-based line number and puts that key
// back to its default even after a good line, so "music=off" then "music=what" ends with music on.
TEST(SettingsText, ReadsGoodDamagedAndMissingValues) {
    struct Case {
        const char* text;
        Settings expected;
        std::vector<std::string> warnings;
    };
    // Default-constructed settings are the expected result for the empty text and for every case
    // whose values all fall back.
    const Settings defaults;
    const std::vector<Case> cases{
        {"", defaults, {}},
        {"fullscreen=false\nmusic=off\nvolume=30\n", Make(false, false, 30), {}},
        {" fullscreen = FALSE \r\nmusic=On\r\nvolume= 0\r\n", Make(false, true, 0), {}},
        {"fullscreen=no\nmusic=0\nvolume=100", Make(false, false, 100), {}},
        {"# a comment\ncolour=red\nvolume=5\nno equals sign", Make(true, true, 5), {}},
        {"volume=20\nvolume=30\n", Make(true, true, 30), {}},
        {"music=off\nvolume=loud\n",
         Make(true, false, 100),
         {"line 2: \"volume=loud\" is not a volume from 0 to 100; using 100"}},
        {"volume=101\nvolume=-1\nvolume=80%\nvolume=\n",
         defaults,
         {"line 1: \"volume=101\" is not a volume from 0 to 100; using 100",
          "line 2: \"volume=-1\" is not a volume from 0 to 100; using 100",
          "line 3: \"volume=80%\" is not a volume from 0 to 100; using 100",
          "line 4: \"volume=\" is not a volume from 0 to 100; using 100"}},
        {"fullscreen=maybe\nmusic=loud\n",
         defaults,
         {"line 1: \"fullscreen=maybe\" is not true or false; using true",
          "line 2: \"music=loud\" is not on or off; using on"}},
        {"music=off\nmusic=what\n",
         defaults,
         {"line 2: \"music=what\" is not on or off; using on"}},
        {"renderer=hardware\n", WithRenderer(PresentPath::Hardware), {}},
        {" renderer = Software \r\n", WithRenderer(PresentPath::Software), {}},
        {"renderer=software\nrenderer=auto\n", defaults, {}},
        {"renderer=hardware\nrenderer=gpu\n",
         defaults,
         {"line 2: \"renderer=gpu\" is not auto, hardware or software; using auto"}},
    };
    // Each case is parsed on its own, and its text is streamed with both expectations so a failing
    // case names itself.
    for (const Case& c : cases) {
        const SettingsText parsed = ParseSettings(c.text);
        EXPECT_EQ(parsed.settings, c.expected) << c.text;
        EXPECT_EQ(parsed.warnings, c.warnings) << c.text;
    }
}

TEST(SettingsText, BinaryJunkIsKeptAsLinesAndNeverASetting) {
    // The explicit length keeps the NUL bytes, which the constructor from a plain C string would
    // stop at.
    const std::string junk("\x00\xff=\x01\nvolume=7\n\x00", 15);
    const SettingsText parsed = ParseSettings(junk);
    EXPECT_EQ(parsed.settings.volume, 7);
    // Splitting on '\n' gives three lines, the last being the byte after the final newline; lines
    // keeps each as raw text so it can be written back unchanged.
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.lines[0], std::string("\x00\xff=\x01", 4));
    // The junk line's key is not a known one, so it is ignored like any unknown line, with no
    // warning.
    EXPECT_TRUE(parsed.warnings.empty());
}

TEST(SettingsText, WritingKeepsUnknownLinesAndAddsMissingKeys) {
    const std::vector<std::string> lines{"# mine", "music=off", "colour=red", "volume=loud",
                                         "renderer=hardware"};
    // Known keys are rewritten where they stand, even "volume=loud", which becomes volume=70;
    // unknown lines and comments stay, and the missing fullscreen key is appended at the end.
    EXPECT_EQ(FormatSettings(Make(false, true, 70), lines),
              "# mine\nmusic=on\ncolour=red\nvolume=70\nrenderer=auto\nfullscreen=false\n");
    // With no lines to keep, every key is written, in the order fullscreen, music, volume,
    // renderer.
    EXPECT_EQ(FormatSettings(Settings(), {}),
              "fullscreen=true\nmusic=on\nvolume=100\nrenderer=auto\n");
    for (const Settings& settings :
         {Settings(), Make(false, false, 0), Make(true, false, 55),
          WithRenderer(PresentPath::Hardware), WithRenderer(PresentPath::Software)}) {
        // Whatever the old lines hold, parsing the formatted text gives back exactly the settings
        // that were written.
        EXPECT_EQ(ParseSettings(FormatSettings(settings, lines)).settings, settings);
    }
}

// A settings file in a folder of the test's own.
class SettingsFileTest : public ::testing::Test {
  protected:
    // Reads the file as the program does; the warnings it gave are in warnings.
    Settings Load() {
        // Load reports its warnings to the stream it is given, and Saved then returns what it
        // read, or the defaults when nothing usable was found.
        std::ostringstream stream;
        file.Load(stream);
        warnings = stream.str();
        return file.Saved();
    }

    ScratchFolder folder;
    // The parent folder does not exist at first; each test creates it or relies on Save to make
    // it.
    fs::path path = folder / "wordtumbler" / "settings.txt";
    SettingsFile file{path};
    std::string warnings;
};

TEST_F(SettingsFileTest, MissingUnreadableOrDamagedFilesGiveTheDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> contents;  // none: no file
        bool folderInstead;
        bool warned;
    };
    // 70 KiB of one character: the loader warns and keeps the defaults rather than reading it.
    const std::string large(70 * 1024, 'x');
    for (const Case& c : {Case{"missing", std::nullopt, false, false},
                          Case{"a folder in its place", std::nullopt, true, false},
                          Case{"empty", std::string(), false, false},
                          Case{"bad values", std::string("volume=loud\nmusic=?\n"), false, true},
                          Case{"far too large", large, false, true}}) {
        // Clearing the path first keeps one case's file or folder from carrying into the next.
        fs::remove_all(path);
        fs::create_directories(path.parent_path());
        // A folder at the file's path gives the defaults without a warning, just as a missing file
        // does.
        if (c.folderInstead) {
            fs::create_directories(path);
        }
        if (c.contents) {
            WriteBytes(path, *c.contents);
        }
        // Even the bad-values case ends at the defaults, because each bad value falls back to its
        // default.
        EXPECT_EQ(Load(), Settings()) << c.name;
        EXPECT_EQ(!warnings.empty(), c.warned) << c.name << ": " << warnings;
    }
}

TEST_F(SettingsFileTest, EveryBadValueIsOneLineNamingTheFile) {
    fs::create_directories(path.parent_path());
    WriteBytes(path, "fullscreen=false\nvolume=loud\nmusic=?\n");
    // The good fullscreen line still counts; only the two bad lines fall back.
    EXPECT_EQ(Load(), Make(false, true, 100));
    // Each warning starts with "Wordtumbler: " and the full path, then the line number and the
    // same text ParseSettings gives.
    EXPECT_EQ(warnings, "Wordtumbler: " + path.string() +
                            ", line 2: \"volume=loud\" is not a volume from 0 to 100; using 100\n"
                            "Wordtumbler: " +
                            path.string() + ", line 3: \"music=?\" is not on or off; using on\n");
}

TEST_F(SettingsFileTest, SavingMakesTheFolderAndKeepsWhatItDoesNotKnow) {
    std::ostringstream errors;
    // Save creates the missing wordtumbler folder itself.
    ASSERT_TRUE(file.Save(Make(false, true, 40), errors));
    EXPECT_EQ(ReadBytes(path), "fullscreen=false\nmusic=on\nvolume=40\nrenderer=auto\n");

    // CRLF line ends in a hand-written file are read, and the rewrite below writes plain '\n'
    // endings.
    WriteBytes(path, "# written by hand\r\nmusic=off\r\nwindow-size=big\r\n");
    EXPECT_EQ(Load(), Make(true, false, 100));
    ASSERT_TRUE(file.Save(Make(true, true, 90), errors));
    // music is rewritten in place, window-size is kept, and the three missing keys follow in their
    // fixed order.
    EXPECT_EQ(ReadBytes(path),
              "# written by hand\nmusic=on\nwindow-size=big\nfullscreen=true\n"
              "volume=90\nrenderer=auto\n");
    // After a successful save, Saved reports the settings just written, not the ones last loaded.
    EXPECT_EQ(file.Saved(), Make(true, true, 90));
    EXPECT_EQ(errors.str(), "");
    // SafeFileTempPath names the temporary file a save goes through; it must not outlast a
    // successful save.
    EXPECT_FALSE(fs::exists(SafeFileTempPath(path))) << "no new file is left behind";
}

TEST_F(SettingsFileTest, AFileThatCannotBeWrittenSaysSoOnceAndKeepsTheOldSettings) {
    // A folder where the settings folder should be: nothing can be written there.
    WriteBytes(folder / "wordtumbler", "a file, not a folder");
    std::ostringstream errors;
    // A regular file stands where the wordtumbler folder should be, so the folder cannot be made
    // and Save returns false.
    EXPECT_FALSE(file.Save(Make(false, false, 10), errors));
    EXPECT_EQ(errors.str(),
              "Wordtumbler: the settings could not be saved in " + path.string() + "\n");
    // A failed save leaves Saved at what it held before, here the defaults.
    EXPECT_EQ(file.Saved(), Settings());
}

// XDG_CONFIG_HOME set for one test, put back afterwards.
class ConfigHome final {
  public:
    // The old value is kept only when the variable is set, so the destructor can tell unset from
    // empty; a null value unsets the variable.
    explicit ConfigHome(const char* value) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv("XDG_CONFIG_HOME", value, 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    // Puts back the earlier value, or unsets the variable if it was unset before, so later tests
    // see the environment as it was.
    ~ConfigHome() {
        if (old_) {
            setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    // Copying is deleted so the environment is restored exactly once.
    ConfigHome(const ConfigHome&) = delete;
    ConfigHome& operator=(const ConfigHome&) = delete;

  private:
    std::optional<std::string> old_;
};

#ifndef _WIN32
// An absolute XDG_CONFIG_HOME is used as the config folder; unset, empty or relative values fall
// back to $HOME/.config.
TEST(SettingsFileLocation, TheUsersConfigFolderOrDotConfig) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const fs::path dotConfig = fs::path(home) / ".config" / "wordtumbler" / "settings.txt";
    struct Case {
        const char* xdgConfigHome;
        fs::path expected;
    };
    for (const Case& c :
         {Case{"/tmp/wt-config", "/tmp/wt-config/wordtumbler/settings.txt"},
          Case{nullptr, dotConfig}, Case{"", dotConfig}, Case{"relative/config", dotConfig}}) {
        // Scoped to the loop body, so each case's value is put back before the next case sets its
        // own.
        ConfigHome set(c.xdgConfigHome);
        EXPECT_EQ(SettingsFile::UserPath(), c.expected)
            << (c.xdgConfigHome ? c.xdgConfigHome : "unset");
    }
}
#endif

}  // namespace
