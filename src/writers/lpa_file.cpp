#include "writers/lpa_file.h"

#include <optional>

#include "core/failure.h"
#include "format/channel.h"
#include "format/line_entry.h"

namespace veldar {
namespace {

constexpr std::size_t kMaxItemLength = 255;  // no number is longer; a longer item is not one

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next number of the file. Blanks and line ends before it are skipped; a
// comma after it (and the blanks around that comma) is taken with it.
float next_number(std::istream& in) {
    int c = in.get();
    while (c != EOF && is_blank(c)) c = in.get();
    if (in.bad() || c == EOF) fail("input past end");
    std::string item;
    while (c != EOF && !is_blank(c) && c != ',') {
        if (item.size() == kMaxItemLength) fail("not a number in the file");
        item.push_back(static_cast<char>(c));
        c = in.get();
    }
    if (in.bad()) fail("input past end");
    while (c != EOF && c != ',' && (c == ' ' || c == '\t')) c = in.get();
    if (c != EOF && c != ',') in.unget();                // a line end or the next item
    if (item.empty()) fail("not a number in the file");  // an empty item before a comma
    const std::optional<float> v = parse_number_entry(item);
    if (!v) fail("not a number in the file");
    return *v;
}

}  // namespace

std::string lpa_file(const Design& d) {
    ByteChannel out;
    out.number(d.F1).number(d.FH).number(d.TAU).number(d.SIGMA).number(d.BL).number(d.N);
    out.number(d.D(1)).number(d.L(1)).number(d.DIA).end_line();
    return out.take();
}

void read_lpa(std::istream& in, Design& d) {
    d.F1 = next_number(in);
    d.FH = next_number(in);
    d.TAU = next_number(in);
    d.SIGMA = next_number(in);
    d.BL = next_number(in);
    d.N = next_number(in);
    d.D(1) = next_number(in);
    d.L(1) = next_number(in);
    d.DIA = next_number(in);
}

}  // namespace veldar
