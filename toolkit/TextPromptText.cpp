/*
 * Holds the prompt's UTF-8 text and edits it a whole character at a time. A character is counted
 * by its lead byte, meaning any byte that is not of the form 10xxxxxx. Insert stops appending at
 * the character limit, and Backspace removes bytes back to and including the last lead byte.
 */
#include "toolkit/TextPromptText.h"

namespace {

bool IsContinuation(unsigned char byte) {
    // UTF-8 continuation bytes have the top two bits 10.
    return (byte & 0xC0) == 0x80;
}

size_t CountCharacters(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char byte : utf8) {
        if (!IsContinuation(byte)) {
            ++count;
        }
    }
    return count;
}

}  // namespace

size_t TextPromptText::Characters() const {
    return CountCharacters(text_);
}

void TextPromptText::Insert(const std::string& utf8) {
    // Cannot underflow, because Insert, the only way text grows, never goes past kMaxCharacters.
    size_t room = kMaxCharacters - Characters();
    size_t end = 0;
    // Take whole characters while there is room: a character is its lead byte and the
    // continuation bytes after it.
    while (end < utf8.size() && room > 0) {
        ++end;
        while (end < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[end]))) {
            ++end;
        }
        --room;
    }
    // Appends only the prefix that fits. A character is never split between kept and dropped
    // bytes.
    text_.append(utf8, 0, end);
}

void TextPromptText::Backspace() {
    // For "é", stored as two bytes, the first pop removes a continuation byte and the loop
    // continues. The second removes the lead byte and stops.
    while (!text_.empty()) {
        unsigned char last = static_cast<unsigned char>(text_.back());
        text_.pop_back();
        if (!IsContinuation(last)) {
            break;
        }
    }
}
