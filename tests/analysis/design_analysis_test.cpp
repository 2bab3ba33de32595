// A calculated design through the engine: its deck as saved, and the
// analysis deck cut into segments for the sweep.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_plan.h"
#include "analysis/deck_checks.h"
#include "analysis/engine_run.h"
#include "cli/design_options.h"
#include "model/answers.h"
#include "writers/nec_deck.h"

namespace veldar {
namespace {

// F1 14, FH 30, all three diameters .75, TAU .9, SIGMA .06 on the TAU path, ZFEED 200, calculated.
Design eleven_elements() {
    DesignOptions o;
    o.f_low = 14, o.f_high = 30, o.dia = 0.75f, o.tau = 0.9f, o.sigma = 0.06f, o.zfeed = 200;
    return calculated_design(o);
}

std::string saved_deck(const Design& d) { return nec_deck(d, Answers{}, NecSeparator::Spaces); }

TEST(DesignAnalysis, TheSavedDeckAtFourteenMegahertz) {
    const Design d = eleven_elements();
    AnalysisRequest q;
    q.as_saved = true;
    q.from = q.to = 14.0;
    const AnalysisPlan plan = plan_design_analysis(d, saved_deck(d), q);
    EXPECT_EQ(plan.report.source, "the design, its deck as saved");
    EXPECT_EQ(plan.report.segmentation, "11 wires, 15 segments each, 165 in all");
    EXPECT_FLOAT_EQ(static_cast<float>(plan.report.z0), d.RIN);
    ASSERT_TRUE(plan.report.chart);
    EXPECT_FLOAT_EQ(static_cast<float>(plan.report.chart->gain_dbi), d.GAIN);
    const SweepRun run = run_sweep(plan.deck, plan.sweep, 1, plan.report.z0, false);
    ASSERT_EQ(run.rows.size(), 1u);
    const Figures& f = run.rows[0];
    // nec2c 1.3 gives 150.14 - j10.28 ohms, 6.52 dBi and 14.77 dB.
    EXPECT_NEAR(f.r, 150.0, 3.0);
    EXPECT_NEAR(f.x, -10.0, 3.0);
    EXPECT_NEAR(f.gain_dbi, 6.5, 0.2);
    EXPECT_NEAR(f.fb_db, 15.0, 1.0);
    EXPECT_LE(f.fr_db, f.fb_db);
}

TEST(DesignAnalysis, TheAnalysisDeckIsCutForTheTopOfTheSweep) {
    const Design d = eleven_elements();
    AnalysisRequest q;
    q.from = 14.0;
    q.to = 30.0;
    q.steps = 2;
    q.rin = 50.0;
    const AnalysisPlan plan = plan_design_analysis(d, saved_deck(d), q);
    EXPECT_EQ(plan.report.source, "the design, each element cut into segments for 30. MHz");
    EXPECT_EQ(plan.report.segmentation, "11 wires, 9 to 23 segments each, 161 in all");
    EXPECT_TRUE(plan.report.warnings.empty());
    ASSERT_TRUE(plan.report.feeder);
    const double a = 4.0 * d.SIGMAP * d.ZFRONT;
    EXPECT_NEAR(plan.report.feeder->zfeed / std::sqrt(plan.report.feeder->zfeed / a + 1.0), 50.0, 1e-9);
    // The whole band by default, in the default number of steps.
    const AnalysisPlan band = plan_design_analysis(d, saved_deck(d), AnalysisRequest{});
    EXPECT_EQ(band.sweep.frequencies().front(), 14.0);
    EXPECT_EQ(band.sweep.frequencies().back(), 30.0);
    EXPECT_EQ(band.sweep.count, kDefaultSteps);
}

}  // namespace
}  // namespace veldar
