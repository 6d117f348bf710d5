/*
 * Turns the simulator's command line into SimOptions. Arguments come in name and value pairs and
 * are applied in turn, with a later repeat overwriting an earlier one. The required ones are then
 * checked, and the draws file and the optional keys file are read. Each failure leaves a message
 * in error and returns false or nullopt; file errors name the path and the line.
 */
#include "tools/sim/SimOptions.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

const char* const kSimUsage =
    "usage: wordtumbler-sim --data DIR --rnd FILE --second S --until MS [--keys FILE] "
    "[--every N]";

namespace {

// The whole text must be a number: "12x", " 12", "+5" and the empty string are refused, and so is
// a value out of range for Number.
template <typename Number>
bool ParseWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// A trailing '\r' is dropped along with spaces and tabs, so files with CRLF line ends read the
// same.
std::string TrimLine(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.pop_back();
    }
    size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

// The classic locale makes "0.5" parse the same under any global locale. The range check is made
// after the narrowing, so 0.99999999 becomes 1.0f and is refused.
bool ParseDraw(const std::string& text, float& value) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double parsed = 0.0;
    if (!(in >> parsed) || !(in >> std::ws).eof()) {
        return false;
    }
    value = static_cast<float>(parsed);
    return value >= 0.0f && value < 1.0f;
}

// Only the file names are kept here; the files are read once all the arguments are in.
bool ApplyOption(SimOptions& options, const std::string& name, const std::string& value,
                 std::string& rndFile, std::string& keysFile, std::string& error) {
    if (name == "--data") {
        options.dataDir = value;
    } else if (name == "--rnd") {
        rndFile = value;
    } else if (name == "--keys") {
        keysFile = value;
    } else if (name == "--second") {
        if (!ParseWhole(value, options.second) || options.second < 0 || options.second > 59) {
            error = "--second takes a whole number from 0 to 59";
            return false;
        }
    } else if (name == "--until") {
        if (!ParseWhole(value, options.until) || options.until < 0) {
            error = "--until takes a whole number of milliseconds, 0 or more";
            return false;
        }
    } else if (name == "--every") {
        if (!ParseWhole(value, options.every) || options.every < 1) {
            error = "--every takes a whole number, 1 or more";
            return false;
        }
    } else {
        error = "unknown argument " + name;
        return false;
    }
    return true;
}

// Hands every non-blank line of a file, trimmed, to readLine with its line number; stops
// at the first line readLine refuses and says where.
bool ReadLines(const std::string& path, const std::string& what,
               const std::function<bool(const std::string&)>& readLine, std::string& error) {
    std::ifstream in{std::filesystem::path(path)};
    if (!in) {
        error = "cannot read the " + what + " file " + path;
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        line = TrimLine(line);
        if (!line.empty() && !readLine(line)) {
            error = path + " line " + std::to_string(lineNumber) + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

// A readable file with only blank lines is still an error, since Rnd needs at least one draw.
bool ReadDraws(const std::string& path, std::vector<float>& draws, std::string& error) {
    const bool read = ReadLines(
        path, "draws",
        [&](const std::string& line) {
            float value = 0.0f;
            if (!ParseDraw(line, value)) {
                error = "not a real in [0, 1)";
                return false;
            }
            draws.push_back(value);
            return true;
        },
        error);
    if (read && draws.empty()) {
        error = "the draws file " + path + " holds no draw";
        return false;
    }
    return read;
}

bool ReadKeys(const std::string& path, std::multimap<int32_t, int16_t>& keys, std::string& error) {
    return ReadLines(
        path, "keys",
        [&](const std::string& line) {
            // "1500 37" gives key code 37 at 1500 ms; any run of spaces or tabs may separate the
            // two numbers, and a code beyond int16_t is refused.
            const size_t gap = line.find_first_of(" \t");
            int32_t ms = 0;
            int16_t code = 0;
            if (gap == std::string::npos || !ParseWhole(line.substr(0, gap), ms) ||
                !ParseWhole(TrimLine(line.substr(gap + 1)), code) || ms < 0) {
                error = "expected \"MS CODE\"";
                return false;
            }
            keys.emplace(ms, code);
            return true;
        },
        error);
}

std::optional<SimOptions> ParseSimArgs(const std::vector<std::string>& args, std::string& error) {
    SimOptions options;
    std::string rndFile;
    std::string keysFile;
    // These flags track presence, because 0 is a valid value for both options and so cannot mark
    // an absent one.
    bool haveSecond = false;
    bool haveUntil = false;
    for (size_t i = 0; i < args.size(); i += 2) {
        // A name with no value after it, such as a lone "--every", is reported here.
        if (i + 1 >= args.size()) {
            error = args[i] + " needs a value";
            return std::nullopt;
        }
        if (!ApplyOption(options, args[i], args[i + 1], rndFile, keysFile, error)) {
            return std::nullopt;
        }
        haveSecond = haveSecond || args[i] == "--second";
        haveUntil = haveUntil || args[i] == "--until";
    }
    // The required arguments are checked before any file is opened, so a missing option is
    // reported ahead of any file error.
    if (options.dataDir.empty() || rndFile.empty() || !haveSecond || !haveUntil) {
        error = "--data, --rnd, --second and --until are required";
        return std::nullopt;
    }
    if (!ReadDraws(rndFile, options.draws, error)) {
        return std::nullopt;
    }
    if (!keysFile.empty() && !ReadKeys(keysFile, options.keys, error)) {
        return std::nullopt;
    }
    return options;
}
