/* plot_file_test.cpp - the plot file read back: the plot file of every
** example deck as the engine writes it, every record kind from hand-written
** files in the layout, and a table of damaged files, each refused at its line
** with what was expected there. */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "test_util.h"
#include "view/plot_fixture.h"
#include "base/plot_file.h"

namespace tulvo {
namespace {

size_t Count_Labels(const std::vector<std::string>& lines, const std::string& start) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.size() > 104 && l.compare(104, start.size(), start) == 0;
  }));
}

// The parameter is the stem of a deck in examples/, also used as the test name.
class Plot_Reader_Example : public testing::TestWithParam<std::string> {};

// The tables hold every record of the file (the counts of the labelled
// records match), and records that two Parts write about the same thing
// agree once read: the summary's pile-head deflection of a case is the
// deflection of node 1 of that case.
TEST_P(Plot_Reader_Example, ReadsThePlotFileOfTheRun) {
  test::Temp_Dir d;
  const std::string deck = test::Read_File(test::Source_Path("examples/" + GetParam() + ".dat"));
  // Codes of zero or below count as a run without an error.
  const int code = test::Run_Input(d.Path(), deck);
  ASSERT_LE(code, 0) << "the example must run without an error";
  // The file is read twice, whole for the reader and split into lines for counting labels.
  const std::string text = test::Read_File(d / "plot.txt");
  const std::vector<std::string> lines = test::Read_Lines(d / "plot.txt");
  PlotFile p;
  // The reader returns an empty string on success, and a message naming the line and what was
  // expected otherwise.
  ASSERT_EQ(Read_Plot_File(text, p), "");

  // The expected units come from the deck text: 2 when it contains "Units SI", otherwise 1.
  EXPECT_EQ(p.Units, test::Contains_Text(deck, "Units SI") ? 2 : 1);
  size_t section_points = 0;
  for (const SectionCurve& c : p.Sections) {
    EXPECT_GE(c.Section, 1);
    EXPECT_GE(c.Thrust, 1);
    EXPECT_FALSE(c.Points.empty());
    section_points += c.Points.size();
  }
  EXPECT_FALSE(p.Sections.empty());
  EXPECT_EQ(section_points, Count_Labels(lines, "Line 5"));
  // A run of analysis type 2 writes section curves only. It must have no load cases, and the test
  // stops here.
  if (p.AnalysisType == 2) {
    EXPECT_TRUE(p.Cases.empty());
    return;
  }
  ASSERT_EQ(p.AnalysisType, 3);
  size_t py_points = 0;
  for (const PrintedPYCurve& c : p.PYCurves) py_points += c.Y.size();
  EXPECT_EQ(py_points, Count_Labels(lines, "Line 8("));
  EXPECT_EQ(p.PYCurves.size(), static_cast<size_t>(p.PYCurveCount));
  ASSERT_FALSE(p.Cases.empty());
  ASSERT_EQ(p.Summary.size(), p.Cases.size());
  EXPECT_EQ(p.Cases.size() * static_cast<size_t>(p.NodeCount), Count_Labels(lines, "Line 10("));
  for (size_t c = 0; c < p.Cases.size(); ++c) {
    const LoadCaseResult& lc = p.Cases[c];
    ASSERT_EQ(lc.Nodes.size(), static_cast<size_t>(p.NodeCount));
    // Nodes start at the pile head at depth zero and go strictly deeper, which also shows they
    // were read in file order.
    EXPECT_EQ(lc.Nodes.front().Depth, 0.0);
    for (size_t i = 1; i < lc.Nodes.size(); ++i) EXPECT_GT(lc.Nodes[i].Depth, lc.Nodes[i - 1].Depth);
    EXPECT_EQ(p.Summary[c].TopY, lc.Nodes.front().Y) << "case " << c + 1;
  }
}

// Test names are the deck stems.
INSTANTIATE_TEST_SUITE_P(Examples, Plot_Reader_Example, testing::ValuesIn(test::Example_Decks()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

// The expected values are those written in the shared every-kind fixture in US units.
TEST(PlotReader, ReadsEveryRecordKindOfTheAdditionalAnalyses) {
  PlotFile p;
  ASSERT_EQ(Read_Plot_File(test::Every_Kind_Plot_Us(), p), "");
  EXPECT_EQ(p.AnalysisType, 3);
  EXPECT_EQ(p.Units, 1);
  EXPECT_TRUE(p.StiffnessRequested);
  EXPECT_EQ(p.SectionCount, 2);
  ASSERT_EQ(p.Sections.size(), 2u);
  EXPECT_EQ(p.Sections[0].Kind, "b");
  EXPECT_EQ(p.Sections[0].Section, 1);
  EXPECT_EQ(p.Sections[0].MomentCapacity, 500.0);
  EXPECT_EQ(p.Sections[0].Points[1].EI, 1.0e6);
  // The Line 4e label names no section: the section comes from its points.
  EXPECT_EQ(p.Sections[1].Kind, "e");
  EXPECT_EQ(p.Sections[1].Section, 2);
  EXPECT_EQ(p.Sections[1].Thrust, 1);
  ASSERT_EQ(p.PYCurves.size(), 1u);
  EXPECT_EQ(p.PYCurves[0].Depth, 120.0);
  EXPECT_EQ(p.PYCurves[0].Criterion, "soft clay");
  EXPECT_EQ(p.PYCurves[0].P, (std::vector<double>{0.0, 40.0, 80.0}));
  ASSERT_EQ(p.Cases.size(), 2u);
  EXPECT_EQ(p.Cases[1].Nodes[1].M, -1.8e5);
  EXPECT_FALSE(p.Cases[0].Lrfd);
  ASSERT_EQ(p.Cases[0].DeflectionVsLength.size(), 2u);
  EXPECT_EQ(p.Cases[0].DeflectionVsLength[1].Length, 228.0);
  EXPECT_TRUE(p.Cases[1].DeflectionVsLength.empty());
  ASSERT_EQ(p.Summary.size(), 2u);
  EXPECT_EQ(p.Summary[1].Rotation, -0.0082);
  ASSERT_EQ(p.Stiffness.size(), 2u);
  EXPECT_EQ(p.Stiffness[1].K23, 3.0e6);
  EXPECT_EQ(p.Stiffness[1].Theta, 0.0133);
  EXPECT_EQ(p.PushoverFixity, 2);
  ASSERT_EQ(p.Pushover.size(), 2u);
  EXPECT_EQ(p.Pushover[1].HeadType, 5);
  EXPECT_EQ(p.Pushover[1].TopShear, 6000.0);
  EXPECT_EQ(p.Pushover[0].DepthMaxMoment, 96.0);
  EXPECT_TRUE(p.HasBuckling);
  EXPECT_EQ(p.BucklingSuccesses, 3);
  EXPECT_EQ(p.BucklingCapacity, 8.0e5);
  ASSERT_EQ(p.Buckling.size(), 2u);
  EXPECT_EQ(p.Buckling[1].Thrust, 4.0e5);
}

// The records of the additional analyses are also kept as read, in file
// order, for callers that pass them on untyped: a Line 15 record, whose label
// starts after column 105, among them, and a Line 17b record (put in after
// the Line 17a record of the fixture) of an integer and a real.
TEST(PlotReader, KeepsTheAdditionalRecordsUntypedInFileOrder) {
  std::string text = test::Every_Kind_Plot_Us();
  size_t at = 0;
  for (int line = 1; line <= 34; ++line) at = text.find('\n', at) + 1;
  text.insert(at, test::Rec({test::I5(7), test::E15(2.5)}, "Line 17b: extra buckling values"));
  PlotFile p;
  ASSERT_EQ(Read_Plot_File(text, p), "");
  std::vector<std::string> keys;
  for (const PlotRecord& r : p.Additional) keys.push_back(r.Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Line 11a", "Line 12", "Line 12", "Line 11b", "Line 14", "Line 15",
                                            "Line 15", "Line 16", "Line 17", "Line 17", "Line 17a", "Line 17b",
                                            "Line 18", "Line 18"}));
  ASSERT_EQ(p.Additional.size(), keys.size());
  EXPECT_EQ(p.Additional[6].Values,
            (std::vector<double>{1000.0, 4.0e4, 4.0e3, 3.0e6, 9.0e4, 8.0e8, 0.25, 0.0133}));
  EXPECT_EQ(p.Additional[6].Label, "Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  EXPECT_EQ(p.Additional[7].Values, (std::vector<double>{1.0, 1.0, 2.0}));  // integers as reals
  EXPECT_EQ(p.Additional[11].Values, (std::vector<double>{7.0, 2.5}));
  EXPECT_EQ(p.BucklingExtra, std::vector<std::vector<double>>{p.Additional[11].Values});
  EXPECT_EQ(p.Additional[13].Values, (std::vector<double>{4.0e5, 1.5, -1.4e5, 1000.0}));
  // Curves keep their head labels; both sections follow the one Line 3b
  // record, though the labels of the second name section 2.
  EXPECT_EQ(p.PYCurves[0].Label, "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
  ASSERT_EQ(p.Sections.size(), 2u);
  EXPECT_TRUE(p.Sections[0].Label.starts_with("Line 4b : Input M-EI Num. M-EI-Crv Points"));
  EXPECT_EQ(p.Sections[0].SectionInFile, 1);
  EXPECT_EQ(p.Sections[1].SectionInFile, 1);
}

// The SI fixture has one thrust count of 2, so there are two section curves. Both load cases are
// LRFD cases, and every additional analysis is absent.
TEST(PlotReader, ReadsAnLrfdRunWithoutTheAdditionalAnalyses) {
  PlotFile p;
  ASSERT_EQ(Read_Plot_File(test::Lrfd_Plot_Si(), p), "");
  EXPECT_EQ(p.Units, 2);
  EXPECT_EQ(p.ThrustCounts, std::vector<int>{2});
  ASSERT_EQ(p.Sections.size(), 2u);
  EXPECT_EQ(p.Sections[1].Thrust, 2);
  EXPECT_EQ(p.Sections[1].AxialThrust, 400.0);
  ASSERT_EQ(p.Cases.size(), 2u);
  EXPECT_TRUE(p.Cases[0].Lrfd && p.Cases[1].Lrfd);
  EXPECT_TRUE(p.PYCurves.empty());
  EXPECT_FALSE(p.HasStiffness);
  EXPECT_TRUE(p.Pushover.empty());
  EXPECT_FALSE(p.HasBuckling);
}

TEST(PlotReader, ReadsARunThatReadNoInput) {
  PlotFile p;
  // A first record of three zeros alone is a whole file: analysis type 0 with nothing after it.
  EXPECT_EQ(Read_Plot_File("    0    0    0\n", p), "");
  EXPECT_EQ(p.AnalysisType, 0);
}

// Every newline of the fixture gets a carriage return before it. Reading the buckling records,
// which come last, shows that the reader got through every line.
TEST(PlotReader, ReadsLineEndsOfEitherKind) {
  std::string crlf;
  for (char c : test::Every_Kind_Plot_Us()) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  PlotFile p;
  EXPECT_EQ(Read_Plot_File(crlf, p), "");
  EXPECT_EQ(p.Buckling.size(), 2u);
}

// ---------------------------------------------------------------- damaged files

std::vector<std::string> Split_Lines(const std::string& text) {
  // Each line loses its newline. Text ending in a newline gives no empty last line.
  std::vector<std::string> lines;
  size_t b = 0;
  while (b < text.size()) {
    const size_t e = text.find('\n', b);
    lines.push_back(text.substr(b, e - b));
    b = e + 1;
  }
  return lines;
}

// Each line gets its newline back, so joining the split fixture gives its text again, and an empty
// list gives an empty file.
std::string Join(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

// A damage done to the every-kind file (line numbers from 1 as in the file).
using Damage = std::function<void(std::vector<std::string>&)>;

Damage Keep_First(size_t n) {
  return [n](std::vector<std::string>& l) { l.resize(n); };
}
// Removes lines first to last inclusive, counted from 1, so the following lines move up.
Damage Delete_Lines(size_t first, size_t last) {
  return [=](std::vector<std::string>& l) {
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(first - 1), l.begin() + static_cast<std::ptrdiff_t>(last));
  };
}
// Replaces the first occurrence of from in line n, counted from 1. An empty to deletes that text.
Damage Replace_In_Line(size_t n, std::string from, std::string to) {
  return [=](std::vector<std::string>& l) { l[n - 1].replace(l[n - 1].find(from), from.size(), to); };
}

struct Damaged_Row {
  const char* Name;
  Damage Apply;
  // Only this many leading characters of the reader's message are compared.
  const char* Message;  // the whole message, or its beginning
};

const Damaged_Row k_Damaged_Rows[] = {
    {"empty_file", Keep_First(0),
     "plot file line 1: expected the first record (analysis type, units, stiffness-matrix flag), found end of file"},
    {"units_neither_us_nor_si", Replace_In_Line(1, "    3    1", "    3    3"),
     "plot file line 1: expected units 1 (US customary) or 2 (SI) in the first record, found units 3"},
    {"truncated_in_a_section_curve", Keep_First(5),
     "plot file line 6: expected a Line 5b record (point 2 of 2 of the curve announced on line 4), found end of file"},
    {"section_point_without_its_curve", Delete_Lines(7, 7),
     "plot file line 7: expected a Line 4 record before the points of a section curve, found a Line 5e record"},
    {"truncated_in_a_py_curve", Keep_First(13),
     "plot file line 14: expected a Line 8 record (point 3 of 3 of p-y curve 1), found end of file"},
    {"integer_for_a_depth", Replace_In_Line(11, "  0.1200000E+03", "            120"),
     "plot file line 11: expected a Line 7 record (depth and point count of p-y curve 1) whose field 1 is a real "
     "number, found '120'"},
    {"missing_line_9", Delete_Lines(15, 15),
     "plot file line 15: expected a Line 9 record (number of load cases, number of nodes, units), found a Line 10 "
     "record"},
    {"asterisks_in_a_field", Replace_In_Line(17, "  0.5200000E+00", "***************"),
     "plot file line 17: expected a Line 10 record (node 2 of 3 of load case 1) of numbers, found asterisks, a value "
     "too wide for its field: '0.1200000E+03***************'"},
    {"nodes_out_of_order", Replace_In_Line(17, "    2 ", "    3 "),
     "plot file line 17: expected node number 2 in the Line 10 record, found node number 3"},
    {"record_cut_short", Replace_In_Line(23, "  0.3000000E+10    2", ""),
     "plot file line 23: expected a Line 10 record (node 2 of 3 of load case 2) with 7 numbers, found 5 numbers"},
    {"truncated_in_a_load_case", Keep_First(22),
     "plot file line 23: expected a Line 10 record (node 2 of 3 of load case 2), found end of file"},
    {"length_curve_shorter_than_its_count", Delete_Lines(21, 21),
     "plot file line 21: expected a Line 12 record (point 2 of 2 of deflection versus length of load case 1), found "
     "a Line 10 record"},
    {"case_without_its_line_11", Delete_Lines(25, 25),
     "plot file line 25: expected a Line 11, 11a or 11b record (deflection versus length of load case 2), found a "
     "Line 13 record"},
    {"summary_of_one_case_missing", Delete_Lines(27, 27),
     "plot file line 27: expected a Line 13 record (pile-head summary of load case 2), found a Line 14 record"},
    {"stiffness_requested_but_not_written", Delete_Lines(28, 30),
     "plot file line 28: expected a Line 14 record (number of stiffness-matrix points), found a Line 16 record"},
    {"pushover_steps_missing", Delete_Lines(33, 33),
     "plot file line 33: expected a Line 17 record (pushover step 2 of 2), found a Line 17a record"},
    {"truncated_before_buckling", Keep_First(33),
     "plot file line 34: expected a Line 17a record or the Line 18 record of a run without buckling results, found "
     "end of file"},
    {"buckling_fit_without_trials", Keep_First(34),
     "plot file line 35: expected a Line 18 record (buckling trial 1), found end of file"},
    {"more_trials_than_successes", Replace_In_Line(34, "    3", "    1"),
     "plot file line 34: expected no more Line 18 records than the 1 successful trials of this Line 17a record, "
     "found 2"},
    {"record_after_the_last", [](std::vector<std::string>& l) { l.push_back(l[25]); },
     "plot file line 37: expected end of file, found a Line 13 record"},
};

class Plot_Reader_Damaged : public testing::TestWithParam<Damaged_Row> {};

TEST_P(Plot_Reader_Damaged, IsRefusedAtItsLineWithWhatWasExpected) {
  std::vector<std::string> lines = Split_Lines(test::Every_Kind_Plot_Us());
  // The damages name fixture lines by number, so the fixture must keep its 36 lines.
  ASSERT_EQ(lines.size(), 36u) << "the fixture's line numbers are the damages' reference";
  GetParam().Apply(lines);
  PlotFile p;
  const std::string problem = Read_Plot_File(Join(lines), p);
  // Only the expected prefix is compared, and on a mismatch the whole message is printed.
  EXPECT_EQ(problem.substr(0, std::string(GetParam().Message).size()), GetParam().Message) << problem;
}

// Each row's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(PlotReader, Plot_Reader_Damaged, testing::ValuesIn(k_Damaged_Rows),
                         [](const testing::TestParamInfo<Damaged_Row>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace tulvo
