/*
 * Builds every output step on emit and emit_line_end, so each channel kind only writes characters,
 * ends lines and reports its column.
 */
#include "format/channel.h"

#include "format/free_format.h"
#include "format/template_format.h"

namespace veldar {

Channel& Channel::text(std::string_view s) {
    emit(s);
    return *this;
}

Channel& Channel::number(float v) {
    char buf[kFreeFormatSpace];
    return text(std::string_view(buf, free_format_to(v, buf)));
}

Channel& Channel::templ(float v, std::string_view tmpl) { return text(template_format(v, tmpl)); }

Channel& Channel::zone() {
    const int c = column();
    // Column 1 gives 15, column 15 gives 29 and column 20 gives 29; a column already at a zone
    // start still moves on to the next zone.
    int next = ((c - 1) / 14 + 1) * 14 + 1;
    // From column 71 the next zone is 85; a printer ends the line instead of padding past 80.
    if (next > 80 && limited_to_80_columns()) {
        emit_line_end();
        return *this;
    }
    emit(std::string(static_cast<std::size_t>(next - c), ' '));
    return *this;
}

Channel& Channel::end_line() {
    emit_line_end();
    return *this;
}

void ByteChannel::emit(std::string_view s) {
    bytes_.append(s);
    column_ += static_cast<int>(s.size());
}

void ByteChannel::emit_line_end() {
    bytes_ += "\r\n";
    column_ = 1;
    line_ended();
}

}  // namespace veldar
