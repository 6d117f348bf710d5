#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Splits text into fields the way the word list is written by hand: a field ends at a
// comma or at a line end (LF, CR LF or a lone CR); blanks (spaces, tabs) around a field
// are dropped; a field wrapped in double quotation marks is taken without the marks and
// keeps its commas and blanks. Details a hand editor relies on:
//  - a blank line is one empty field, and so is the gap after a trailing comma;
//  - the line end of the last line does not start another field;
//  - a quote left open ends at the line end, so one broken line never swallows the rest
//    of the file;
//  - text after a closing quote, up to the next comma or line end, is ignored;
//  - a quote inside an unquoted field is an ordinary character;
//  - a UTF-8 byte-order mark at the very start (Windows editors write one) is skipped.
// The text may arrive in pieces of any size. Memory stays bounded however long a line
// is: a field longer than the limit is reported as too long, without its text.
class FieldReader final {
  public:
    struct Field {
        std::string_view text;  // empty when tooLong
        bool tooLong = false;
    };
    // Receives every field in order; returns false to stop the reading.
    using Sink = std::function<bool(const Field&)>;

    FieldReader(std::size_t maxLength, Sink sink);
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Reads the next piece of the text. Returns false once the sink has asked to stop.
    bool Feed(std::string_view piece);
    // The end of the text: hands over a last field that no line end closed.
    void Finish();

  private:
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };

    void TakeFirst(char c);
    void ReplayMark();
    void Take(char c);
    void Append(char c);
    void EndField();
    void EndLine();

    std::size_t maxLength_;
    Sink sink_;
    State state_ = State::FieldStart;
    std::string buffer_;          // the field's first maxLength + 1 characters at most
    std::size_t length_ = 0;      // characters in the field so far, trailing blanks included
    std::size_t keptLength_ = 0;  // length without trailing blanks (unquoted fields)
    bool lineHasText_ = false;    // something since the last line end
    bool afterCR_ = false;        // the previous character was a CR (CR LF is one line end)
    bool stopped_ = false;
    bool started_ = false;       // past the byte-order mark, or sure there is none
    std::size_t markBytes_ = 0;  // bytes of a byte-order mark seen so far
};
