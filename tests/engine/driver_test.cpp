/* driver_test.cpp - the run driver: run control file, working files, outcome
** lines, run codes, the exported entry point and independent concurrent runs. */
#include "engine/driver.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "engine/errors.h"
#include "test_paths.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Contains_Text;
using test::Read_File;
using test::Read_Lines;
using test::Temp_Dir;
using test::Write_File;

const char* k_Not_Tulvo_Input = "SOMETHING ELSE\nEND\n";

// Files of a run without the two run-time lines, which differ from run to run.
std::string Stable_Text(const std::filesystem::path& p) {
  std::string out;
  for (const std::string& l : Read_Lines(p))
    if (l.rfind("Runtime in moment-curvature", 0) != 0 && l.rfind("Total runtime", 0) != 0) out += l + "\n";
  return out;
}

TEST(RunDriver, InterfaceVersionMismatchTouchesNoFile) {
  Temp_Dir d;
  EXPECT_EQ(Run_Engine(d.Path(), 9001, 1), 99);
  EXPECT_TRUE(std::filesystem::is_empty(d.Path()));
}

TEST(RunDriver, MissingRunControlFileIsRuntimeError2) {
  Temp_Dir d;
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 202);
  auto lines = Read_Lines(d / k_Early_Message_File);
  EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 2 ****"));
  EXPECT_TRUE(Contains_Line(lines, "Contents of file NAMES.DAT is corrupted."));
  EXPECT_TRUE(Contains_Line(lines, "The analysis ended due to runtime error No. 2."));
}

struct Names_Row {
  const char* Name;
  const char* Names_Dat;
  int Run_Code;
  const char* Message;
};

const Names_Row k_Names_Rows[] = {
    {"empty_file", "", 203, "The name of the input data file is corrupted."},
    {"one_line", "in.dat\n", 204, "The name of the output report file is corrupted."},
    {"two_lines", "in.dat\nr.txt\n", 205, "The name of the plot output file is corrupted."},
    {"three_lines", "in.dat\nr.txt\np.txt\n", 206, "Name of runtime message file is corrupted"},
    {"four_lines", "in.dat\nr.txt\np.txt\nm.txt\n", 207, "User name is corrupted"},
    {"five_lines", "in.dat\nr.txt\np.txt\nm.txt\nuser\n", 208, "User company name is corrupted"},
    {"blank_input_name", "  \nr.txt\np.txt\nm.txt\nu\nc\n", 217,
     "Input data filename information corrupted. No analysis was performed."},
    {"blank_report_name", "in.dat\n\np.txt\nm.txt\nu\nc\n", 217,
     "Output filename information is corrupted. No analysis was performed."},
    {"blank_plot_name", "in.dat\nr.txt\n   \nm.txt\nu\nc\n", 217,
     "Plot output filename information is corrupted. No analysis was performed."},
    {"blank_message_name", "in.dat\nr.txt\np.txt\n\nu\nc\n", 217,
     "Run message filename information is corrupted. No analysis performed."},
};

class Names_Table : public testing::TestWithParam<Names_Row> {};

TEST_P(Names_Table, EndsWithItsRuntimeErrorBeforeAnyFileIsOpened) {
  const Names_Row& r = GetParam();
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", r.Names_Dat);
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), r.Run_Code);
  auto lines = Read_Lines(d / k_Early_Message_File);
  EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. " + std::to_string(r.Run_Code - 200) + " ****"));
  EXPECT_TRUE(Contains_Line(lines, r.Message));
  EXPECT_FALSE(std::filesystem::exists(d / "r.txt"));
}

INSTANTIATE_TEST_SUITE_P(Rows, Names_Table, testing::ValuesIn(k_Names_Rows),
                         [](const testing::TestParamInfo<Names_Row>& i) { return std::string(i.param.Name); });

TEST(RunDriver, InputWithoutFormatTokenEndsNormallyWithEmptyResults) {
  Temp_Dir d;
  // Eight lines in NAMES.DAT run like six.
  Write_File(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\nextra 1\nextra 2\n");
  Write_File(d / "M_vs_EI_report_names.txt", "");
  Write_File(d / "input.dat", k_Not_Tulvo_Input);
  Write_File(d / "report.txt", "an old report that must not survive\n");
  Write_File(d / k_Error_Block_File, "**** Runtime Error No. 2 ****\n");  // left by an earlier run
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 0);
  EXPECT_FALSE(std::filesystem::exists(d / k_Error_Block_File));
  const std::string report = Read_File(d / "report.txt");
  EXPECT_FALSE(Contains_Text(report, "old report"));
  EXPECT_TRUE(Contains_Text(report, "The analysis ended normally. "));
  auto messages = Read_Lines(d / "messages.txt");
  EXPECT_TRUE(Contains_Line(messages, "Reading of input data completed"));
  EXPECT_TRUE(Contains_Line(messages, "The analysis ended normally. "));
  EXPECT_EQ(Read_Lines(d / "plot.txt"), std::vector<std::string>{"    0    0    0"});
  EXPECT_FALSE(std::filesystem::exists(d / k_Early_Message_File));
}

// A run of text that differs from the example only in its layout must give the
// example's results: the same run code, report, plot file and run messages.
struct Deck_Run {
  int Code = 0;
  std::string Report, Plot, Messages;
};

Deck_Run Run_Deck(const Temp_Dir& d, const std::string& text) {
  Write_File(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\n");
  Write_File(d / "M_vs_EI_report_names.txt", "");
  Write_File(d / "input.dat", text);
  const RunHooks hooks{"Date: fixed", "/fixed"};
  Deck_Run r;
  r.Code = Run_Engine(d.Path(), k_Interface_Version, 1, &hooks);
  r.Report = Stable_Text(d / "report.txt");
  r.Plot = Read_File(d / "plot.txt");
  r.Messages = Stable_Text(d / "messages.txt");
  return r;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct Layout_Row {
  const char* Name;
  std::string (*Rewrite)(const std::string& clean);
};

const Layout_Row k_Layout_Rows[] = {
    {"blank_lines_before_token", [](const std::string& t) { return "\n  \n\t\n" + t; }},
    {"byte_order_mark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"byte_order_mark_then_blank_lines", [](const std::string& t) { return "\xEF\xBB\xBF\r\n\n" + t; }},
    {"values_on_later_lines",
     [](const std::string& t) {
       std::string s = Replaced(t, "NumberPileIncrements\n100\n", "NumberPileIncrements\n\n100\n");
       s = Replaced(s, "PILE BATTER AND SLOPE\n0.0\n0.0\n", "PILE BATTER AND SLOPE\n\n0.0\n\n\n0.0\n");
       s = Replaced(s, "1 5.0\n2 10.0\n", "1\n5.0\n2\n\n10.0\n");
       return Replaced(s, "FOUNDATION STIFFNESS\n0\n20\n", "FOUNDATION STIFFNESS\n0\n\n20\n");
     }},
    {"tabs_between_words_and_values",
     [](const std::string& t) {
       std::string s = Replaced(t, "Units USCS\n", "Units\tUSCS\n");
       s = Replaced(s, "PrintPYCurves YES\n", "PrintPYCurves\tYES\n");
       s = Replaced(s, "SOIL LAYERS\n", "SOIL\tLAYERS\n");
       return Replaced(s, "1 20.0 70.0\n", "1\t20.0\t70.0\n");
     }},
    // The second layer starts at the bottom of the first (20 ft) whatever its header gives.
    {"second_layer_top_0", [](const std::string& t) { return Replaced(t, "1 20.0 70.0\n", "1 0.0 70.0\n"); }},
    {"second_layer_top_10", [](const std::string& t) { return Replaced(t, "1 20.0 70.0\n", "1 10.0 70.0\n"); }},
    {"second_layer_top_25", [](const std::string& t) { return Replaced(t, "1 20.0 70.0\n", "1 25.0 70.0\n"); }},
};

class Layout_Table : public testing::TestWithParam<Layout_Row> {};

TEST_P(Layout_Table, GivesTheResultsOfTheCleanExample) {
  const std::string clean = Read_File(test::Source_Path("examples/pipe_pile_soft_clay_us.dat"));
  Temp_Dir a, b;
  const Deck_Run expected = Run_Deck(a, clean);
  ASSERT_EQ(expected.Code, 0) << expected.Messages;
  const Deck_Run r = Run_Deck(b, GetParam().Rewrite(clean));
  EXPECT_EQ(r.Code, expected.Code) << r.Messages;
  EXPECT_EQ(r.Plot, expected.Plot);
  EXPECT_EQ(r.Report, expected.Report);
  EXPECT_EQ(r.Messages, expected.Messages);
}

INSTANTIATE_TEST_SUITE_P(Rows, Layout_Table, testing::ValuesIn(k_Layout_Rows),
                         [](const testing::TestParamInfo<Layout_Row>& i) { return std::string(i.param.Name); });

// A file that does not begin with the format token is not read and ends
// normally, but the run message file says in one line that nothing was
// analysed and why.
struct Not_Input_Row {
  const char* Name;
  std::string Text;
  const char* Reason;
};

const Not_Input_Row k_Not_Input_Rows[] = {
    {"lower_case_token", "tulvop9\nOPTIONS\nEND\n", "its first word is \"tulvop9\", which must be written in capitals"},
    {"other_word", k_Not_Tulvo_Input, "its first word is \"SOMETHING\""},
    {"utf16", std::string("\xFF\xFET\0U\0L\0V\0O\0P\0009\0\n\0", 18),
     "it is written in UTF-16; save it as plain text (ANSI or UTF-8)"},
    {"only_blank_lines", "\n \n\t\n", "it holds only blank lines"},
    {"random_bytes", std::string("\x01\x9c\xfe\x7f\x00\x12", 6), "its first line is not readable text"},
};

class Not_Input_Table : public testing::TestWithParam<Not_Input_Row> {};

TEST_P(Not_Input_Table, EndsNormallyAndSaysWhyNothingWasAnalysed) {
  Temp_Dir d;
  EXPECT_EQ(test::Run_Input(d.Path(), GetParam().Text), 0);
  const auto messages = Read_Lines(d / "messages.txt");
  EXPECT_TRUE(Contains_Line(messages, std::string(k_No_Analysis_Note) + "; " + GetParam().Reason + "."))
      << Read_File(d / "messages.txt");
  EXPECT_TRUE(Contains_Line(messages, "The analysis ended normally. "));
  EXPECT_EQ(Read_Lines(d / "plot.txt"), std::vector<std::string>{"    0    0    0"});
}

INSTANTIATE_TEST_SUITE_P(Rows, Not_Input_Table, testing::ValuesIn(k_Not_Input_Rows),
                         [](const testing::TestParamInfo<Not_Input_Row>& i) { return std::string(i.param.Name); });

// A LOADING block without its count line: the first case line is taken for
// the count. The run goes on with one case, and warns, naming the line.
TEST(RunDriver, CountLineHoldingMoreValuesIsWarnedInReportAndRunCode) {
  const std::string clean = Read_File(test::Source_Path("examples/pipe_pile_soft_clay_us.dat"));
  Temp_Dir d;
  const Deck_Run r = Run_Deck(d, Replaced(clean, "LOADING\n2\n", "LOADING\n"));
  EXPECT_EQ(r.Code, k_Warn_Count_Line_Holds_More) << r.Messages;
  const std::string named =
      "Line 55 of the input data file (section LOADING) is read for the number of pile-head load cases,";
  EXPECT_TRUE(Contains_Text(r.Report, named + "\nbut it holds 6 values. Only the first, 1, is taken as the count"))
      << r.Report;
  EXPECT_TRUE(Contains_Text(r.Messages, named)) << r.Messages;
  // The summary at the end still counts it after the load case cleared the counters.
  EXPECT_TRUE(Contains_Text(r.Report, "A line of the input data file that is read for a count")) << r.Report;
  EXPECT_TRUE(Contains_Text(r.Messages, "Completed Analysis for Load Case 1\n"));
  EXPECT_FALSE(Contains_Text(r.Messages, "Computing lateral response of pile for load number 2"));
}

TEST(RunDriver, EmptyInputFileIsInputError25) {
  Temp_Dir d;
  EXPECT_EQ(test::Run_Input(d.Path(), ""), 125);
  auto messages = Read_Lines(d / "messages.txt");
  EXPECT_TRUE(Contains_Line(messages, "**** Input Data Error No. 25 ****"));
  EXPECT_TRUE(Contains_Line(messages, "Size of the input data file is 0 bytes. No analysis could be performed."));
  EXPECT_TRUE(Contains_Line(messages, "The analysis ended due to input error No. 25."));
  auto report = Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(report, "Tulvo ended prematurely due to input error number INP00025"));
  EXPECT_TRUE(Contains_Line(report, "Length of input file is 0 bytes. No analysis can be performed."));
}

TEST(RunDriver, InputErrorGivesNoticeClosingLineAndRunCode) {
  Temp_Dir d;
  EXPECT_EQ(test::Run_Input(d.Path(), "TULVOP9\nNOT A SECTION\nEND\n"), 199);
  auto report = Read_Lines(d / "report.txt");
  EXPECT_TRUE(Contains_Line(report, "Tulvo ended prematurely due to input error number INP00099"));
  EXPECT_TRUE(Contains_Line(report, "The analysis ended due to input error No. 99."));
  EXPECT_FALSE(Contains_Line(report, "The analysis ended normally. "));
  // The error block file holds the block as written to the run messages and
  // the closing line; not the report's notice.
  EXPECT_EQ(Read_Lines(d / k_Error_Block_File),
            (std::vector<std::string>{"", "", "***** Input Error No. 99 *****", "",
                                      "The following line is unrecognized or is out-of-order", "",
                                      "NOT A SECTION" + std::string(256 - 13, ' '),
                                      "It is line 2 of the input data file, where a section header line or \"END\" "
                                      "was expected (no section has been read yet).",
                                      "", "", "", "The analysis ended due to input error No. 99."}));
}

struct File_Row {
  const char* Name;
  const char* Names_Dat;
  bool Write_List;
  const char* List;
  int Run_Code;
  const char* Message;
};

const File_Row k_File_Rows[] = {
    {"missing_input_file", "absent.dat\nr.txt\np.txt\nm.txt\nu\nc\n", true, "", 250,
     "The input data file named in NAMES.DAT cannot be opened:"},
    {"missing_name_list", "input.dat\nr.txt\np.txt\nm.txt\nu\nc\n", false, "", 251,
     "The list of moment-curvature file names cannot be opened:"},
    {"blank_name_between_names", "input.dat\nr.txt\np.txt\nm.txt\nu\nc\n", true, "a.txt\n\nb.txt\n", 252,
     "Line 2 is blank."},
    {"over_long_name", "input.dat\nr.txt\np.txt\nm.txt\nu\nc\n", true, nullptr, 252,
     "The name in line 1 is longer than 256 characters."},
};

class File_Table : public testing::TestWithParam<File_Row> {};

TEST_P(File_Table, EndsWithItsRuntimeErrorAndAClearMessage) {
  const File_Row& r = GetParam();
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", r.Names_Dat);
  Write_File(d / "input.dat", k_Not_Tulvo_Input);
  if (r.Write_List) Write_File(d / "M_vs_EI_report_names.txt", r.List ? r.List : std::string(300, 'x') + "\n");
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), r.Run_Code);
  auto messages = Read_Lines(d / "m.txt");
  EXPECT_TRUE(Contains_Line(messages, r.Message));
  EXPECT_TRUE(Contains_Line(Read_Lines(d / "r.txt"), r.Message));
}

INSTANTIATE_TEST_SUITE_P(Rows, File_Table, testing::ValuesIn(k_File_Rows),
                         [](const testing::TestParamInfo<File_Row>& i) { return std::string(i.param.Name); });

TEST(RunDriver, TrailingBlankLinesOfTheNameListAreIgnored) {
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", "input.dat\nr.txt\np.txt\nm.txt\nu\nc\n");
  Write_File(d / "input.dat", k_Not_Tulvo_Input);
  Write_File(d / "M_vs_EI_report_names.txt", "a.txt\nb.txt\n\n\n");
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 0);
}

TEST(RunDriver, NameListBeyondStorageIsRefused) {
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", "input.dat\nr.txt\np.txt\nm.txt\nu\nc\n");
  Write_File(d / "input.dat", k_Not_Tulvo_Input);
  std::string list;
  for (int i = 0; i <= 2000; ++i) list += "mc" + std::to_string(i) + ".txt\n";
  Write_File(d / "M_vs_EI_report_names.txt", list);
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 252);
}

// An output that would overwrite the input or another output is refused
// before any file is opened for writing.
TEST(RunDriver, OutputNamesThatCollideAreRefusedBeforeWriting) {
  const char* cases[] = {"input.dat\ninput.dat\np.txt\nm.txt\nu\nc\n", "input.dat\nr.txt\n./r.txt\nm.txt\nu\nc\n",
                         "input.dat\nr.txt\np.txt\nNAMES.DAT\nu\nc\n", "input.dat\nr.txt\np.txt\nERRBLOCK.TXT\nu\nc\n"};
  for (const char* names : cases) {
    Temp_Dir d;
    Write_File(d / "NAMES.DAT", names);
    Write_File(d / "M_vs_EI_report_names.txt", "");
    Write_File(d / "input.dat", k_Not_Tulvo_Input);
    EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 253) << names;
    EXPECT_EQ(Read_File(d / "input.dat"), k_Not_Tulvo_Input);
    EXPECT_EQ(Read_File(d / "NAMES.DAT"), names);
    EXPECT_FALSE(std::filesystem::exists(d / "r.txt"));
    EXPECT_TRUE(Contains_Line(Read_Lines(d / k_Early_Message_File), "**** Runtime Error No. 53 ****"));
  }
}

TEST(RunDriver, DecimalCommaInRunMessagesButPointInPlotFile) {
  Temp_Dir d;
  EXPECT_EQ(test::Run_Input(d.Path(), k_Not_Tulvo_Input, 2), 0);
  std::string messages = Read_File(d / "messages.txt");
  EXPECT_TRUE(Contains_Text(messages, "Total runtime for analysis               = 0,")) << messages;
  Temp_Dir p;
  EXPECT_EQ(test::Run_Input(p.Path(), k_Not_Tulvo_Input, 1), 0);
  EXPECT_TRUE(Contains_Text(Read_File(p / "messages.txt"), "Total runtime for analysis               = 0."));

  OutputFile report, plot;
  Open_Output(report, d / "r2.txt", ',');
  Open_Output(plot, d / "p2.txt", '.');
  Write_Real_Field(report, 123.456, 12);
  End_Report_Line(report);
  Plot_Real(plot, 123.456);
  End_Plot_Record(plot, "Line 99: label");
  Close_Output(report);
  Close_Output(plot);
  EXPECT_EQ(Read_File(d / "r2.txt"), "  123,456000\n");
  const std::string plot_line = Read_File(d / "p2.txt");
  EXPECT_EQ(plot_line.substr(0, 15), "  0.1234560E+03");
  EXPECT_EQ(plot_line.substr(104), "Line 99: label\n");
}

using Tgo_Function = int32_t (*)(int32_t, int32_t);

// The front end loads the library and calls TGO in the working directory.
TEST(SharedLibrary, TgoRunsInTheWorkingDirectory) {
  void* lib = dlopen(TULVO_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto tgo = reinterpret_cast<Tgo_Function>(dlsym(lib, "TGO"));
  ASSERT_NE(tgo, nullptr);
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\n");
  Write_File(d / "M_vs_EI_report_names.txt", "");
  Write_File(d / "input.dat", "TULVOP9\nOPTIONS\nUnits USCS\nNumberPileIncrements\n39\nEND OPTIONS\nEND\n");
  const auto old_dir = std::filesystem::current_path();
  std::filesystem::current_path(d.Path());
  const int32_t mismatch = tgo(9001, 1);
  const int32_t code = tgo(9002, 1);
  std::filesystem::current_path(old_dir);
  dlclose(lib);
  EXPECT_EQ(mismatch, 99);
  EXPECT_EQ(code, 155);
  EXPECT_TRUE(Contains_Line(Read_Lines(d / "report.txt"), "Problem:  The number of pile increments is less than 40."));
}

// Two runs on two threads in two directories give exactly what they give alone.
TEST(RunDriver, ConcurrentRunsDoNotTouchEachOther) {
  const std::string inputs[2] = {
      "TULVOP9\nOPTIONS\nUnits SI\nConvergenceTolerance\n0.003\nEND OPTIONS\nEND\n",
      "TULVOP9\nOPTIONS\nUnits USCS\nIterationsLimit\n1001\nEND OPTIONS\nEND\n"};
  Temp_Dir serial[2], parallel[2];
  int serial_codes[2], parallel_codes[2];
  for (int i = 0; i < 2; ++i) serial_codes[i] = test::Run_Input(serial[i].Path(), inputs[i], 2 - i);
  std::thread t0([&] { parallel_codes[0] = test::Run_Input(parallel[0].Path(), inputs[0], 2); });
  std::thread t1([&] { parallel_codes[1] = test::Run_Input(parallel[1].Path(), inputs[1], 1); });
  t0.join();
  t1.join();
  EXPECT_EQ(serial_codes[0], 168);
  EXPECT_EQ(serial_codes[1], 181);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(parallel_codes[i], serial_codes[i]);
    for (const char* f : {"report.txt", "plot.txt", "messages.txt"})
      EXPECT_EQ(Stable_Text(parallel[i] / f), Stable_Text(serial[i] / f)) << f;
  }
}

}  // namespace
}  // namespace tulvo
