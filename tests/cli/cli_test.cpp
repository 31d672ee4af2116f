/* cli_test.cpp - the command-line program: options, the run directory it
** prepares, the outcome it prints and its exit codes. */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_util.h"
#include "view/view.h"

namespace tulvo {
namespace {

namespace fs = std::filesystem;
using test::Contains_Line;
using test::Contains_Text;
using test::Read_File;
using test::Read_Lines;
using test::Source_Path;
using test::Temp_Dir;
using test::Write_File;

// Holds the exit code and both captured output streams. Out_Lines splits standard output into
// lines, without the newlines.
struct Cli_Result {
  int Exit;
  std::string Out, Err;
  std::vector<std::string> Out_Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(Out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
};

// Puts the program name in front of the arguments. The argv pointers stay valid because args
// outlives the Run_Cli call.
Cli_Result Cli(std::vector<std::string> args) {
  args.insert(args.begin(), "tulvo");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  int code = Run_Cli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// ---------------------------------------------------------------- options

struct Usage_Row {
  const char* name;
  // Each "@" is swapped for the path of a real input file before the call, so a row can need an
  // existing file.
  std::vector<std::string> args;  // "@" stands for an existing input file
};

class CliUsage : public testing::TestWithParam<Usage_Row> {};

// The input holds only the format token. Every bad command line must exit with the usage code,
// print a "tulvo: " message and leave no pile1_run directory, so the refusal comes before any run
// directory is prepared.
TEST_P(CliUsage, BadCommandLineExitsFourWithAMessageAndWritesNothing) {
  Temp_Dir dir;
  const fs::path input = dir / "pile1.dat";
  Write_File(input, "TULVOP9\n");
  std::vector<std::string> args = GetParam().args;
  for (auto& a : args)
    if (a == "@") a = input.string();
  const Cli_Result r = Cli(args);
  EXPECT_EQ(r.Exit, k_Exit_Usage);
  EXPECT_TRUE(Contains_Text(r.Err, "tulvo: ")) << r.Err;
  EXPECT_EQ(r.Out, "");
  EXPECT_FALSE(fs::exists(dir / "pile1_run"));
}

// The row names become test names through the generator below, so each must be unique and a valid
// identifier. The 300-character user name must be refused as too long.
const Usage_Row k_Usage_Rows[] = {
    {"no_input_file", {}},
    {"unknown_option", {"--fast", "@"}},
    {"two_input_files", {"@", "@"}},
    {"output_dir_without_value", {"@", "-o"}},
    {"empty_output_dir", {"--output-dir=", "@"}},
    {"input_file_missing", {"/nonexistent/pile9.dat"}},
    {"input_is_a_directory", {"/"}},
    {"user_name_too_long", {"--user", std::string(300, 'x'), "@"}},
};
INSTANTIATE_TEST_SUITE_P(Rows, CliUsage, testing::ValuesIn(k_Usage_Rows),
                         [](const testing::TestParamInfo<Usage_Row>& i) { return std::string(i.param.name); });

TEST(CliOptions, VersionAndHelpPrintAndExitZero) {
  const Cli_Result v = Cli({"--version"});
  EXPECT_EQ(v.Exit, 0);
  // The version line must match the TULVO_VERSION the program was built with, followed by one
  // newline.
  EXPECT_EQ(v.Out, std::string("tulvo ") + TULVO_VERSION + "\n");

  const Cli_Result h = Cli({"--help"});
  EXPECT_EQ(h.Exit, 0);
  for (const char* part : {"Usage: tulvo [options] INPUT_FILE", "--output-dir DIR", "--decimal-comma", "NAMES.DAT",
                           "M_vs_EI_report_names.txt", "STEM.lp9o", "numbered in list order", "Exit codes:",
                           "4  usage error"})
    EXPECT_TRUE(Contains_Text(h.Out, part)) << part;
}

// ---------------------------------------------------------------- run code

TEST(CliRunCode, MapsToExitCodeAndOutcomeLine) {
  // Each row pairs a run code with its exit code and the exact outcome line.
  struct Row {
    int32_t run_code;
    int exit;
    const char* line;
  };
  // Negative codes are warnings, with -300 meaning several. Codes 100 to 199 are input errors
  // numbered from 0, so 155 is input error 55. Codes 200 to 299 are runtime errors in the same
  // way. 99 and 999 have their own lines, and 300 falls outside every range and gets the generic
  // line.
  const Row rows[] = {
      {0, 0, "tulvo: run ended normally (run code 0)"},
      {-302, 1, "tulvo: ended with warning -302 (run code -302)"},
      {-300, 1, "tulvo: ended with several warnings (run code -300)"},
      {100, 2, "tulvo: input error 0 (run code 100)"},
      {155, 2, "tulvo: input error 55 (run code 155)"},
      {199, 2, "tulvo: input error 99 (run code 199)"},
      {200, 3, "tulvo: runtime error 0 (run code 200)"},
      {210, 3, "tulvo: runtime error 10 (run code 210)"},
      {299, 3, "tulvo: runtime error 99 (run code 299)"},
      {99, 3, "tulvo: interface version mismatch (run code 99)"},
      {999, 3, "tulvo: internal error (run code 999)"},
      {300, 3, "tulvo: run failed (run code 300)"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Exit_Code_Of_Run(r.run_code), r.exit) << r.run_code;
    EXPECT_EQ(Outcome_Line(r.run_code), r.line);
  }
}

// ---------------------------------------------------------------- runs

TEST(CliRun, InputWithoutFormatTokenRunsInRunDirectoryNextToInputAndSaysNothingWasAnalysed) {
  Temp_Dir dir;
  const fs::path input = dir / "pile1.dat";
  const std::string text = "NOT A TULVO FILE\n";
  Write_File(input, text);

  // The user is given as a separate value and the company with "=", so both option forms are
  // covered.
  const Cli_Result r = Cli({"--user", "Ann Lee", "--company=Acme Piling", input.string()});
  ASSERT_EQ(r.Exit, k_Exit_Input_Error) << r.Out << r.Err;
  // The run directory is the input stem plus "_run", next to the input. The printed paths are
  // absolute and normalised, so the expected ones are built the same way.
  const fs::path run = fs::absolute(dir / "pile1_run").lexically_normal();
  const std::vector<std::string> out = r.Out_Lines();
  // Five lines come back: the outcome, the report, plot and run-message paths, and the reason why
  // nothing was analysed.
  ASSERT_EQ(out.size(), 5u) << r.Out;
  EXPECT_EQ(out[0], "tulvo: nothing was analysed (run code 0)");
  EXPECT_EQ(out[1], (run / "pile1.lp9o").string());
  EXPECT_EQ(out[2], (run / "pile1.lp9p").string());
  EXPECT_EQ(out[3], (run / "pile1.lp9r").string());
  for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(fs::is_regular_file(out[i])) << out[i];
  EXPECT_TRUE(Contains_Line(Read_Lines(run / "pile1.lp9r"), "The analysis ended normally. "));

  // The run control file holds the name of the input copy, the three output names, then the user
  // and the company.
  EXPECT_EQ(Read_Lines(run / "NAMES.DAT"),
            (std::vector<std::string>{"pile1.dat", "pile1.lp9o", "pile1.lp9p", "pile1.lp9r", "Ann Lee", "Acme Piling"}));
  EXPECT_EQ(Read_File(run / "pile1.dat"), text);

  const std::vector<std::string> mc = Read_Lines(run / "M_vs_EI_report_names.txt");
  // The name list always holds 2000 distinct names, numbered with four digits from 0001, even when
  // nothing was analysed.
  ASSERT_EQ(mc.size(), 2000u);
  EXPECT_EQ(mc.front(), "pile1_mc_0001.txt");
  EXPECT_EQ(mc.back(), "pile1_mc_2000.txt");
  EXPECT_EQ(std::set<std::string>(mc.begin(), mc.end()).size(), mc.size());

  // The user's folder gained only the run directory; the input is as it was.
  EXPECT_EQ(Read_File(input), text);
  // The only change to the user's folder must be the run directory. The input file and its
  // contents stay as they were.
  std::set<std::string> entries;
  for (const auto& e : fs::directory_iterator(dir.Path())) entries.insert(e.path().filename().string());
  EXPECT_EQ(entries, (std::set<std::string>{"pile1.dat", "pile1_run"}));
}

TEST(CliRun, EmptyInputEndsWithInputError25AndPrintsItsText) {
  Temp_Dir dir;
  const fs::path input = dir / "empty.dat";
  Write_File(input, "");
  // An early-message file left by an earlier run must not be taken for this run's.
  fs::create_directories(dir / "runs" / "a");
  Write_File(dir / "runs" / "a" / "NAMES.ERR",
             "**** Runtime Error No. 2 ****\nThe analysis ended due to runtime error No. 2.\n");
  const Cli_Result r = Cli({"-o", (dir / "runs" / "a").string(), input.string()});
  EXPECT_EQ(r.Exit, 2);
  const std::vector<std::string> out = r.Out_Lines();
  ASSERT_GE(out.size(), 7u) << r.Out;
  EXPECT_EQ(out[0], "tulvo: input error 25 (run code 125)");
  EXPECT_EQ(out[3], (fs::absolute(dir / "runs" / "a") / "empty.lp9r").lexically_normal().string());
  EXPECT_EQ(std::vector<std::string>(out.begin() + 4, out.end()),
            (std::vector<std::string>{"**** Input Data Error No. 25 ****",
                                      "Size of the input data file is 0 bytes. No analysis could be performed.", "",
                                      "The analysis ended due to input error No. 25."}));
  EXPECT_TRUE(fs::exists(dir / "runs" / "a" / "NAMES.DAT"));
  // The empty input is left empty; the run wrote nothing into it.
  EXPECT_EQ(fs::file_size(input), 0u);
}

TEST(CliRun, RunStoppedBeforeRunMessageFileOpenPrintsEarlyMessages) {
  Temp_Dir dir;
  const fs::path input = dir / "p.dat";
  Write_File(input, "x\n");
  // A directory stands where the run message file should go, so the run stops with runtime error
  // 54. The block is then printed from the messages kept before that file could be opened.
  fs::create_directories(dir / "run" / "p.lp9r");  // the run message file cannot be created
  const Cli_Result r = Cli({"--output-dir", (dir / "run").string(), input.string()});
  EXPECT_EQ(r.Exit, 3);
  const std::vector<std::string> out = r.Out_Lines();
  ASSERT_GE(out.size(), 6u) << r.Out;
  EXPECT_EQ(out[0], "tulvo: runtime error 54 (run code 254)");
  EXPECT_EQ(out[4], "**** Runtime Error No. 54 ****");
  EXPECT_EQ(out.back(), "The analysis ended due to runtime error No. 54.");
}

TEST(CliRun, DecimalCommaReachesTheRunMessages) {
  Temp_Dir dir;
  const fs::path input = dir / "p.dat";
  Write_File(input, "x\n");
  // The same non-deck input is run with and without --decimal-comma. The run-time line must use
  // exactly one decimal sign: a comma when asked, otherwise a point.
  for (bool comma : {false, true}) {
    std::vector<std::string> args = {input.string()};
    if (comma) args.insert(args.begin(), "--decimal-comma");
    ASSERT_EQ(Cli(args).Exit, k_Exit_Input_Error);  // nothing analysed, but the run messages are written
    std::string total;
    // The last line that contains the run-time text is kept.
    for (const auto& l : Read_Lines(dir / "p_run" / "p.lp9r"))
      if (Contains_Text(l, "Total runtime for analysis")) total = l;
    ASSERT_FALSE(total.empty());
    EXPECT_EQ(Contains_Text(total, ","), comma) << total;
    EXPECT_EQ(Contains_Text(total, "."), !comma) << total;
  }
}

TEST(CliRun, InputNamedLikeARunFileIsCopiedUnderAnotherNameOrRefusedInPlace) {
  Temp_Dir dir;
  const fs::path input = dir / "NAMES.DAT";
  Write_File(input, "x\n");

  // The input is named like the run control file, so its copy goes in as NAMES_input.DAT.
  // NAMES.DAT then lists that name first.
  const Cli_Result r = Cli({input.string()});
  ASSERT_EQ(r.Exit, k_Exit_Input_Error) << r.Out << r.Err;  // "x" is no deck: nothing analysed
  EXPECT_EQ(Read_Lines(dir / "NAMES_run" / "NAMES.DAT")[0], "NAMES_input.DAT");
  EXPECT_EQ(Read_File(dir / "NAMES_run" / "NAMES_input.DAT"), "x\n");

  // Run in the input's own folder: writing NAMES.DAT there would destroy the input.
  const Cli_Result in_place = Cli({"-o", dir.Path().string(), input.string()});
  EXPECT_EQ(in_place.Exit, 3);
  EXPECT_TRUE(Contains_Text(in_place.Err, "would overwrite the input data file")) << in_place.Err;
  EXPECT_EQ(Read_File(input), "x\n");
}

// ---------------------------------------------------------------- reused run directory

struct Link_Row {
  const char* name;
  // An empty string means the input is the two bytes "x\n" instead of an example deck.
  const char* deck;    // under examples/, or "" for a file that is no deck
  const char* target;  // name in the run directory that points at the precious file
  bool hard;           // a second hard link instead of a symbolic link
};

// Each row plants a link at one of the names a run writes. The moment-curvature row needs a real
// deck, so that the run writes that file.
const Link_Row k_Link_Rows[] = {
    {"report", "", "deck.lp9o", false},
    {"plot", "", "deck.lp9p", false},
    {"run_messages", "", "deck.lp9r", false},
    {"run_control_file", "", "NAMES.DAT", false},
    {"name_list", "", "M_vs_EI_report_names.txt", false},
    {"input_copy", "", "deck.dat", false},
    {"moment_curvature_file", "ei_only_shaft_us.dat", "deck_mc_0001.txt", false},
    {"report_hard_link", "", "deck.lp9o", true},
};

class CliReusedRunDir : public testing::TestWithParam<Link_Row> {};

// A link in a reused run directory points at precious.txt. The run must replace the link, not
// write through it, so precious.txt keeps its text.
TEST_P(CliReusedRunDir, LinkInRunDirectoryLeavesItsTargetUntouched) {
  const Link_Row& row = GetParam();
  Temp_Dir dir;
  const fs::path input = dir / "deck.dat";
  // *row.deck is false only for the empty string, which selects the non-deck input.
  const std::string deck = *row.deck ? Read_File(Source_Path(std::string("examples/") + row.deck)) : "x\n";
  Write_File(input, deck);
  const std::string precious = "keep me\n";
  Write_File(dir / "precious.txt", precious);
  fs::create_directories(dir / "run");
  // The symbolic link is relative, so "../precious.txt" resolves from inside the run directory to
  // the file one level up.
  if (row.hard) fs::create_hard_link(dir / "precious.txt", dir / "run" / row.target);
  else fs::create_symlink("../precious.txt", dir / "run" / row.target);

  const Cli_Result r = Cli({"-o", (dir / "run").string(), input.string()});
  // Anything up to the input-error code passes: clean, warnings, or nothing analysed.
  EXPECT_LE(r.Exit, k_Exit_Input_Error) << r.Out << r.Err;  // a deck, or nothing analysed
  EXPECT_EQ(Read_File(dir / "precious.txt"), precious);
  EXPECT_FALSE(fs::is_symlink(dir / "run" / row.target));
  // The run's own file stands in its place when the run writes it.
  if (fs::exists(dir / "run" / row.target)) {
    EXPECT_FALSE(fs::equivalent(dir / "precious.txt", dir / "run" / row.target));
  }
  if (!*row.deck) {
    EXPECT_EQ(Read_File(dir / "run" / "deck.dat"), deck);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, CliReusedRunDir, testing::ValuesIn(k_Link_Rows),
                         [](const testing::TestParamInfo<Link_Row>& i) { return std::string(i.param.name); });

TEST(CliRun, StaleMomentCurvatureFileOfAnEarlierRunIsRemoved) {
  Temp_Dir dir;
  const fs::path input = dir / "deck.dat";
  Write_File(input, "x\n");
  fs::create_directories(dir / "run");
  Write_File(dir / "run" / "deck_mc_0007.txt", "old\n");
  // A moment-curvature file from an earlier run, numbered 0007, is planted. After this run it must
  // be gone.
  ASSERT_EQ(Cli({"-o", (dir / "run").string(), input.string()}).Exit, k_Exit_Input_Error);
  EXPECT_FALSE(fs::exists(dir / "run" / "deck_mc_0007.txt"));
}

// ---------------------------------------------------------------- long input names

struct Stem_Row {
  const char* name;
  std::string stem;
  std::string short_stem;  // the stem in the names the program makes
};

// Both ASCII stems, 250 and 245 bytes, are cut to 200 bytes in the names the program makes.
const Stem_Row k_Stem_Rows[] = {
    {"ascii_250", std::string(250, 'p'), std::string(200, 'p')},
    {"ascii_245", std::string(245, 'q'), std::string(200, 'q')},
    // Two-byte characters after one ASCII letter: byte 200 is the second
    // byte of a character, so the cut goes back to 199 bytes.
    {"utf8_cut_before_character", "a" + [] {
       std::string s;
       // One letter plus 120 two-byte sequences gives 241 bytes. Byte 200 then falls inside the
       // 100th sequence.
       for (int i = 0; i < 120; ++i) s += "\xC3\xA9";
       return s;
     }(),
     "a" + [] {
       std::string s;
       // One letter plus 99 two-byte sequences is 1 + 198 = 199 bytes.
       for (int i = 0; i < 99; ++i) s += "\xC3\xA9";
       return s;
     }()},
};

class CliLongStem : public testing::TestWithParam<Stem_Row> {};

// The first line of NAMES.DAT keeps the full input name, while every generated name uses the short
// stem. Each moment-curvature name stays within 256 bytes, and the first file is written.
TEST_P(CliLongStem, GeneratedNamesStayWithinTheNameLengthAndTheDeckRuns) {
  const Stem_Row& row = GetParam();
  Temp_Dir dir;
  const fs::path input = dir / (row.stem + ".dat");
  Write_File(input, Read_File(Source_Path("examples/ei_only_shaft_us.dat")));
  const Cli_Result r = Cli({input.string()});
  EXPECT_LE(r.Exit, k_Exit_Warnings) << r.Out << r.Err;
  const fs::path run = dir / (row.short_stem + "_run");
  ASSERT_TRUE(fs::is_directory(run));
  const std::vector<std::string> names = Read_Lines(run / "NAMES.DAT");
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[0], row.stem + ".dat");
  EXPECT_EQ(names[1], row.short_stem + ".lp9o");
  const std::vector<std::string> mc = Read_Lines(run / "M_vs_EI_report_names.txt");
  ASSERT_FALSE(mc.empty());
  EXPECT_EQ(mc.front(), row.short_stem + "_mc_0001.txt");
  for (const std::string& n : mc) ASSERT_LE(n.size(), 256u) << n;
  EXPECT_TRUE(fs::is_regular_file(run / mc.front()));
}

INSTANTIATE_TEST_SUITE_P(Rows, CliLongStem, testing::ValuesIn(k_Stem_Rows),
                         [](const testing::TestParamInfo<Stem_Row>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- error text

// The example deck with one text replaced, so that it stops with one error.
std::string Example_Deck_With(const std::string& from, const std::string& to) {
  // Only the first occurrence of from is replaced. If from is missing, the empty result makes the
  // test fail with its own message.
  std::string deck = Read_File(Source_Path("examples/pipe_pile_soft_clay_us.dat"));
  const size_t at = deck.find(from);
  if (at == std::string::npos) return "";
  return deck.replace(at, from.size(), to);
}

struct Error_Row {
  const char* name;
  const char* from;
  const char* to;
  int exit;
  // These lines are compared as printed. Their star counts and letter case differ from error to
  // error, so each row states them exactly.
  const char* first;    // the block's first line as printed (trailing blanks dropped)
  const char* inside;   // a line further down the block
  const char* closing;  // the engine's closing line, printed last
};

// Each row changes one value of the example deck so that the run stops with one chosen error. The
// runtime error 10 row opens with a convergence notice instead of a numbered heading.
const Error_Row k_Error_Rows[] = {
    {"input_error_99_five_stars", "END OPTIONS\n", "END OPTIONS\nFASTER PLEASE\n", 2, "***** Input Error No. 99 *****",
     "The following line is unrecognized or is out-of-order", "The analysis ended due to input error No. 99."},
    {"input_error_61_upper_case", "1 0.0 20.0\n", "1 -10.0 0.0\n", 2, "**** INPUT ERROR NO. 61 ****",
     "Solution: The top soil layer must extend from the ground surface to below the pile head.",
     "The analysis ended due to input error No. 61."},
    {"input_error_55_ordinary", "NumberPileIncrements\n100\n", "NumberPileIncrements\n30\n", 2,
     "**** Input Data Error No. 55 ****", "Problem:  The number of pile increments is less than 40.",
     "The analysis ended due to input error No. 55."},
    {"input_error_81_report_only", "IterationsLimit\n100\n", "IterationsLimit\n20\n", 2,
     "***** Input Data Error No. 81 *****",
     "Problem: Input value for iterations limit = 20 and is less than 30 iteractions",
     "The analysis ended due to input error No. 81."},
    {"runtime_error_9_block_to_both_files", "MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n0.0001\n", 3,
     "**** Runtime Error No. 9 ****",
     "Problem:  The computed deflection is larger than the specified excess deflection limit.",
     "The analysis ended due to runtime error No. 9."},
    {"runtime_error_10_report_only_with_advice", "ConvergenceTolerance\n0.00001\n",
     "ConvergenceTolerance\n1e-19\n", 3, "Analysis Case 1 has failed to converge within 100 iterations.",
     "         Analysis of Convergence Performance and Recommendations for",
     "The analysis ended due to runtime error No. 10."},
};

class CliErrorText : public testing::TestWithParam<Error_Row> {};

// out[4] is the first line after the outcome and the three paths. The whole block must follow,
// ending with the engine's closing line.
TEST_P(CliErrorText, PrintsTheWholeBlockAndNothingElse) {
  const Error_Row& row = GetParam();
  Temp_Dir dir;
  const fs::path input = dir / "deck.dat";
  const std::string deck = Example_Deck_With(row.from, row.to);
  ASSERT_FALSE(deck.empty()) << "the example deck no longer holds: " << row.from;
  Write_File(input, deck);
  const Cli_Result r = Cli({input.string()});
  EXPECT_EQ(r.Exit, row.exit) << r.Out << r.Err;
  const std::vector<std::string> out = r.Out_Lines();
  ASSERT_GE(out.size(), 6u) << r.Out;
  EXPECT_EQ(out[4], row.first) << r.Out;
  EXPECT_TRUE(Contains_Line(out, row.inside)) << r.Out;
  EXPECT_EQ(out.back(), row.closing) << r.Out;
  // Progress lines, the report's notice and input echo stay out.
  for (const char* other : {"Reading of input data completed", "Input of data begun",
                            "Computing lateral response of pile for load number 1", "Tulvo ended prematurely",
                            "Example: steel pipe pile in soft clay"})
    EXPECT_FALSE(Contains_Text(r.Out, other)) << other << "\n" << r.Out;
}

INSTANTIATE_TEST_SUITE_P(Rows, CliErrorText, testing::ValuesIn(k_Error_Rows),
                         [](const testing::TestParamInfo<Error_Row>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- format token

struct Token_Row {
  const char* name;
  std::string text;
  const char* why;  // part of the reason printed
};

// The UTF-16 and random-byte texts hold embedded zero bytes, so they are built with explicit
// lengths (18 and 8) instead of stopping at the first zero.
const Token_Row k_Token_Rows[] = {
    {"other_text", "NOT A TULVO FILE\n", "it begins with \"NOT\""},
    {"lower_case", "tulvop9\nEND\n", "the token is written in capitals"},
    {"utf16", std::string("\xFF\xFET\0U\0L\0V\0O\0P\0" "9\0\n\0", 18), "UTF-16"},
    {"random_bytes", std::string("\x01\x9C\xE3\x07\xB2\x11\x80\n", 8), "does not begin with readable text"},
    {"blank_lines_only", "\n  \n\t\n", "it holds no text"},
};

class CliFormatToken : public testing::TestWithParam<Token_Row> {};

// Exactly five lines come back. The fifth gives the reason, opening with a fixed sentence that
// holds the row's why and "nothing was analysed".
TEST_P(CliFormatToken, NothingAnalysedIsSaidWithItsReasonAndExitsTwo) {
  Temp_Dir dir;
  const fs::path input = dir / "p.dat";
  Write_File(input, GetParam().text);
  const Cli_Result r = Cli({input.string()});
  EXPECT_EQ(r.Exit, k_Exit_Input_Error) << r.Out << r.Err;
  const std::vector<std::string> out = r.Out_Lines();
  ASSERT_EQ(out.size(), 5u) << r.Out;
  EXPECT_EQ(out[0], "tulvo: nothing was analysed (run code 0)");
  EXPECT_EQ(out[4].rfind("The input data file does not begin with \"TULVOP9\" (", 0), 0u) << out[4];
  EXPECT_TRUE(Contains_Text(out[4], GetParam().why)) << out[4];
  EXPECT_TRUE(Contains_Text(out[4], "nothing was analysed")) << out[4];
}

INSTANTIATE_TEST_SUITE_P(Rows, CliFormatToken, testing::ValuesIn(k_Token_Rows),
                         [](const testing::TestParamInfo<Token_Row>& i) { return std::string(i.param.name); });

TEST(CliFormatToken, ExampleDeckIsAnalysedAndTokenFollowedByMoreTextStillCounts) {
  // The token is read as the engine reads it: the first word cut to 7 characters.
  for (const std::string& first_line : {std::string("TULVOP9"), std::string("TULVOP9 deck of the east abutment")}) {
    Temp_Dir dir;
    const fs::path input = dir / "p.dat";
    std::string deck = Read_File(Source_Path("examples/pipe_pile_soft_clay_us.dat"));
    // The first 7 characters of the example deck, the token itself, are replaced by the test's
    // first line.
    deck.replace(0, 7, first_line);
    Write_File(input, deck);
    const Cli_Result r = Cli({input.string()});
    EXPECT_LE(r.Exit, k_Exit_Warnings) << r.Out;
    // A deck that runs prints four lines: the outcome and the three paths, with no reason line.
    EXPECT_EQ(r.Out_Lines().size(), 4u) << r.Out;
  }
}

// ---------------------------------------------------------------- html and csv

// The Chart.js library the page inlines; the tests that write a page need it
// as the program does (the Debian package libjs-chart.js).
bool Have_Chart_Js() { return fs::exists(k_Chart_Js_Path); }

// Chart.js must be installed, or the test is skipped. With --html and --csv, the run prints two
// more paths: the page and the csv index.
TEST(CliViews, RunOptionsWriteThePageAndTablesAndTheCommandsWriteThemAgain) {
  if (!Have_Chart_Js()) GTEST_SKIP() << "Chart.js is not installed at " << k_Chart_Js_Path << " (libjs-chart.js)";
  Temp_Dir dir;
  const fs::path input = dir / "pile.dat";
  Write_File(input, Read_File(Source_Path("examples/pipe_pile_soft_clay_us.dat")));
  const fs::path run_dir = dir / "run";
  const Cli_Result r = Cli({"--html", "--csv", "-o", run_dir.string(), input.string()});
  EXPECT_EQ(r.Exit, k_Exit_Clean) << r.Out << r.Err;
  const std::vector<std::string> out = r.Out_Lines();
  ASSERT_EQ(out.size(), 6u) << r.Out;
  EXPECT_EQ(out[4], (run_dir / "pile.html").string());
  EXPECT_EQ(out[5], (run_dir / "csv" / "index.csv").string());
  const std::string page = Read_File(run_dir / "pile.html");
  EXPECT_TRUE(Contains_Text(page, "Chart.js v3.9")) << "the library is inlined";
  EXPECT_TRUE(Contains_Text(page, "Example: steel pipe pile in soft clay"));
  // The tables include one per load case; case 2 stands in for the others.
  EXPECT_TRUE(fs::exists(run_dir / "csv" / "nodes_case_2.csv"));

  // The page is deleted and rebuilt with the html command from the run directory alone. The new
  // page must match the old one byte for byte.
  fs::remove(run_dir / "pile.html");
  const Cli_Result h = Cli({"html", run_dir.string()});
  EXPECT_EQ(h.Exit, k_Exit_Clean) << h.Err;
  EXPECT_EQ(h.Out, (run_dir / "pile.html").string() + "\n");
  EXPECT_EQ(Read_File(run_dir / "pile.html"), page);
  const Cli_Result c = Cli({"csv", run_dir.string()});
  EXPECT_EQ(c.Exit, k_Exit_Clean) << c.Err;
  EXPECT_EQ(c.Out, (run_dir / "csv" / "index.csv").string() + "\n");
}

struct View_Row {
  const char* name;
  std::vector<std::string> args;  // "@" stands for a run directory whose plot file is cut short
  int exit;
  const char* message;
};

const View_Row k_View_Rows[] = {
    {"html_without_run_directory", {"html"}, k_Exit_Usage, "tulvo: 'html' needs one run directory"},
    {"csv_with_two_directories", {"csv", "a", "b"}, k_Exit_Usage, "tulvo: 'csv' needs one run directory"},
    {"html_of_a_directory_without_a_run", {"html", "/nonexistent/run"}, k_Exit_Runtime_Error, "NAMES.DAT"},
    {"csv_of_a_truncated_plot_file", {"csv", "@"}, k_Exit_Runtime_Error, "plot file line 3: expected"},
};

class CliViewRefused : public testing::TestWithParam<View_Row> {};

TEST_P(CliViewRefused, SaysWhyAndWritesNothing) {
  Temp_Dir dir;
  Write_File(dir / "NAMES.DAT", "p.dat\np.lp9o\np.lp9p\np.lp9r\nu\nc\n");
  Write_File(dir / "p.lp9p", "    3    1    0\n    1" + std::string(99, ' ') + "Line 2 : Total number of sections\n");
  std::vector<std::string> args = GetParam().args;
  for (auto& a : args)
    if (a == "@") a = dir.Path().string();
  const Cli_Result r = Cli(args);
  EXPECT_EQ(r.Exit, GetParam().exit);
  EXPECT_TRUE(Contains_Text(r.Err, GetParam().message)) << r.Err;
  EXPECT_EQ(r.Out, "");
  EXPECT_FALSE(fs::exists(dir / "csv"));
}

INSTANTIATE_TEST_SUITE_P(Rows, CliViewRefused, testing::ValuesIn(k_View_Rows),
                         [](const testing::TestParamInfo<View_Row>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tulvo
