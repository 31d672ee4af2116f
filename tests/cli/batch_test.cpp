/* batch_test.cpp - "tulvo batch": command lines and parameter files refused
** before any run, the summary of input files in the order given, a template
** filled from a parameter file, files written only when asked, and the exit
** code of the worst run. */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "engine/run_memory.h"
#include "test_util.h"

namespace tulvo {
namespace {

namespace fs = std::filesystem;
using test::Contains_Text;
using test::Temp_Dir;
using test::Write_File;

// Holds the exit code and everything the call wrote to standard output and standard error, each
// captured in full as one string.
struct Batch_Result {
  int Exit;
  std::string Out, Err;
};

// Puts "tulvo batch" in front so each test passes only options and files. The argv pointers borrow
// from the strings in args, which stay alive until Run_Cli returns.
Batch_Result Batch(std::vector<std::string> args) {
  args.insert(args.begin(), {"tulvo", "batch"});
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = Run_Cli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// Splits on newlines with getline, so a final newline adds no empty entry: "a\nb\n" gives two
// lines, not three.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string Example(const std::string& name) { return test::Source_Path("examples/" + name).string(); }

// These summary columns follow the input column, or the parameter columns, in every summary header
// checked below.
constexpr const char* k_Header =
    "run_code,head_deflection,head_rotation,max_moment,max_moment_depth,max_shear,max_shear_depth";

// Each row rewrites p.csv and expects a usage exit, its message on standard error and nothing on
// standard output. The template t.dat names {a} and {b}, so a header without b is refused as an
// unknown column.
TEST(Batch, RefusesBadCommandLinesAndParameterFilesBeforeAnyRun) {
  Temp_Dir dir;
  const std::string t = (dir / "t.dat").string(), p = (dir / "p.csv").string();
  Write_File(t, "TULVOP9\n{a} {b}\nEND\n");
  struct Row {
    const char* name;
    std::string params;  // written to p.csv
    std::vector<std::string> args;
    const char* message;
  };
  const Row rows[] = {
      {"nothing_to_run", "", {}, "no input data file given"},
      {"template_without_params", "", {"--template", t}, "--template and --params go together"},
      {"files_and_template", "a,b\n1,2\n", {"--template", t, "--params", p, Example("ei_only_shaft_us.dat")},
       "not both"},
      {"zero_jobs", "", {"-j", "0", Example("ei_only_shaft_us.dat")}, "count of 1 or more"},
      {"unknown_option", "", {"--fast", Example("ei_only_shaft_us.dat")}, "unknown option '--fast'"},
      {"missing_input", "", {(dir / "none.dat").string()}, "does not exist"},
      {"unknown_column", "a,c\n1,2\n", {"--template", t, "--params", p}, "{b}, which is not a column"},
      {"short_row", "a,b\n1\n", {"--template", t, "--params", p}, "row 1 has 1 fields, the header 2"},
      {"line_break_in_value", "a,b\n\"1\nEND\",2\n", {"--template", t, "--params", p}, "line break"},
      {"open_quote", "a,b\n\"1,2\n", {"--template", t, "--params", p}, "not closed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // p.csv is written for every row, even rows that never read it, so no row sees the parameters
    // left by the row before.
    Write_File(p, row.params);
    const Batch_Result r = Batch(row.args);
    EXPECT_EQ(r.Exit, k_Exit_Usage);
    EXPECT_TRUE(Contains_Text(r.Err, row.message)) << r.Err;
    EXPECT_TRUE(r.Out.empty());
  }
  // One template has a lone opening brace and the other a lone closing brace. Both are refused
  // with the same message, even though the parameter file supplies column a.
  for (const char* lone : {"TULVOP9\n{a\n", "TULVOP9\na}\n"}) {
    Write_File(t, lone);
    Write_File(p, "a\n1\n");
    const Batch_Result r = Batch({"--template", t, "--params", p});
    EXPECT_EQ(r.Exit, k_Exit_Usage) << lone;
    EXPECT_TRUE(Contains_Text(r.Err, "the template holds")) << r.Err;
  }
}

TEST(Batch, SummarisesInputFilesInTheOrderGiven) {
  const std::string soft_clay = Example("pipe_pile_soft_clay_us.dat"), sand = Example("drilled_shaft_sand_si.dat");
  // The same deck is given twice, with two jobs and load case 2. The summary must keep the
  // command-line order, whichever run finishes first.
  const Batch_Result r = Batch({"-j", "2", "--case", "2", soft_clay, sand, soft_clay});
  ASSERT_EQ(r.Exit, k_Exit_Clean) << r.Err;
  const std::vector<std::string> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string("input,") + k_Header);
  // rfind(prefix, 0) == 0 checks that the line begins with the input path followed by ",0,", which
  // is run code 0.
  EXPECT_EQ(lines[1].rfind(soft_clay + ",0,", 0), 0u);
  EXPECT_EQ(lines[2].rfind(sand + ",0,", 0), 0u);
  EXPECT_EQ(lines[3], lines[1]);
  // The fields read back as the numbers of the run's own row for load case 2.
  const HeadRow h = Head_Row(Run_In_Memory(test::Read_File(soft_clay)), 2);
  std::vector<double> fields;
  // The offset skips the path plus the three characters ",0," to reach the six numbers. For a path
  // of 40 characters, the numbers start at offset 43.
  std::istringstream row(lines[1].substr(soft_clay.size() + 3));
  for (std::string f; std::getline(row, f, ',');) fields.push_back(std::stod(f));
  const std::vector<double> expected = {h.HeadDeflection, h.HeadRotation, h.MaxMoment, h.MaxMomentDepth,
                                        h.MaxShear, h.MaxShearDepth};
  // The comparison uses exact equality, so the summary must print each value in a form that reads
  // back to the very same double.
  EXPECT_EQ(fields, expected);
}

TEST(Batch, FillsTheTemplateFromEveryRowAndWritesFilesOnlyWhenAsked) {
  Temp_Dir dir;
  std::string deck = test::Read_File(Example("pipe_pile_soft_clay_us.dat"));
  const std::string load = "1 1 20000 0 100000 1";
  // Two values become placeholders: the shear of the load line and the increment count. The count
  // 24 is the length of "NumberPileIncrements\n100": 20 + 1 + 3.
  deck.replace(deck.find(load), load.size(), "1 1 {shear} 0 100000 1");
  deck.replace(deck.find("NumberPileIncrements\n100"), 24, "NumberPileIncrements\n{n}");
  Write_File(dir / "t.dat", deck);
  // Increments of 39 are input error 55: that row keeps its code with empty values.
  Write_File(dir / "p.csv", "shear,n\r\n10000,100\r\n\"20000\",100\r\n20000,39\r\n");
  const Batch_Result r = Batch({"--template", (dir / "t.dat").string(), "--params", (dir / "p.csv").string(),
                                "-o", (dir / "s.csv").string(), "--output-dir", (dir / "runs").string()});
  // The exit code follows the worst run. The third row ends with an input error, so the batch
  // exits with the input-error code even though two rows ran clean.
  EXPECT_EQ(r.Exit, k_Exit_Input_Error);
  EXPECT_TRUE(r.Out.empty());
  const std::vector<std::string> lines = test::Read_Lines(dir / "s.csv");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string("shear,n,") + k_Header);
  // The failed row keeps its parameters and run code 155, followed by six empty fields.
  EXPECT_EQ(lines[3], "20000,39,155,,,,,,");
  const HeadRow h = Head_Row(Run_In_Memory(test::Read_File(Example("pipe_pile_soft_clay_us.dat"))), 1);
  // find(",0,") lands after the parameter columns, because "20000,100" holds no ",0,". stod then
  // stops at the next comma.
  EXPECT_EQ(std::stod(lines[2].substr(lines[2].find(",0,") + 3)), h.HeadDeflection);
  EXPECT_LT(std::stod(lines[1].substr(lines[1].find(",0,") + 3)), h.HeadDeflection);  // half the shear
  int files = 0;
  // This counts every file under --output-dir whose stem starts with "case_000", summed over all
  // three rows. The failed third row still leaves its run message file.
  for (const auto& e : fs::directory_iterator(dir / "runs")) files += e.path().stem().string().rfind("case_000", 0) == 0;
  EXPECT_EQ(files, 9);
  EXPECT_TRUE(fs::exists(dir / "runs" / "case_0003.lp9r"));
}

}  // namespace
}  // namespace tulvo
