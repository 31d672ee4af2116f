/* section_driver_test.cpp - the section analysis of whole runs: the
** bending-stiffness-only example, user-defined bending curves refined to
** their table, each section's own thrust list, the numbering and contents of
** the moment-curvature files, and the errors of the driver. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "input/input.h"
#include "model/problem_model.h"
#include "section/section.h"
#include "solver/solver.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;
using test::Read_File;
using test::Read_Lines;
using test::Temp_Dir;
using test::Write_File;

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

const std::string k_EI_Only_Options = Lines({"TULVOP9", "TITLE", "t1", "t2", "t3", "t4", "t5", "OPTIONS",
                                             "Units USCS", "ComputeEIOnly YES", "UseLRFD NO", "END OPTIONS"});

// A 36-in drilled shaft with 12 No. 9 bars (US customary, section n).
std::string Shaft(int n) {
  return Lines({std::to_string(n), "1", "40.0", "0", "36.0", "4000", "0.75", "Use default concrete tensile strength",
                "Use internal stress-strain curve for concrete", "Rebar Arrangement Not Same As Section Above",
                "Rebar in circle", "60000", "29000000", "12", "1", "1.128", "1.0", "3.0", "0.0"});
}

// A user-defined section (moment and EI, US: in-lb and lb-in^2) with one
// curve per thrust; each curve is (moment, EI) pairs.
std::string User_Section(int n, const std::vector<std::pair<double, std::vector<std::pair<double, double>>>>& curves) {
  std::string text = Lines({std::to_string(n), "13", "20", "0", "24", std::to_string(curves.size())});
  for (const auto& [thrust, points] : curves) {
    text += Lines({std::to_string(thrust), std::to_string(points.size())});
    for (const auto& [moment, ei] : points) text += Lines({std::to_string(moment), std::to_string(ei)});
  }
  return text;
}

std::string Thrusts(std::initializer_list<double> values) {
  std::string text = Lines({"AXIAL THRUST LOADS", std::to_string(values.size())});
  for (double v : values) text += std::to_string(v) + "\n";
  return text;
}

struct Run_Output {
  int Code;
  std::string Report, Messages, Plot;
};

Run_Output Run_Section_Input(const Temp_Dir& dir, const std::string& input, const std::string& names = "") {
  Run_Output r;
  r.Code = test::Run_Input(dir.Path(), input, 1, names);
  r.Report = Read_File(dir / "report.txt");
  r.Messages = Read_File(dir / "messages.txt");
  r.Plot = Read_File(dir / "plot.txt");
  return r;
}

// Moment (in-lb) and curvature of every line of a moment-curvature file.
std::vector<std::pair<double, double>> Curve_File(const std::filesystem::path& p) {
  std::vector<std::pair<double, double>> points;
  for (const std::string& line : Read_Lines(p)) {
    EXPECT_EQ(line.size(), 30u) << line;
    points.emplace_back(std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15)));
  }
  return points;
}

// ---- the bending-stiffness-only example ---------------------------------------

TEST(SectionDriver, EIOnlyExampleWritesCurvesSummaryAndOneFilePerThrust) {
  Temp_Dir dir;
  const Run_Output r = Run_Section_Input(dir, Read_File(test::Source_Path("examples/ei_only_shaft_us.dat")), "a.txt\nb.txt\nc.txt\n");
  ASSERT_EQ(r.Code, 0) << r.Messages;
  EXPECT_TRUE(Contains_Text(r.Report, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"));
  EXPECT_TRUE(Contains_Text(r.Report, "Axial thrust force values were determined from input values"));
  EXPECT_TRUE(Contains_Text(r.Report, "Number of Axial Thrust Force Values Determined from Input Data = 3"));
  EXPECT_TRUE(Contains_Text(r.Report, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"));
  EXPECT_TRUE(Contains_Text(r.Messages, "Completed computing nonlinear bending stiffness of EI only section 1"));
  // The thrusts of the input (lb) are the tables' 0, 200 and 500 kips; the
  // file of each holds the curve of that thrust in in-lb.
  const char* files[3] = {"a.txt", "b.txt", "c.txt"};
  double last_moment[3] = {};
  for (int k = 0; k < 3; ++k) {
    const auto points = Curve_File(dir / files[k]);
    ASSERT_GE(points.size(), 10u) << files[k];
    EXPECT_GT(points[1].second, points[0].second);
    last_moment[k] = points.back().first;
  }
  // More compression (below the balance point) gives a larger moment capacity.
  EXPECT_LT(last_moment[0], last_moment[1]);
  EXPECT_LT(last_moment[1], last_moment[2]);
}

TEST(SectionDriver, EIOnlyRunWithoutAValidThrustStopsWithAClearMessage) {
  Temp_Dir dir;
  const Run_Output r = Run_Section_Input(dir, k_EI_Only_Options + "SECTIONS\n1\n" + Shaft(1) + Thrusts({1e9}) + "END\n");
  EXPECT_EQ(r.Code, 259);
  EXPECT_TRUE(Contains_Text(r.Report, "None of the 1 axial thrust values lies between the nominal tensile capacity"))
      << r.Report;
  EXPECT_FALSE(Contains_Text(r.Report, "   Number     Axial Thrust Force"));
}

// A micropile has no width and is refused by the input echo; the section
// analysis still refuses one rather than invent a stiffness for it.
TEST(SectionDriver, MicropileSectionIsARuntimeError) {
  Temp_Dir dir;
  auto m = test::Read_Whole_Input(dir.Path(), k_EI_Only_Options + "SECTIONS\n1\n1\n14\n20\n0\n" + Thrusts({0}) + "END\n");
  ASSERT_EQ(m->ErrorNumber, 0);
  Analyze_Section(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 260);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "Pile section 1 is a micropile section")) << report;
}

// ---- every section kind through the driver ---------------------------------------

struct Kind_Row {
  const char* Name;
  std::string Body;  // the lines after the section number
  const char* Report_Text;
};

const std::string k_Conc = Lines({"4000", "0.75", "Use default concrete tensile strength",
                                  "Use internal stress-strain curve for concrete"});
const std::string k_Circle_Bars = Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                                         "29000000", "8", "1", "1.0", "0.79", "3.0", "0.0"});
std::string Auto_Strands(const char* arrangement) {
  return Lines({"Autoposition strands", "1", "3", "8", "200000", "0.2", "2", arrangement});
}
const char* k_Summary = "Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1";

const Kind_Row k_Kind_Rows[] = {
    {"rectangular", Lines({"0", "30", "0", "24", "18"}) + k_Conc +
                        Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in noncircular pattern", "60000",
                               "29000000", "4", "1 1 1.0 0.79 -6 -9", "2 1 1.0 0.79 6 -9", "3 1 1.0 0.79 -6 9",
                               "4 1 1.0 0.79 6 9"}),
     k_Summary},
    {"drilled_shaft", Lines({"1", "30", "0", "36"}) + k_Conc + k_Circle_Bars, k_Summary},
    // 48-in shaft with four No. 4 bars: it cracks at a moment its cracked
    // section cannot carry, and the summary says so with both moments.
    {"lightly_reinforced_shaft",
     Lines({"1", "30", "0", "48"}) + k_Conc +
         Lines({"Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000", "29000000", "4", "1",
                "0.5", "0.2", "3.0", "0.0"}),
     "\n**** Warning - Possible Design Error ****\n\nPile section 1, axial thrust no. 1 (0.000 kips):\n"
     "The cracked section carries less moment than the moment at which it cracks.\n"
     "Cracking moment                                        = "},
    {"cased_shaft", Lines({"2", "30", "0", "36", "0.375", "36000", "29000000"}) + k_Conc + k_Circle_Bars, k_Summary},
    {"cased_filled_core",
     Lines({"3", "30", "0", "36", "0.375", "36000", "29000000", "12", "0.5", "36000", "29000000"}) + k_Conc +
         k_Circle_Bars,
     k_Summary},
    {"cased_void_core",
     Lines({"-3", "30", "0", "36", "0.375", "36000", "29000000", "12", "0.5", "36000", "29000000"}) + k_Conc +
         k_Circle_Bars,
     k_Summary},
    {"steel_pipe", Lines({"4", "30", "0", "24", "0.5", "36000", "29000000"}), k_Summary},
    {"round_prestressed", Lines({"5", "40", "0", "24"}) + k_Conc + Auto_Strands("0"), k_Summary},
    {"hollow_round_prestressed", Lines({"6", "40", "0", "24", "12"}) + k_Conc + Auto_Strands("0"), k_Summary},
    {"square_prestressed_chamfer", Lines({"7", "40", "0", "18", "1"}) + k_Conc + Auto_Strands("1"), k_Summary},
    {"hollow_square_prestressed", Lines({"8", "40", "0", "18", "8", "0"}) + k_Conc + Auto_Strands("2"), k_Summary},
    {"octagonal_prestressed", Lines({"9", "40", "0", "24"}) + k_Conc + Auto_Strands("0"), k_Summary},
    {"hollow_octagonal_prestressed", Lines({"10", "40", "0", "24", "10"}) + k_Conc + Auto_Strands("0"), k_Summary},
    {"elastic", Lines({"11", "30", "2", "29000000", "24", "24", "452", "452", "16286", "16286"}),
     "Moment-curvature properties were derived from elastic section properties"},
    {"elastic_plastic",
     Lines({"12", "30", "0", "0", "2", "29000000", "5e6", "5e6", "24", "24", "452", "452", "16286", "16286"}),
     "Moment-curvature properties were derived from elastic-plastic section properties"},
    {"user_curves", Lines({"13", "20", "0", "24", "1", "0", "2", "1000", "1e9", "3000", "2e9"}),
     "Moment-Curvature properties for Section 1 were determined from input nonlinear "},
};

class Every_Kind : public testing::TestWithParam<Kind_Row> {};

// A run of bending stiffness only with two thrusts completes for every
// section kind, with its summary and curves of increasing curvature.
TEST_P(Every_Kind, CompletesWithCurvesForItsThrusts) {
  const Kind_Row& row = GetParam();
  Temp_Dir dir;
  const Run_Output r =
      Run_Section_Input(dir, k_EI_Only_Options + "SECTIONS\n1\n1\n" + row.Body + Thrusts({0, 100000}) + "END\n");
  EXPECT_LE(r.Code, 0) << r.Report;
  EXPECT_TRUE(Contains_Text(r.Report, row.Report_Text)) << r.Report;
  EXPECT_TRUE(Contains_Text(r.Report, "The analysis ended normally.")) << r.Report;
  const bool user = std::string(row.Name) == "user_curves";
  // The plot file holds a curve per thrust (one for the user section, whose
  // single curve has its own thrust).
  int curves = 0;
  for (const std::string& line : Read_Lines(dir / "plot.txt"))
    if (line.size() > 110 && line.compare(104, 6, "Line 4") == 0) ++curves;
  EXPECT_EQ(curves, user ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(SectionDriver, Every_Kind, testing::ValuesIn(k_Kind_Rows),
                         [](const testing::TestParamInfo<Kind_Row>& i) { return std::string(i.param.Name); });

// ---- user-defined bending curves ------------------------------------------------

struct Refine_Row {
  const char* Name;
  int Input_Points;
  bool Zero_First_Moment;
  int Table_Points;
};

class User_Curve_Refinement : public testing::TestWithParam<Refine_Row> {};

// A curve of n points (moments 1000 j in-lb, EI falling linearly) is refined
// by linear interpolation along its segments into at most 150 points.
TEST_P(User_Curve_Refinement, FillsTheTableAlongTheSegments) {
  const Refine_Row& row = GetParam();
  std::vector<std::pair<double, double>> pts;
  for (int j = 1; j <= row.Input_Points; ++j) {
    const double moment = row.Zero_First_Moment ? 1000.0 * (j - 1) : 1000.0 * j;
    pts.emplace_back(moment, 1e9 - 1e6 * j);
  }
  Temp_Dir dir;
  auto m = test::Read_Whole_Input(dir.Path(), k_EI_Only_Options + "SECTIONS\n1\n" +
                                                  User_Section(1, {{50000.0, pts}}) + "END\n");
  ASSERT_EQ(m->ErrorNumber, 0);
  Analyze_Section(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  const BendingCurve* b = m->SectionResults.Tables.Find(1, 1);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->NumPoints, row.Table_Points);
  EXPECT_EQ(b->Thrust, 50.0);  // lb to kips
  // Every table point lies on the input curve (in kip units), curvature = M/EI.
  for (int j = 1; j <= b->NumPoints; ++j) {
    EXPECT_NEAR(b->Curvature[j], b->Moment[j] / b->EI[j], 1e-15);
    const double moment_lb = b->Moment[j] * 1000.0;
    // EI of the input line at this moment (the origin point takes the EI of the first point).
    double expected_ei;
    const double first = pts.front().first;
    if (moment_lb <= first) {
      expected_ei = pts.front().second;
    } else {
      size_t g = 1;
      while (g + 1 < pts.size() && pts[g].first < moment_lb) ++g;
      const double f = (moment_lb - pts[g - 1].first) / (pts[g].first - pts[g - 1].first);
      expected_ei = pts[g - 1].second + f * (pts[g].second - pts[g - 1].second);
    }
    EXPECT_NEAR(b->EI[j] * 1000.0, expected_ei, 1e-3) << "point " << j;
  }
  EXPECT_EQ(b->Moment[b->NumPoints] * 1000.0, pts.back().first);
  EXPECT_NEAR(b->NominalMoment, pts.back().first, 1e-9);  // in-lb
  EXPECT_EQ(m->SectionResults.Tables.ThrustCount[1], 1);
  EXPECT_EQ(m->NumberOfThrusts, 0);  // the run's list is not touched
}

const Refine_Row k_Refine_Rows[] = {
    {"ten_points_first_moment_not_zero", 10, false, 141},
    {"ten_points_first_moment_zero", 10, true, 136},
    {"hundred_points_kept_as_input", 100, true, 100},
    {"one_point_gets_the_origin", 1, false, 150},
};

INSTANTIATE_TEST_SUITE_P(SectionDriver, User_Curve_Refinement, testing::ValuesIn(k_Refine_Rows),
                         [](const testing::TestParamInfo<Refine_Row>& i) { return std::string(i.param.Name); });

// The stiffness update reads a user-defined section at the interval of its
// own thrusts: halfway between its two curves the EI is halfway between
// theirs, whatever the run's list of the other sections holds.
TEST(SectionDriver, UserSectionIsReadAtItsOwnThrusts) {
  Temp_Dir dir;
  const std::string input = k_EI_Only_Options + "SECTIONS\n1\n" +
                            User_Section(1, {{0.0, {{1e6, 2e9}, {2e6, 2e9}}}, {100000.0, {{1e6, 4e9}, {2e6, 4e9}}}}) +
                            "END\n";
  auto m = test::Read_Whole_Input(dir.Path(), input);
  ASSERT_EQ(m->ErrorNumber, 0);
  m->NumberOfThrusts = 1;  // the run's list of the other sections: one thrust
  m->AxialThrustList[1] = 500.0;
  Analyze_Section(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_EQ(m->AxialThrustList[1], 500.0);
  m->Opt.NumberPileIncrements = 10;
  m->Opt.i_Analysis_Type = 3;
  Convert_Input_Units(*m);
  Build_Nodes(*m);
  Assign_Nodes_To_Sections(*m);
  for (int i = 1; i <= m->NumberOfNodes; ++i) {
    m->Nodes.EIElastic[i] = 1.0;
    m->Nodes.Y[i] = 0.0;
  }
  Update_Bending_Stiffness(*m, Thrust_Interval(*m, 50.0), 50.0);
  // No curvature: the first point of each curve, 2e9 and 4e9 lb-in^2.
  EXPECT_NEAR(m->Nodes.EI[2], 3e9, 1.0);
}

// The tables hold the sections, thrusts and points of the run and nothing
// beyond: a user-defined section with three curves of its own (two points
// each, refined to the table) and a shaft at the run's two thrusts.
TEST(SectionDriver, TablesAreSizedByTheSectionsThrustsAndPointsOfTheRun) {
  Temp_Dir dir;
  const std::string input =
      k_EI_Only_Options + "SECTIONS\n2\n" +
      User_Section(1, {{0.0, {{1e6, 2e9}, {2e6, 1e9}}}, {1000.0, {{1e6, 2e9}, {2e6, 1e9}}},
                       {2000.0, {{1e6, 2e9}, {2e6, 1e9}}}}) +
      Shaft(2) + Thrusts({0, 100000}) + "END\n";
  auto m = test::Read_Whole_Input(dir.Path(), input);
  ASSERT_EQ(m->ErrorNumber, 0);
  Analyze_Pile_Sections(*m);
  ASSERT_EQ(m->ErrorNumber, 0) << test::Finish_Report(*m);
  const SectionBendingTables& t = m->SectionResults.Tables;
  ASSERT_EQ(t.Sections.Size(), 2);
  EXPECT_EQ(t.Sections[1].Size(), 3);
  EXPECT_EQ(t.Sections[2].Size(), 2);
  for (int s = 1; s <= 2; ++s) {
    for (int k = 1; k <= t.Sections[s].Size(); ++k) {
      const BendingCurve* b = t.Find(s, k);
      ASSERT_NE(b, nullptr) << s << " " << k;
      EXPECT_GE(b->NumPoints, 2) << s << " " << k;
      EXPECT_EQ(b->Moment.Size(), b->NumPoints) << s << " " << k;
      EXPECT_EQ(b->EI.Size(), b->NumPoints) << s << " " << k;
      EXPECT_EQ(b->Curvature.Size(), b->NumPoints) << s << " " << k;
    }
  }
  EXPECT_EQ(t.Find(1, 4), nullptr);
  EXPECT_EQ(t.Find(2, 3), nullptr);
  EXPECT_EQ(t.Find(3, 1), nullptr);
}

// ---- moment-curvature files --------------------------------------------------------

// Files are numbered with a running counter over the curves of the sections
// in order: a user-defined section with three curves takes entries 1 to 3
// (and writes none), so the shaft's one curve goes to entry 4.
TEST(SectionDriver, FilesAreNumberedByARunningCounter) {
  Temp_Dir dir;
  const std::string input =
      k_EI_Only_Options + "SECTIONS\n2\n" +
      User_Section(1, {{0.0, {{1e6, 2e9}}}, {1000.0, {{1e6, 2e9}}}, {2000.0, {{1e6, 2e9}}}}) + Shaft(2) +
      Thrusts({100000}) + "END\n";
  const Run_Output r = Run_Section_Input(dir, input, "u1.txt\nu2.txt\nu3.txt\nshaft.txt\n");
  ASSERT_EQ(r.Code, 0) << r.Report;
  for (const char* f : {"u1.txt", "u2.txt", "u3.txt"}) EXPECT_FALSE(std::filesystem::exists(dir / f)) << f;
  const auto points = Curve_File(dir / "shaft.txt");
  ASSERT_GE(points.size(), 10u);
  EXPECT_TRUE(Contains_Text(r.Report, "Moment-Curvature properties for Section 1 were determined from input nonlinear"));
}

TEST(SectionDriver, MissingFileNameWritesNoFileAndSaysSo) {
  Temp_Dir dir;
  const Run_Output r = Run_Section_Input(dir, Read_File(test::Source_Path("examples/ei_only_shaft_us.dat")), "a.txt\n");
  ASSERT_EQ(r.Code, 0) << r.Messages;
  EXPECT_TRUE(std::filesystem::exists(dir / "a.txt"));
  EXPECT_TRUE(Contains_Text(r.Messages, "No moment-curvature file name is listed for section 1, thrust 2 (entry 2"))
      << r.Messages;
}

TEST(SectionDriver, FileNameOfARunFileIsRefusedAndTheFileKept) {
  Temp_Dir dir;
  const std::string input = Read_File(test::Source_Path("examples/ei_only_shaft_us.dat"));
  const Run_Output r = Run_Section_Input(dir, input, "a.txt\ninput.dat\nc.txt\n");
  EXPECT_EQ(r.Code, 253);
  EXPECT_EQ(Read_File(dir / "input.dat"), input);
  EXPECT_TRUE(Contains_Text(r.Report, "The moment-curvature file of section 1, thrust 2 is a file this run reads"));
}

// examples/concrete_shaft_ten_thrusts_us.dat runs end to end: the 36 in shaft
// with 12 bars of 1 in2 at ten thrusts, 0 to 1800 kips. By hand,
// 0.85 f'c (Ag - As) + fy As = 3400 (1017.876 - 12) + 60000 (12) lb = 4139.978 kips
// and the tensile capacity is -fy As = -720 kips. Each thrust gets its row in
// the capacity summary and its moment-curvature file, in thrust order.
TEST(SectionDriver, TenThrustExampleRunsEndToEnd) {
  Temp_Dir dir;
  std::string names;
  for (int k = 1; k <= 10; ++k) names += "mc" + std::to_string(k) + ".txt\n";
  const Run_Output r =
      Run_Section_Input(dir, Read_File(test::Source_Path("examples/concrete_shaft_ten_thrusts_us.dat")), names);
  ASSERT_EQ(r.Code, 0) << r.Messages;
  EXPECT_TRUE(Contains_Text(r.Report, "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips"));
  EXPECT_TRUE(Contains_Text(r.Report, "Nominal Axial Tensile Capacity                         =     -720.000 kips"));
  EXPECT_TRUE(Contains_Text(r.Report, "Number of Axial Thrust Force Values Determined from Input Data = 10"));
  for (int k = 1; k <= 10; ++k) {
    char row[32];  // the summary row's number and thrust in kips
    std::snprintf(row, sizeof row, "\n%4d%22.3f", k, 200.0 * (k - 1));
    EXPECT_TRUE(Contains_Text(r.Report, row)) << row;
    EXPECT_GE(Curve_File(dir / ("mc" + std::to_string(k) + ".txt")).size(), 10u) << k;
  }
}

}  // namespace
}  // namespace tulvo
