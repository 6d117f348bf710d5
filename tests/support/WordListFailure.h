#pragma once

#include <exception>
#include <string>

#include "rules/WordList.h"

// The reason the word list gives when it cannot read path, as a start-up failure shows
// it under the general message; empty when it can be read.
inline std::string WordListFailure(const std::string& path) {
    try {
        WordList().Load(path);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}
