/* html_page_test.cpp - the charts of a run and the page that holds them:
** what each chart plots, in which units, the slope derived from the
** deflections, and a page that needs nothing outside itself. Whether a
** browser draws the charts is html_browser_test.cpp. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_util.h"
#include "view/plot_fixture.h"
#include "view/view.h"

namespace tulvo {
namespace {

// Slopes are differences of values with seven significant digits.
constexpr double k_Tol_Slope = 1e-9;

// Returns the first chart with that id, or nullptr; tests that skip ASSERT_NE rely on the chart
// being present.
const Chart* Find(const std::vector<Chart>& charts, const std::string& id) {
  for (const Chart& c : charts)
    if (c.Id == id) return &c;
  return nullptr;
}

// Keeps the order of Build_Charts, so comparing id lists also checks page order.
std::vector<std::string> Ids(const std::vector<Chart>& charts) {
  std::vector<std::string> ids;
  for (const Chart& c : charts) ids.push_back(c.Id);
  return ids;
}

// EXPECT is used because ASSERT cannot be used in a function that returns a value; a parse failure
// is reported and the possibly partial file is still returned.
PlotFile Every_Kind() {
  PlotFile p;
  EXPECT_EQ(Read_Plot_File(test::Every_Kind_Plot_Us(), p), "");
  return p;
}

TEST(HtmlCharts, ARunWithEveryRecordKindGetsEveryChartInPageOrder) {
  EXPECT_EQ(Ids(Build_Charts(Every_Kind())),
            (std::vector<std::string>{"deflection", "slope", "moment", "shear", "soil-reaction", "bending-stiffness",
                                      "py-curves", "moment-curvature-1", "m-ei-1", "moment-curvature-2", "m-ei-2",
                                      "deflection-vs-length", "stiffness-k22", "stiffness-k32", "stiffness-k23",
                                      "stiffness-k33", "pushover-shear", "pushover-moment", "buckling"}));
}

TEST(HtmlCharts, ABendingStiffnessRunGetsTheSectionChartsOnly) {
  // The section records of the every-kind file (its first 9 lines) as a run
  // of bending stiffness only.
  std::string text = test::Every_Kind_Plot_Us();
  size_t end = 0;
  for (int k = 0; k < 9; ++k) end = text.find('\n', end) + 1;
  text = "    2    1    0\n" + text.substr(text.find('\n') + 1, end - text.find('\n') - 1);
  PlotFile p;
  ASSERT_EQ(Read_Plot_File(text, p), "");
  EXPECT_EQ(Ids(Build_Charts(p)), (std::vector<std::string>{"moment-curvature-1", "m-ei-1", "moment-curvature-2", "m-ei-2"}));
}

// Node depths of 0, 120 and 240 in, divided by 12, give 0, 10 and 20 ft.
TEST(HtmlCharts, DepthChartsOverlayTheCasesWithDepthInFeetDownward) {
  const std::vector<Chart> charts = Build_Charts(Every_Kind());
  const Chart* d = Find(charts, "deflection");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->DepthAxis);
  EXPECT_EQ(d->YTitle, "Depth below pile head (ft)");
  EXPECT_EQ(d->XTitle, "Deflection y (in)");
  ASSERT_EQ(d->Series.size(), 2u);
  EXPECT_EQ(d->Series[1].Label, "Load case 2");
  EXPECT_EQ(d->Series[0].Y, (std::vector<double>{0.0, 10.0, 20.0}));  // 0, 120, 240 in
  EXPECT_EQ(d->Series[1].X, (std::vector<double>{2.0, 1.0, 0.1}));
  EXPECT_EQ(Find(charts, "moment")->XTitle, "Bending moment M (in-lbs)");
  EXPECT_EQ(Find(charts, "bending-stiffness")->Series[0].X, (std::vector<double>{3.0e9, 3.0e9, 3.0e9}));
  // Curves against depth of pile length are in the same feet.
  const Chart* l = Find(charts, "deflection-vs-length");
  ASSERT_EQ(l->Series.size(), 1u);
  // The record at 240 in gives 20 ft, so pile lengths are converted like depths.
  EXPECT_EQ(l->Series[0].X, (std::vector<double>{20.0, 19.0}));
}

// Case 1 deflects 1.0, 0.52 and 0.04 in at 0, 120 and 240 in: the middle node takes the central
// difference (0.04 - 1.0) / 240 = -0.004 and the tip takes the backward difference (0.04 - 0.52) /
// 120 = -0.004. The summary's -0.0041 differs from both, so the first check shows the summary
// value is used.
TEST(HtmlCharts, SlopeIsTheDifferenceOfDeflectionsWithTheHeadRotationOfTheSummary) {
  PlotFile p = Every_Kind();
  // Case 1 falls by 0.004 in per inch between the nodes; its head rotation in
  // the summary is -0.0041.
  const std::vector<Chart> with_summary = Build_Charts(p);
  const Chart* s = Find(with_summary, "slope");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->Series[0].X.size(), 3u);
  EXPECT_NEAR(s->Series[0].X[0], -0.0041, k_Tol_Slope);
  EXPECT_NEAR(s->Series[0].X[1], (0.04 - 1.0) / 240.0, k_Tol_Slope);
  EXPECT_NEAR(s->Series[0].X[2], (0.04 - 0.52) / 120.0, k_Tol_Slope);
  // Without a summary the head slope is the one-sided second-order difference.
  p.Summary.clear();
  const std::vector<Chart> without_summary = Build_Charts(p);
  const Chart* t = Find(without_summary, "slope");
  EXPECT_NEAR(t->Series[0].X[0], (-3 * 1.0 + 4 * 0.52 - 0.04) / 240.0, k_Tol_Slope);
}

TEST(HtmlCharts, CurvesOfSectionsAndAdditionalAnalysesPlotTheirColumns) {
  const std::vector<Chart> charts = Build_Charts(Every_Kind());
  const Chart* py = Find(charts, "py-curves");
  ASSERT_EQ(py->Series.size(), 1u);
  EXPECT_EQ(py->Series[0].Label, "depth 10.00 ft (soft clay)");
  EXPECT_EQ(py->Series[0].Y, (std::vector<double>{0.0, 40.0, 80.0}));
  const Chart* mc = Find(charts, "moment-curvature-2");
  EXPECT_EQ(mc->XTitle, "Curvature (rad/in)");
  EXPECT_EQ(mc->Series[0].X, (std::vector<double>{10.0, 20.0}));
  EXPECT_EQ(mc->Series[0].Y, (std::vector<double>{3.0e7, 6.0e7}));
  const Chart* mei = Find(charts, "m-ei-1");
  EXPECT_EQ(mei->Series[0].X, (std::vector<double>{250.0, 500.0}));
  EXPECT_EQ(mei->Series[0].Y, (std::vector<double>{2.5e6, 1.0e6}));
  // K23 is plotted against head rotation; the second point pairs the rotation 0.0133 with the 3e6
  // of the stiffness record.
  EXPECT_EQ(Find(charts, "stiffness-k23")->Series[0].X, (std::vector<double>{0.005, 0.0133}));
  EXPECT_EQ(Find(charts, "stiffness-k23")->Series[0].Y, (std::vector<double>{4.0e6, 3.0e6}));
  EXPECT_EQ(Find(charts, "stiffness-k32")->Series[0].Y, (std::vector<double>{1.0e5, 9.0e4}));
  const Chart* push = Find(charts, "pushover-shear");
  ASSERT_EQ(push->Series.size(), 2u);
  EXPECT_EQ(push->Series[0].Label, "Free head");
  EXPECT_EQ(push->Series[1].Y, std::vector<double>{6000.0});
  EXPECT_EQ(Find(charts, "pushover-moment")->Series[1].Y, std::vector<double>{2.4e5});
  const Chart* b = Find(charts, "buckling");
  EXPECT_EQ(b->Series[0].X, (std::vector<double>{1.0, 1.5}));
  EXPECT_EQ(b->Series[0].Y, (std::vector<double>{0.0, 4.0e5}));
}

// SI depths stay in metres, and no py-curves or buckling chart is built from this file.
TEST(HtmlCharts, SiRunKeepsMetresAndNamesLrfdCases) {
  PlotFile p;
  ASSERT_EQ(Read_Plot_File(test::Lrfd_Plot_Si(), p), "");
  const std::vector<Chart> charts = Build_Charts(p);
  const Chart* d = Find(charts, "deflection");
  EXPECT_EQ(d->YTitle, "Depth below pile head (m)");
  EXPECT_EQ(d->Series[0].Label, "LRFD load case 1");
  EXPECT_EQ(d->Series[0].Y, (std::vector<double>{0.0, 10.0}));
  const Chart* mc = Find(charts, "moment-curvature-1");
  ASSERT_EQ(mc->Series.size(), 2u);
  EXPECT_EQ(mc->Series[1].Label, "axial thrust 400.0 kN");
  EXPECT_EQ(Find(charts, "py-curves"), nullptr);
  EXPECT_EQ(Find(charts, "buckling"), nullptr);
}

TEST(HtmlCharts, PointsThatAreNotFiniteAreLeftOut) {
  PlotFile p = Every_Kind();
  // Only the point with the NaN is dropped: case 1 keeps its other two nodes, and case 2 keeps all
  // three.
  p.Cases[0].Nodes[1].P = std::nan("");
  const std::vector<Chart> charts = Build_Charts(p);
  const Chart* s = Find(charts, "soil-reaction");
  EXPECT_EQ(s->Series[0].X, (std::vector<double>{-5.0, -2.0}));
  EXPECT_EQ(s->Series[1].X.size(), 3u);
}

// ---------------------------------------------------------------- the page

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search restarts one character after each match, so overlapping occurrences are also
  // counted.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HtmlPage, HoldsTitleOutcomeTablesAndEveryChartAndNeedsNothingOutside) {
  test::Temp_Dir d;
  test::Write_Run_Directory(d.Path(), test::Lrfd_Plot_Si(), test::Lrfd_Report_Si(),
                            "\nThe analysis ended normally. \n\nRuntime = 1 seconds\n");
  RunDirectory run;
  ASSERT_EQ(Read_Run_Directory(d.Path(), run), "");
  // A library text that holds "</script>" must not end the page's script.
  const std::string page = Html_Page_Text(run, "var CHART_LIB = '</script>';");
  // Text from the run is escaped as HTML entities, including the title.
  EXPECT_TRUE(test::Contains_Text(page, "<p class=\"title\">A &lt;small&gt; &amp; plain pile</p>"));
  EXPECT_TRUE(test::Contains_Text(page, "<p class=\"outcome\">The analysis ended normally.</p>"));
  EXPECT_TRUE(test::Contains_Text(page, "Units: SI"));
  EXPECT_TRUE(test::Contains_Text(page, "var CHART_LIB = '<\\/script>';"));
  EXPECT_EQ(Count(page, "</script>"), 2u);
  // The LRFD blocks of the report, and nothing of the block after them.
  EXPECT_TRUE(test::Contains_Text(page, "LRFD Performance by Load Case Combination"));
  EXPECT_TRUE(test::Contains_Text(page, "Pass &lt;ok&gt;"));
  EXPECT_FALSE(test::Contains_Text(page, "not LRFD"));
  // The summary table: one row per case, named as LRFD cases.
  EXPECT_TRUE(test::Contains_Text(page, "<tr><td>LRFD 2</td><td>0.1000000E+03</td>"));
  // Each chart must appear exactly once as an element id and once as an id in the chart data.
  for (const Chart& c : Build_Charts(run.Plot)) {
    EXPECT_EQ(Count(page, "id=\"chart-" + c.Id + "\""), 1u) << c.Id;
    EXPECT_EQ(Count(page, "{\"id\":\"" + c.Id + "\""), 1u) << c.Id;
  }
  // With no src, href or link, the page loads nothing from outside its own text.
  EXPECT_FALSE(test::Contains_Text(page, "src="));
  EXPECT_FALSE(test::Contains_Text(page, "href="));
  EXPECT_FALSE(test::Contains_Text(page, "<link"));
}

TEST(HtmlPage, IsWrittenNextToTheRunFilesAndRefusedWithoutChartJs) {
  test::Temp_Dir d;
  test::Write_Run_Directory(d.Path(), test::Every_Kind_Plot_Us());
  RunDirectory run;
  ASSERT_EQ(Read_Run_Directory(d.Path(), run), "");
  EXPECT_EQ(Html_Page_Path(run), d / "input.html");
  // A missing library yields a message naming the package to install, and no page is written.
  const std::string problem = Write_Html_Page(run, d / "no_chart.min.js");
  EXPECT_TRUE(test::Contains_Text(problem, "install the Debian package libjs-chart.js")) << problem;
  EXPECT_FALSE(std::filesystem::exists(d / "input.html"));
  test::Write_File(d / "chart.min.js", "/* library */");
  EXPECT_EQ(Write_Html_Page(run, d / "chart.min.js"), "");
  // The library's text is copied into the page rather than linked.
  EXPECT_TRUE(test::Contains_Text(test::Read_File(d / "input.html"), "/* library */"));
}

TEST(HtmlPage, RunDirectoryWithoutItsFilesIsRefusedByName) {
  test::Temp_Dir d;
  RunDirectory run;
  // Each failure is named by the first thing that is missing: an empty directory names NAMES.DAT,
  // a plot cut to 200 characters names a plot file line, and a removed plot file cannot be read.
  EXPECT_TRUE(test::Contains_Text(Read_Run_Directory(d.Path(), run), "NAMES.DAT"));
  test::Write_Run_Directory(d.Path(), test::Every_Kind_Plot_Us().substr(0, 200));
  EXPECT_TRUE(test::Contains_Text(Read_Run_Directory(d.Path(), run), "plot.txt: plot file line "));
  std::filesystem::remove(d / "plot.txt");
  EXPECT_TRUE(test::Contains_Text(Read_Run_Directory(d.Path(), run), "cannot read the plot file"));
}

}  // namespace
}  // namespace tulvo
