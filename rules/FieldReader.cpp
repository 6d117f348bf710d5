#include "rules/FieldReader.h"

#include <utility>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

FieldReader::FieldReader(std::size_t maxLength, Sink sink)
    : maxLength_(maxLength), sink_(std::move(sink)) {
    buffer_.reserve(maxLength_ + 1);
}

bool FieldReader::Feed(std::string_view piece) {
    for (char c : piece) {
        if (stopped_) {
            break;
        }
        if (started_) {
            Take(c);
        } else {
            TakeFirst(c);
        }
    }
    return !stopped_;
}

// The first bytes of the text: a byte-order mark is held back until it is complete and
// then dropped; anything else, the held bytes included, is read as text.
void FieldReader::TakeFirst(char c) {
    if (c == kByteOrderMark[markBytes_]) {
        if (++markBytes_ == kByteOrderMark.size()) {
            started_ = true;
        }
        return;
    }
    started_ = true;
    ReplayMark();
    if (!stopped_) {
        Take(c);
    }
}

void FieldReader::ReplayMark() {
    for (std::size_t i = 0; i < markBytes_ && !stopped_; ++i) {
        Take(kByteOrderMark[i]);
    }
}

void FieldReader::Finish() {
    if (!started_) {
        started_ = true;
        ReplayMark();  // the whole text was the start of a mark
    }
    if (!stopped_ && lineHasText_) {
        EndField();
    }
    lineHasText_ = false;
}

void FieldReader::Take(char c) {
    if (afterCR_) {
        afterCR_ = false;
        if (c == '\n') {
            return;  // the LF of a CR LF pair: the line has already ended
        }
    }
    if (c == '\r' || c == '\n') {
        afterCR_ = (c == '\r');
        EndLine();
        return;
    }
    lineHasText_ = true;
    switch (state_) {
        case State::FieldStart:
            if (c == ',') {
                EndField();
            } else if (c == '"') {
                state_ = State::Quoted;
            } else if (!IsBlank(c)) {
                state_ = State::Unquoted;
                Append(c);
                keptLength_ = length_;
            }
            break;
        case State::Unquoted:
            if (c == ',') {
                EndField();
            } else {
                Append(c);
                if (!IsBlank(c)) {
                    keptLength_ = length_;
                }
            }
            break;
        case State::Quoted:
            if (c == '"') {
                state_ = State::AfterQuote;
            } else {
                Append(c);
                keptLength_ = length_;  // blanks inside the marks belong to the field
            }
            break;
        case State::AfterQuote:
            if (c == ',') {
                EndField();
            }
            break;
    }
}

void FieldReader::Append(char c) {
    ++length_;
    if (buffer_.size() <= maxLength_) {
        buffer_.push_back(c);
    }
}

void FieldReader::EndLine() {
    EndField();
    lineHasText_ = false;
}

void FieldReader::EndField() {
    Field field;
    if (keptLength_ > maxLength_) {
        field.tooLong = true;
    } else {
        field.text = std::string_view(buffer_).substr(0, keptLength_);
    }
    state_ = State::FieldStart;
    if (!sink_(field)) {
        stopped_ = true;
    }
    buffer_.clear();
    length_ = 0;
    keptLength_ = 0;
}
