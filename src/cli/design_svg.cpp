/*
 * Draws the calculated array as SVG text to true scale. Units maps inches to the drawing's units
 * (inches, or millimetres for a metric design) and labels lengths in inches or metres. Svg builds
 * the markup into one string that take hands back. design_svg sizes the text from the closest
 * element spacing and sets the viewBox margins from the longest element and the legend. It then
 * draws the boom, the elements, the boom's dimension line and the feed point, and finally adds the
 * labels.
 */
#include "cli/design_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "calc/element_table.h"
#include "calc/units.h"
#include "format/free_format.h"
#include "format/template_format.h"

namespace veldar {
namespace {

// The rendered width in pixels; the height follows from the viewBox's aspect ratio.
constexpr double kPixelWidth = 1200.0;

// A coordinate in the drawing's units: the shortest digits, a decimal point whatever the locale.
std::string num(double v) {
    char buf[32];
    // to_chars always writes '.' and the shortest digits that read back as the same float, so the
    // value is narrowed to float first.
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return std::string(buf, r.ptr);
}

std::string trimmed(std::string s) {
    // An all-blank string becomes empty: erase(0, npos) removes everything, and find_last_not_of
    // then gives npos, so npos + 1 is 0.
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct Units {
    bool metric;
    // Drawing coordinates: inches, or millimetres for a metric design.
    double of(float inches) const {
        // Coordinates are millimetres for a metric design, but labels are in metres.
        return metric ? static_cast<double>(millimetres(inches)) : static_cast<double>(inches);
    }
    std::string label(float inches) const {
        return metric ? trimmed(template_format(metres(inches), "##.###")) + " m"
                      : trimmed(template_format(inches, "###.###")) + " in";
    }
};

class Svg {
public:
    void line(double x1, double y1, double x2, double y2, double width, std::string_view extra = "") {
        out_ += "  <line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) +
                "\" stroke-width=\"" + num(width) + "\"" + std::string(extra) + "/>\n";
    }
    // Text reading upwards from (x, y), or ending at it with anchor "end".
    void upright_text(double x, double y, std::string_view anchor, const std::string& text) {
        out_ += "  <text x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + std::string(anchor) +
                "\" dominant-baseline=\"middle\" transform=\"rotate(-90 " + num(x) + " " + num(y) + ")\">" + text +
                "</text>\n";
    }
    void text(double x, double y, std::string_view anchor, const std::string& text) {
        out_ += "  <text x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + std::string(anchor) + "\">" +
                text + "</text>\n";
    }
    void raw(std::string_view s) { out_ += s; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

}  // namespace

std::string design_svg(const Design& d) {
    const Units u{d.metric()};
    const int n = loop_limit(d.N);
    // X is indexed from 0 and L from 1, so X(n - 1) is the last element's position: the boom
    // length measured from element 1.
    const double boom = u.of(d.X(n - 1));
    const double longest = u.of(d.L(1));
    // Starts from the boom (or the longest element if the boom is 0), then takes the smallest
    // spacing D(1) to D(n - 1).
    double closest = boom > 0 ? boom : longest;
    for (int i = 1; i < n; ++i) closest = std::min(closest, u.of(d.D(i)));
    // Text sized to fit between the closest elements, never larger than the array warrants.
    const double font = std::clamp(closest * 0.5, longest / 200.0, longest / 30.0);
    const double gap = font * 0.5;
    const double label = font * 11.0;  // room for a label read upwards
    const std::string heading = trimmed(free_format(d.N)) + " elements, " + trimmed(free_format(d.F1)) + " to " +
                                trimmed(free_format(d.FH)) + " MHz, " + (u.metric ? "metres" : "inches");
    const std::string legend = "L: element length.  X: position along the boom from element 1, the rear.";
    // Wide enough for the legend at about 0.6 of the font size a character.
    const double left = -font * 3.0;
    // The right edge lies six font sizes past the boom for the "feed" text, or farther if the
    // legend needs more room.
    const double right = std::max(boom + font * 6.0, left + font * (2.0 + 0.6 * static_cast<double>(legend.size())));
    // The vertical extent covers half the longest element plus the gap and label room, then the
    // two heading lines above and the dimension line below.
    const double top = -longest / 2.0 - gap - label - font * 4.5;
    const double bottom = longest / 2.0 + gap + label + font * 4.0;
    const double width = right - left, height = bottom - top;

    Svg s;
    s.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    s.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kPixelWidth) + "\" height=\"" +
          num(std::ceil(kPixelWidth * height / width)) + "\" viewBox=\"" + num(left) + " " + num(top) + " " +
          num(width) + " " + num(height) + "\" font-family=\"sans-serif\" font-size=\"" + num(font) + "\">\n");
    s.raw("  <title>" + trimmed(free_format(d.N)) + "-element log-periodic dipole array, " +
          trimmed(free_format(d.F1)) + " - " + trimmed(free_format(d.FH)) + " MHz</title>\n");
    s.raw("  <rect x=\"" + num(left) + "\" y=\"" + num(top) + "\" width=\"" + num(width) + "\" height=\"" +
          num(height) + "\" fill=\"white\"/>\n");
    s.raw("  <g stroke=\"black\" fill=\"none\">\n");
    s.line(0, 0, boom, 0, font * 0.3, " stroke=\"grey\"");
    for (int i = 1; i <= n; ++i) {
        // Each element is drawn centred on the boom line at y = 0, from -half to +half.
        const double x = u.of(d.X(i - 1)), half = u.of(d.L(i)) / 2.0;
        s.line(x, -half, x, half, font * 0.12);
    }
    // The boom's dimension line below the labels, with its end ticks.
    const double dim = longest / 2.0 + gap + label + font * 1.5;
    s.line(0, dim, boom, dim, font * 0.06);
    s.line(0, dim - font * 0.6, 0, dim + font * 0.6, font * 0.06);
    s.line(boom, dim - font * 0.6, boom, dim + font * 0.6, font * 0.06);
    s.raw("  </g>\n");
    // The feed point is at the boom's far end, the front element.
    s.raw("  <circle cx=\"" + num(boom) + "\" cy=\"0\" r=\"" + num(font * 0.5) + "\" fill=\"red\"/>\n");
    s.raw("  <g fill=\"black\">\n");
    s.text(boom + font, -font * 0.3, "start", "feed");
    for (int i = 1; i <= n; ++i) {
        const double x = u.of(d.X(i - 1)), half = u.of(d.L(i)) / 2.0;
        const std::string number = std::to_string(i);
        // Each L label reads upwards from just above its element, and each X label reads upwards
        // ending just below it.
        s.upright_text(x, -half - gap, "start", "L" + number + " = " + u.label(d.L(i)));
        s.upright_text(x, half + gap, "end", "X" + number + " = " + u.label(d.X(i - 1)));
    }
    s.text(boom / 2.0, dim - font * 0.4, "middle", "boom = " + u.label(d.X(n - 1)));
    s.text(left + font, top + font * 1.5, "start", heading);
    s.text(left + font, top + font * 3.0, "start", legend);
    s.raw("  </g>\n</svg>\n");
    return s.take();
}

}  // namespace veldar
