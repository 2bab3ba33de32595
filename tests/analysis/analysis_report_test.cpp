// The texts of an analysis: table, CSV, JSON and Touchstone, whole, in the
// program's locale and in a decimal-comma one.
#include "analysis/analysis_report.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace veldar {
namespace {

// Row a is an ordinary result. Row b copies a and changes it: zero impedance, gamma 1, infinite
// SWR and minus-infinite realized gain. This runs every writer through non-finite values. Its F/B
// of -0.001 is expected in the table and CSV as 0.00. Row b keeps a's gain and F/R.
AnalysisReport two_rows() {
    AnalysisReport r;
    r.source = "the design, its deck as saved";
    r.segmentation = "11 wires, 15 segments each, 165 in all";
    r.z0 = 150.25;
    r.chart = ChartEstimate{7.5, 18.0};
    r.feeder = FeederForRin{50.0, 72.125};
    Figures a;
    a.freq_mhz = 14.0;
    a.r = 150.14;
    a.x = -10.276;
    a.gamma = 0.0342;
    a.swr = 1.0708;
    a.gain_dbi = 6.52;
    a.realized_dbi = 6.5149;
    a.fb_db = 14.77;
    a.fr_db = 14.77;
    Figures b = a;
    b.freq_mhz = 14.5;
    b.r = 0.0;
    b.x = 0.0;
    b.gamma = 1.0;
    b.swr = std::numeric_limits<double>::infinity();
    b.realized_dbi = -std::numeric_limits<double>::infinity();
    b.fb_db = -0.001;
    r.rows = {a, b};
    return r;
}

// The table, CSV and Touchstone texts must match whole. The JSON only has to contain three
// fragments: z0_ohm as the last key, the infinite SWR as null, and chart_estimate with fb_db
// before gain_dbi. The feeder's 72.125 ohms is expected as 72.12.
void expect_texts(const AnalysisReport& r) {
    EXPECT_EQ(table_text(r),
              "source:    the design, its deck as saved\n"
              "segments:  11 wires, 15 segments each, 165 in all\n"
              "SWR against 150.25 ohms; gains in dBi, power gain forward (theta 90, phi 0)\n"
              "chart estimate: gain 7.50 dBi, front-to-back 18.00 dB\n"
              "feeder for an input resistance of 50.00 ohms: 72.12 ohms\n"
              "\n"
              "       MHz     R ohm     X ohm     SWR    gain realized  F/B dB  F/R dB\n"
              "   14.0000    150.14    -10.28    1.07    6.52     6.51   14.77   14.77\n"
              "   14.5000      0.00      0.00     inf    6.52     -inf    0.00   14.77\n");
    EXPECT_EQ(csv_text(r),
              "freq_mhz,r_ohm,x_ohm,swr,gain_dbi,fb_db,realized_gain_dbi,fr_db,chart_gain_dbi,chart_fb_db\n"
              "14,150.1400,-10.2760,1.0708,6.52,14.77,6.5149,14.77,7.50,18.00\n"
              "14.5,0.0000,0.0000,inf,6.52,0.00,-inf,14.77,7.50,18.00\n");
    // The table and CSV frequencies take different forms (14.0000 against 14), and the Touchstone
    // rows follow the CSV form. Row b's zero impedance against 150.25 gives (0 - 150.25) / (0 +
    // 150.25) = -1, written "-1 0".
    EXPECT_EQ(s1p_text(r),
              "! VELDAR analysis: the design, its deck as saved\n"
              "# MHZ S RI R 150.25\n"
              "14 0.0008031157644842662 -0.0341813881367694\n"
              "14.5 -1 0\n");
    const std::string json = json_text(r);
    EXPECT_NE(json.find("\"z0_ohm\": 150.25\n}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"swr\": null,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"chart_estimate\": {\n    \"fb_db\": 18.0,\n    \"gain_dbi\": 7.5\n  },"), std::string::npos)
        << json;
}

TEST(AnalysisReport, WholeTexts) { expect_texts(two_rows()); }

// Both the C locale and the global C++ locale are switched to a decimal-comma one. The writers
// must still produce the same point-decimal texts under either kind of formatting.
TEST(AnalysisReport, DecimalCommaLocaleKeepsThePoint) {
    const char* c_locale = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!c_locale) GTEST_SKIP() << "de_DE.UTF-8 is not generated (scripts/test.sh generates it)";
    const std::locale old = std::locale::global(std::locale("de_DE.UTF-8"));
    expect_texts(two_rows());
    // EXPECT failures do not return early, so both locales are always reset afterwards. The C
    // locale goes back to "C", not to whatever it was before.
    std::locale::global(old);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace veldar
