#pragma once
// An output channel (screen, printer, file) made of the output steps: text
// items, free-format and template numbers, 14-column zones and line ends.
// Each channel keeps its current column so zones can be honoured.
#include <string>
#include <string_view>

namespace veldar {

class Channel {
public:
    virtual ~Channel() = default;

    Channel& text(std::string_view s);               // a text item, unchanged
    Channel& number(float v);                        // free format with its trailing blank
    Channel& templ(float v, std::string_view tmpl);  // through a "#" template
    Channel& zone();                                 // pad to the next zone (1, 15, 29, 43, 57, 71)
    Channel& end_line();                             // end the statement's line
    Channel& line(std::string_view s) { return text(s).end_line(); }

    virtual int column() const = 0;  // 1-based current column

    // Finish the output: a device flushes, a printer command is waited for and
    // how it ended is checked. Nothing to do for text kept in memory.
    virtual void close() {}

protected:
    virtual void emit(std::string_view s) = 0;  // write characters at the current column
    virtual void emit_line_end() = 0;           // CR LF on files and printers
    virtual bool limited_to_80_columns() const = 0;
};

// A channel collecting bytes with CR LF line ends and keeping its column:
// files in memory, and printers, which hand each finished line on.
class ByteChannel : public Channel {
public:
    explicit ByteChannel(bool printer = false) : printer_(printer) { bytes_.reserve(4096); }

    const std::string& bytes() const { return bytes_; }
    std::string take() {  // the bytes so far; the channel starts empty again
        std::string out;
        out.swap(bytes_);
        return out;
    }
    int column() const override { return column_; }

protected:
    void emit(std::string_view s) override;
    void emit_line_end() override;
    bool limited_to_80_columns() const override { return printer_; }

    // Called after each CR LF; a printer sends the collected bytes on here.
    virtual void line_ended() {}

private:
    std::string bytes_;
    int column_ = 1;
    bool printer_;
};

}  // namespace veldar
