#pragma once

#include <string>

// A font as a window layout names it: a family name, a size in points and a weight.
struct FontChoice {
    std::string Name = "Arial";
    double Size = 8.25;  // points
    bool Bold = false;

    bool operator==(const FontChoice&) const = default;
};
