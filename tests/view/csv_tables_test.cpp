/* csv_tables_test.cpp - the CSV tables of a run: for every example deck the
** values are the plot file's own fields, table by table; every record kind
** of the additional analyses gets its table, and the index lists them all. */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_util.h"
#include "view/plot_fixture.h"
#include "view/view.h"

namespace tulvo {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Split(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string f;
  std::istringstream in(line);
  while (std::getline(in, f, sep)) out.push_back(f);
  return out;
}

// The number fields of the plot records whose label starts with `kind`, in
// file order, each record cut to its first `n` fields.
std::vector<std::vector<std::string>> Plot_Fields(const std::vector<std::string>& lines, const std::string& kind,
                                                  size_t n) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& l : lines) {
    if (l.size() <= 104 || l.compare(104, kind.size(), kind) != 0) continue;
    std::istringstream in(l.substr(0, 104));
    std::vector<std::string> row;
    for (std::string f; row.size() < n && in >> f;) row.push_back(f);
    rows.push_back(row);
  }
  return rows;
}

// The value rows of the CSV files of the index whose name starts with `prefix`,
// in index order; the header of each must name the unit `unit`.
std::vector<std::vector<std::string>> Csv_Rows(const fs::path& dir, const std::string& prefix,
                                               const std::string& unit) {
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> index = test::Read_Lines(dir / "index.csv");
  for (size_t k = 1; k < index.size(); ++k) {
    const std::string name = Split(index[k], ',')[0];
    if (name.rfind(prefix, 0) != 0) continue;
    const std::vector<std::string> lines = test::Read_Lines(dir / name);
    EXPECT_FALSE(lines.empty()) << name;
    if (lines.empty()) continue;
    EXPECT_TRUE(test::Contains_Text(lines[0], "(" + unit + ")")) << name << ": " << lines[0];
    for (size_t i = 1; i < lines.size(); ++i) rows.push_back(Split(lines[i], ','));
  }
  return rows;
}

class Csv_Example : public testing::TestWithParam<std::string> {};

TEST_P(Csv_Example, ValuesAreThePlotFilesFields) {
  test::Temp_Dir d;
  const std::string deck = test::Read_File(test::Source_Path("examples/" + GetParam() + ".dat"));
  ASSERT_LE(test::Run_Input(d.Path(), deck), 0);
  RunDirectory run;
  ASSERT_EQ(Read_Run_Directory(d.Path(), run), "");
  std::vector<fs::path> written;
  ASSERT_EQ(Write_Csv_Tables(run, written), "");
  const std::vector<std::string> plot = test::Read_Lines(d / "plot.txt");
  const bool si = run.Plot.Units == 2;
  const fs::path csv = d / "csv";
  EXPECT_EQ(Csv_Rows(csv, "nodes_case_", si ? "m" : "in"), Plot_Fields(plot, "Line 10(", 6));
  EXPECT_EQ(Csv_Rows(csv, "py_curve_", si ? "kN/m" : "lb/in"), Plot_Fields(plot, "Line 8(", 2));
  EXPECT_EQ(Csv_Rows(csv, "section_", si ? "kN-m" : "in-kips"), Plot_Fields(plot, "Line 5", 3));
  // Every file written but the index is listed in the index, once.
  const std::vector<std::string> index = test::Read_Lines(csv / "index.csv");
  EXPECT_EQ(index.size(), written.size());
  for (const fs::path& p : written) {
    if (p.filename() == "index.csv") continue;
    size_t listed = 0;
    for (const std::string& l : index) listed += l.rfind(p.filename().string() + ",", 0) == 0 ? 1 : 0;
    EXPECT_EQ(listed, 1u) << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, Csv_Example, testing::ValuesIn(test::Example_Decks()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(CsvTables, EveryKindOfTheAdditionalAnalysesHasItsTable) {
  test::Temp_Dir d;
  test::Write_Run_Directory(d.Path(), test::Every_Kind_Plot_Us());
  RunDirectory run;
  ASSERT_EQ(Read_Run_Directory(d.Path(), run), "");
  std::vector<fs::path> written;
  ASSERT_EQ(Write_Csv_Tables(run, written), "");
  std::vector<std::string> names;
  for (const std::string& l : test::Read_Lines(d / "csv" / "index.csv")) names.push_back(Split(l, ',')[0]);
  EXPECT_EQ(names, (std::vector<std::string>{"File", "nodes_case_1.csv", "deflection_vs_length_case_1.csv",
                                             "nodes_case_2.csv", "py_curve_1.csv", "section_1_thrust_1.csv",
                                             "section_2_thrust_1.csv", "pile_head_summary.csv",
                                             "stiffness_matrix.csv", "pushover.csv", "buckling.csv"}));
  const std::vector<std::string> k = test::Read_Lines(d / "csv" / "stiffness_matrix.csv");
  ASSERT_EQ(k.size(), 3u);
  EXPECT_EQ(k[0],
            "Pile-head shear V (lbs),Pile-head moment M (in-lbs),K22 (lbs/in),K23 (lbs/rad),K32 (in-lbs/in),"
            "K33 (in-lbs/rad),Pile-head deflection (in),Pile-head rotation (rad)");
  EXPECT_EQ(k[2], "0.1000000E+04,0.4000000E+05,0.4000000E+04,0.3000000E+07,0.9000000E+05,0.8000000E+09,"
                  "0.2500000E+00,0.1330000E-01");
  const std::vector<std::string> push = test::Read_Lines(d / "csv" / "pushover.csv");
  ASSERT_EQ(push.size(), 3u);
  EXPECT_EQ(push[2], "0.2000000E+01,0.5000000E+01,0.5000000E+00,0.6000000E+04,0.2400000E+06,0.6000000E+04,"
                     "0.0000000E+00,0.0000000E+00");
  const std::vector<std::string> len = test::Read_Lines(d / "csv" / "deflection_vs_length_case_1.csv");
  ASSERT_EQ(len.size(), 3u);
  EXPECT_EQ(len[1], "0.2400000E+03,0.1000000E+01,-0.9000000E+05,0.1000000E+04");
}

TEST(CsvTables, AThreeDigitExponentKeepsItsE) {
  test::Temp_Dir d;
  std::string plot = test::Every_Kind_Plot_Us();
  // Node 1 of case 1: an EI of 3e120 is written "0.3000000+121".
  const std::string from = "  0.3000000E+10    1";
  plot.replace(plot.find(from), from.size(), "  0.3000000+121    1");
  test::Write_Run_Directory(d.Path(), plot);
  RunDirectory run;
  ASSERT_EQ(Read_Run_Directory(d.Path(), run), "");
  EXPECT_EQ(run.Plot.Cases[0].Nodes[0].EI, 3e120);
  std::vector<fs::path> written;
  ASSERT_EQ(Write_Csv_Tables(run, written), "");
  EXPECT_EQ(test::Read_Lines(d / "csv" / "nodes_case_1.csv")[1],
            "0.0000000E+00,0.1000000E+01,0.0000000E+00,0.1000000E+04,-0.5000000E+01,0.3000000E+121");
}

}  // namespace
}  // namespace tulvo
