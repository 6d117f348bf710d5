#pragma once

#include <string>

// A font as a window layout names it: a family name, a size in points and a weight.
struct FontSpec {
    std::string Name = "Arial";
    double Size = 8.25;  // points
    bool Bold = false;

    bool operator==(const FontSpec&) const = default;
};
