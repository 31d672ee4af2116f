/* run_memory_test.cpp - a run of an input text in memory: the same texts as a
** run with files, structured results that agree with the plot records, input
** errors with their blocks, files written only when asked, and two runs on
** two threads equal to the same runs in two processes. */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <thread>

#include "base/errors.h"
#include "engine/run_memory.h"
#include "test_util.h"

namespace tulvo {
namespace {

namespace fs = std::filesystem;
using test::Contains_Text;

std::string Example(const std::string& name) { return test::Read_File(test::Source_Path("examples/" + name)); }

// A report that does not depend on the clock: the runs below compare reports.
MemoryRunOptions Fixed_Clock() {
  MemoryRunOptions o;
  o.FixedDateTime = "Date: fixed  Time: fixed";
  return o;
}

TEST(RunMemory, PlotTextEqualsTheFileRunOfTheSameDeck) {
  for (const char* name : {"pipe_pile_soft_clay_us.dat", "drilled_shaft_sand_si.dat", "ei_only_shaft_us.dat"}) {
    SCOPED_TRACE(name);
    const std::string deck = Example(name);
    test::Temp_Dir dir;
    const int file_code = test::Run_Input(dir.Path(), deck);
    const MemoryRunResults r = Run_In_Memory(deck);
    EXPECT_EQ(r.RunCode, file_code);
    EXPECT_EQ(r.Plot, test::Read_File(dir / "plot.txt"));
    EXPECT_TRUE(Contains_Text(r.Report, "The analysis ended normally."));
    EXPECT_TRUE(Contains_Text(r.Messages, "Reading of input data completed"));
    // No file of a moment-curvature curve (nor any other) is written by a run in memory.
    EXPECT_TRUE(r.ErrorBlock.empty());
  }
}

// Pipe pile in soft clay, US: two load cases of 101 nodes, three printed
// p-y curves at 60, 120 and 300 in, one section. The structures must hold the
// plot records: node 1 of each case is the pile head of the summary row.
TEST(RunMemory, StructuredResultsFollowThePlotRecords) {
  const MemoryRunResults r = Run_In_Memory(Example("pipe_pile_soft_clay_us.dat"));
  ASSERT_EQ(r.RunCode, 0);
  EXPECT_EQ(r.PlotProblem, "");
  const PlotFile& t = r.Tables;
  EXPECT_EQ(t.AnalysisType, 3);
  EXPECT_EQ(t.Units, 1);
  ASSERT_EQ(t.Cases.size(), 2u);
  ASSERT_EQ(t.Summary.size(), 2u);
  for (size_t c = 0; c < 2; ++c) {
    const LoadCaseResult& k = t.Cases[c];
    EXPECT_EQ(k.Case, static_cast<int>(c + 1));
    ASSERT_EQ(k.Nodes.size(), 101u);
    EXPECT_EQ(k.Nodes.front().Depth, 0.0);
    EXPECT_DOUBLE_EQ(k.Nodes.back().Depth, 720.0);  // 60 ft
    EXPECT_EQ(k.Nodes.front().Y, t.Summary[c].TopY);
  }
  EXPECT_EQ(t.Summary[0].TopV, 20000.0);
  ASSERT_EQ(t.PYCurves.size(), 3u);
  const double depths[3] = {60.0, 120.0, 300.0};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(t.PYCurves[i].Depth, depths[i]);
    EXPECT_EQ(t.PYCurves[i].Y.size(), 17u);
    EXPECT_EQ(t.PYCurves[i].P.size(), 17u);
    EXPECT_TRUE(Contains_Text(t.PYCurves[i].Label, "Soft clay"));
  }
  ASSERT_EQ(t.Sections.size(), 1u);
  EXPECT_EQ(t.Sections[0].SectionInFile, 1);
  EXPECT_EQ(t.Sections[0].Points.size(), 92u);
  EXPECT_EQ(t.Sections[0].AxialThrust, 100.0);
  // Pushover and buckling not asked for: their records with zero counts.
  ASSERT_EQ(t.Additional.size(), 2u);
  EXPECT_EQ(t.Additional[0].Key, "Line 16");
  EXPECT_EQ(t.Additional[1].Key, "Line 18");
}

// The row of a study takes its extremes from the nodes; the engine's own
// summary record takes them by its own pass, so the two must agree.
TEST(RunMemory, HeadRowAgreesWithTheSummaryRecord) {
  const MemoryRunResults r = Run_In_Memory(Example("pipe_pile_soft_clay_us.dat"));
  ASSERT_EQ(r.Tables.Summary.size(), 2u);
  for (int c = 1; c <= 2; ++c) {
    SCOPED_TRACE(c);
    const HeadRow h = Head_Row(r, c);
    const HeadSummary& s = r.Tables.Summary[static_cast<size_t>(c - 1)];
    EXPECT_EQ(h.RunCode, 0);
    EXPECT_EQ(h.HeadDeflection, s.TopY);
    EXPECT_EQ(h.HeadRotation, s.Rotation);
    EXPECT_EQ(h.MaxMoment, s.MaxMoment);
    EXPECT_EQ(h.MaxShear, s.MaxShear);
  }
  // Case 1, a free head under shear and a moment, peaks below the head; case
  // 2 has a fixed head: its largest moment is the head moment, at depth 0.
  EXPECT_GT(Head_Row(r, 1).MaxMomentDepth, 0.0);
  EXPECT_EQ(Head_Row(r, 2).MaxMomentDepth, 0.0);
  for (int c : {0, 3}) EXPECT_TRUE(std::isnan(Head_Row(r, c).HeadDeflection)) << c;
  EXPECT_TRUE(std::isnan(Head_Row(Run_In_Memory(""), 1).MaxMoment));
}

TEST(RunMemory, InputErrorsCarryTheirNumberAndBlock) {
  struct Row {
    const char* name;
    std::string text;
    int run_code;
    const char* block_start;
  };
  std::string truncated = Example("pipe_pile_soft_clay_us.dat");
  truncated.resize(truncated.find("SOIL LAYERS"));
  const Row rows[] = {
      {"empty_input", "", 125, "**** Input Data Error No. 25 ****"},
      {"ends_inside_sections", truncated, 100 + k_Inp_Unexpected_End, "**** Input Data Error No. 32 ****"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const MemoryRunResults r = Run_In_Memory(row.text);
    EXPECT_EQ(r.RunCode, row.run_code);
    // The block as written: blank lines may come before its first line.
    EXPECT_EQ(r.ErrorBlock.find_first_not_of('\n'), r.ErrorBlock.find(row.block_start)) << r.ErrorBlock;
    EXPECT_EQ(r.ErrorClosing,
              "The analysis ended due to input error No. " + std::to_string(row.run_code - 100) + ".");
    EXPECT_TRUE(Contains_Text(r.Messages, row.block_start));
    EXPECT_TRUE(r.Tables.Cases.empty());
  }
}

// A run stopped by a runtime error leaves a partial plot text: the tables
// keep the section curve written before the error, the refusal names the
// first record that is missing, and the row of a study has no values.
TEST(RunMemory, RuntimeErrorKeepsTheTablesReadBeforeTheMissingRecords) {
  std::string deck = Example("pipe_pile_soft_clay_us.dat");
  const std::string load = "1 1 20000 0 100000 1";
  deck.replace(deck.find(load), load.size(), "1 1 2000000 0 100000 1");  // a head shear of 2000 kips
  const MemoryRunResults r = Run_In_Memory(deck);
  ASSERT_EQ(r.RunCode, 209) << r.ErrorClosing;  // runtime error 9
  EXPECT_EQ(r.Tables.AnalysisType, 3);
  ASSERT_EQ(r.Tables.Sections.size(), 1u);
  EXPECT_EQ(r.Tables.Sections[0].Points.size(), 92u);
  EXPECT_TRUE(r.Tables.Cases.empty());
  EXPECT_TRUE(Contains_Text(r.PlotProblem, "expected a Line 6 record")) << r.PlotProblem;
  EXPECT_TRUE(std::isnan(Head_Row(r, 1).HeadDeflection));
}

TEST(RunMemory, WritesFilesOnlyWhenAsked) {
  test::Temp_Dir dir;
  const std::string deck = Example("pipe_pile_soft_clay_us.dat");
  Run_In_Memory(deck);
  EXPECT_TRUE(fs::is_empty(dir.Path()));

  MemoryRunOptions o;
  o.InputName = "pile.dat";
  o.WriteDirectory = dir.Path();
  const MemoryRunResults r = Run_In_Memory(deck, o);
  ASSERT_EQ(r.RunCode, 0);
  EXPECT_EQ(test::Read_File(dir / "pile.lp9o"), r.Report);
  EXPECT_EQ(test::Read_File(dir / "pile.lp9p"), r.Plot);
  EXPECT_EQ(test::Read_File(dir / "pile.lp9r"), r.Messages);
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 3);
}

// The report and plot texts of one deck run in a child process of its own.
std::string Run_In_Child_Process(const std::string& deck, const fs::path& out) {
  const pid_t pid = fork();
  if (pid == 0) {
    const MemoryRunResults r = Run_In_Memory(deck, Fixed_Clock());
    test::Write_File(out, r.Report + "\f" + r.Plot);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return test::Read_File(out);
}

TEST(RunMemory, TwoRunsOnTwoThreadsEqualTwoSeparateProcesses) {
  const std::string decks[2] = {Example("pipe_pile_soft_clay_us.dat"), Example("drilled_shaft_sand_si.dat")};
  test::Temp_Dir dir;
  // The processes run before any thread of this test starts.
  const std::string alone[2] = {Run_In_Child_Process(decks[0], dir / "a.txt"),
                                Run_In_Child_Process(decks[1], dir / "b.txt")};
  ASSERT_FALSE(alone[0].empty());
  ASSERT_NE(alone[0], alone[1]);
  // Several rounds, so that the two runs overlap in more than one stage.
  for (int round = 0; round < 3; ++round) {
    std::string together[2];
    std::thread t0([&] {
      const MemoryRunResults r = Run_In_Memory(decks[0], Fixed_Clock());
      together[0] = r.Report + "\f" + r.Plot;
    });
    std::thread t1([&] {
      const MemoryRunResults r = Run_In_Memory(decks[1], Fixed_Clock());
      together[1] = r.Report + "\f" + r.Plot;
    });
    t0.join();
    t1.join();
    EXPECT_EQ(together[0], alone[0]);
    EXPECT_EQ(together[1], alone[1]);
  }
}

}  // namespace
}  // namespace tulvo
