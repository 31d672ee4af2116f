/* driver_test.cpp - the run driver: run control file, working files, outcome
** lines, run codes, the exported entry point and independent concurrent runs. */
#include "engine/driver.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "base/errors.h"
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

using namespace std::string_literals;

// Text whose first word is not the format token. A run given it ends with code 0 and empty
// results, so tests aimed at the working files use it to get through input reading without an
// analysis.
const char* k_Not_Tulvo_Input = "SOMETHING ELSE\nEND\n";

// Files of a run without the two run-time lines, which differ from run to run.
std::string Stable_Text(const std::filesystem::path& p) {
  // Lines are rejoined with "\n", so a last line without a newline gains one. rfind with position
  // 0 matches only at the start of a line, so a runtime figure quoted inside a longer line is
  // kept.
  std::string out;
  for (const std::string& l : Read_Lines(p))
    if (l.rfind("Runtime in moment-curvature", 0) != 0 && l.rfind("Total runtime", 0) != 0) out += l + "\n";
  return out;
}

// 9001 is not an accepted interface version. The run returns 99 before creating anything, not even
// the early message file, which is why the directory must stay empty.
TEST(RunDriver, InterfaceVersionMismatchTouchesNoFile) {
  Temp_Dir d;
  EXPECT_EQ(Run_Engine(d.Path(), 9001, 1), 99);
  EXPECT_TRUE(std::filesystem::is_empty(d.Path()));
}

// With no NAMES.DAT the code is 202, runtime error 2 plus 200. No output name is known yet, so the
// block can only go to k_Early_Message_File.
TEST(RunDriver, MissingRunControlFileIsRuntimeError2) {
  Temp_Dir d;
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 202);
  auto lines = Read_Lines(d / k_Early_Message_File);
  EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 2 ****"));
  EXPECT_TRUE(Contains_Line(lines, "Contents of file NAMES.DAT is corrupted."));
  EXPECT_TRUE(Contains_Line(lines, "The analysis ended due to runtime error No. 2."));
}

// One NAMES.DAT text that stops short or holds a blank name, with the run code and the message
// line it must give.
struct Names_Row {
  const char* Name;
  const char* Names_Dat;
  int Run_Code;
  const char* Message;
};

// Each short row lacks the field after its last line. With two lines the plot name is absent,
// giving 205 (runtime error 5). The blank rows all give 217 and differ only in the message, so the
// text alone tells which name was blank; a name of spaces counts as blank.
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

// The header number is taken from the code, so 206 expects "**** Runtime Error No. 6 ****". The
// missing r.txt shows that every name is checked before any output is created, even in rows that
// do name r.txt.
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

// The stale report and stale error block file are written first. The run must then truncate the
// report and delete the block file. A valid NAMES.DAT means no early message file appears.
TEST(RunDriver, InputWithoutFormatTokenEndsNormallyWithEmptyResults) {
  Temp_Dir d;
  // Eight lines in NAMES.DAT run like six.
  Write_File(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\nextra 1\nextra 2\n");
  // An empty moment-curvature name list is accepted and names no curve files.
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
  // The plot of a run that analysed nothing is one record of three zero fields.
  EXPECT_EQ(Read_Lines(d / "plot.txt"), std::vector<std::string>{"    0    0    0"});
  EXPECT_FALSE(std::filesystem::exists(d / k_Early_Message_File));
}

// A run of text that differs from the example only in its layout must give the
// example's results: the same run code, report, plot file and run messages.
struct Deck_Run {
  // The result of one run. Report and messages pass through Stable_Text, while the plot is kept
  // byte for byte.
  int Code = 0;
  std::string Report, Plot, Messages;
};

// Builds a full working directory in d and runs the deck there. Both runs of a comparison pass the
// same fixed hook strings, and Stable_Text drops the run-time lines, so equal decks give equal
// texts.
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

// Only the first occurrence is replaced. If `from` is absent, a non-fatal failure naming it is
// recorded and the text comes back unchanged, so a rewrite that no longer matches the example
// fails instead of comparing the clean deck with itself.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Rewrite turns the clean example into a variant that differs only in layout; Name becomes the
// test suffix.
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
       // Each value moves below its keyword with blank lines in between, and the "1 5.0" pairs are
       // split across lines, so values must be found on any later non-blank line.
       std::string s = Replaced(t, "NumberPileIncrements\n100\n", "NumberPileIncrements\n\n100\n");
       s = Replaced(s, "PILE BATTER AND SLOPE\n0.0\n0.0\n", "PILE BATTER AND SLOPE\n\n0.0\n\n\n0.0\n");
       s = Replaced(s, "1 5.0\n2 10.0\n", "1\n5.0\n2\n\n10.0\n");
       return Replaced(s, "FOUNDATION STIFFNESS\n0\n20\n", "FOUNDATION STIFFNESS\n0\n\n20\n");
     }},
    {"tabs_between_words_and_values",
     [](const std::string& t) {
       // Tabs replace the single spaces between keywords and values, and inside a two-word header.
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

// The clean and rewritten decks run in separate directories, so no output of one can be read as
// the other's. The ASSERT stops the comparison if the example itself does not end with 0.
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
  // Text is a std::string so rows can hold NUL bytes. Reason is the clause written after
  // k_No_Analysis_Note and "; ".
  const char* Name;
  std::string Text;
  const char* Reason;
};

// The utf16 and random_bytes rows give explicit lengths (18 and 6). Built from a char pointer
// alone, each string would stop at its first NUL byte.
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
  // Run_Input writes the working files around the given text and returns the run code; a file that
  // is not input still ends with 0.
  EXPECT_EQ(test::Run_Input(d.Path(), GetParam().Text), 0);
  const auto messages = Read_Lines(d / "messages.txt");
  // For lower_case_token the expected line is k_No_Analysis_Note, then "; its first word is
  // \"tulvop9\", which must be written in capitals.".
  EXPECT_TRUE(Contains_Line(messages, std::string(k_No_Analysis_Note) + "; " + GetParam().Reason + "."))
      << Read_File(d / "messages.txt");
  EXPECT_TRUE(Contains_Line(messages, "The analysis ended normally. "));
  // The plot holds the same single zero record as any run that analysed nothing.
  EXPECT_EQ(Read_Lines(d / "plot.txt"), std::vector<std::string>{"    0    0    0"});
}

INSTANTIATE_TEST_SUITE_P(Rows, Not_Input_Table, testing::ValuesIn(k_Not_Input_Rows),
                         [](const testing::TestParamInfo<Not_Input_Row>& i) { return std::string(i.param.Name); });

// A LOADING block without its count line: the first case line is taken for
// the count. The run goes on with one case, and warns, naming the line.
TEST(RunDriver, CountLineHoldingMoreValuesIsWarnedInReportAndRunCode) {
  const std::string clean = Read_File(test::Source_Path("examples/pipe_pile_soft_clay_us.dat"));
  Temp_Dir d;
  // Dropping the "2" makes the first case line the count. That line holds 6 values and its first,
  // 1, is taken, so one case runs. The run code is the warning code, not 0.
  const Deck_Run r = Run_Deck(d, Replaced(clean, "LOADING\n2\n", "LOADING\n"));
  EXPECT_EQ(r.Code, k_Warn_Count_Line_Holds_More) << r.Messages;
  const std::string named =
      "Line 55 of the input data file (section LOADING) is read for the number of pile-head load cases,";
  EXPECT_TRUE(Contains_Text(r.Report, named + "\nbut it holds 6 values. Only the first, 1, is taken as the count"))
      << r.Report;
  EXPECT_TRUE(Contains_Text(r.Messages, named)) << r.Messages;
  // The summary at the end still counts it after the load case cleared the counters.
  EXPECT_TRUE(Contains_Text(r.Report, "A line of the input data file that is read for a count")) << r.Report;
  // Case 1 completes and load number 2 is never started, which shows the count of one was used.
  EXPECT_TRUE(Contains_Text(r.Messages, "Completed Analysis for Load Case 1\n"));
  EXPECT_FALSE(Contains_Text(r.Messages, "Computing lateral response of pile for load number 2"));
}

// 125 is input error 25 plus 100. The report gives the number zero-padded as INP00025, in wording
// other than the run messages'.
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
  // 199 is input error 99 plus 100: the second line is neither a section header nor END.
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

// A NAMES.DAT plus an optional name list. Write_List false leaves the list file out, and a null
// List writes one over-long name.
struct File_Row {
  const char* Name;
  const char* Names_Dat;
  bool Write_List;
  const char* List;
  int Run_Code;
  const char* Message;
};

// 250 is an input file that cannot be opened, 251 a name list that cannot be opened, and 252 a bad
// list content. Every row has valid output names, so the messages reach m.txt and r.txt.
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
  // A null List gives one 300-character name, past the 256-character limit stated in the expected
  // message.
  if (r.Write_List) Write_File(d / "M_vs_EI_report_names.txt", r.List ? r.List : std::string(300, 'x') + "\n");
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), r.Run_Code);
  auto messages = Read_Lines(d / "m.txt");
  // The message is in both m.txt and r.txt, so these errors come after the report and message
  // files are open, unlike NAMES.DAT errors.
  EXPECT_TRUE(Contains_Line(messages, r.Message));
  EXPECT_TRUE(Contains_Line(Read_Lines(d / "r.txt"), r.Message));
}

INSTANTIATE_TEST_SUITE_P(Rows, File_Table, testing::ValuesIn(k_File_Rows),
                         [](const testing::TestParamInfo<File_Row>& i) { return std::string(i.param.Name); });

// Blank lines after the last name end the list. A blank line between names is runtime error 52, as
// the blank_name_between_names row shows.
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
  // i runs from 0 through 2000, giving 2001 names, and the run must refuse them with 252.
  for (int i = 0; i <= 2000; ++i) list += "mc" + std::to_string(i) + ".txt\n";
  Write_File(d / "M_vs_EI_report_names.txt", list);
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 252);
}

// An output that would overwrite the input or another output is refused
// before any file is opened for writing.
TEST(RunDriver, OutputNamesThatCollideAreRefusedBeforeWriting) {
  // The four cases are a report named as the input, a plot reaching the report through "./r.txt",
  // a message file named NAMES.DAT, and a message file named ERRBLOCK.TXT.
  const char* cases[] = {"input.dat\ninput.dat\np.txt\nm.txt\nu\nc\n", "input.dat\nr.txt\n./r.txt\nm.txt\nu\nc\n",
                         "input.dat\nr.txt\np.txt\nNAMES.DAT\nu\nc\n", "input.dat\nr.txt\np.txt\nERRBLOCK.TXT\nu\nc\n"};
  for (const char* names : cases) {
    Temp_Dir d;
    Write_File(d / "NAMES.DAT", names);
    Write_File(d / "M_vs_EI_report_names.txt", "");
    Write_File(d / "input.dat", k_Not_Tulvo_Input);
    EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 253) << names;
    // The input and NAMES.DAT are unchanged byte for byte and no report exists, so the check runs
    // before any output is opened.
    EXPECT_EQ(Read_File(d / "input.dat"), k_Not_Tulvo_Input);
    EXPECT_EQ(Read_File(d / "NAMES.DAT"), names);
    EXPECT_FALSE(std::filesystem::exists(d / "r.txt"));
    EXPECT_TRUE(Contains_Line(Read_Lines(d / k_Early_Message_File), "**** Runtime Error No. 53 ****"));
  }
}

TEST(RunDriver, DecimalCommaInRunMessagesButPointInPlotFile) {
  Temp_Dir d;
  // The third Run_Input argument is the decimal mode: 2 gives a comma in the runtime figure and 1
  // a point. Both expectations assume the figure starts with 0, so the runs must take under a
  // second.
  EXPECT_EQ(test::Run_Input(d.Path(), k_Not_Tulvo_Input, 2), 0);
  std::string messages = Read_File(d / "messages.txt");
  EXPECT_TRUE(Contains_Text(messages, "Total runtime for analysis               = 0,")) << messages;
  Temp_Dir p;
  EXPECT_EQ(test::Run_Input(p.Path(), k_Not_Tulvo_Input, 1), 0);
  EXPECT_TRUE(Contains_Text(Read_File(p / "messages.txt"), "Total runtime for analysis               = 0."));

  // The files are driven directly here, so the decimal mark passed to Open_Output alone sets what
  // the writers use.
  OutputFile report, plot;
  Open_Output(report, d / "r2.txt", ',');
  Open_Output(plot, d / "p2.txt", '.');
  Write_Real_Field(report, 123.456, 12);
  End_Report_Line(report);
  Plot_Real(plot, 123.456);
  End_Plot_Record(plot, "Line 99: label");
  Close_Output(report);
  Close_Output(plot);
  // 123.456 in a field of 12 gives six decimals, right-aligned behind two spaces: "  123,456000".
  EXPECT_EQ(Read_File(d / "r2.txt"), "  123,456000\n");
  const std::string plot_line = Read_File(d / "p2.txt");
  // Plot_Real writes a 15-character exponent field with a point. Even after a single value,
  // End_Plot_Record starts the label at offset 104.
  EXPECT_EQ(plot_line.substr(0, 15), "  0.1234560E+03");
  EXPECT_EQ(plot_line.substr(104), "Line 99: label\n");
}

// Output spellings that reach one file: refused with runtime error 53 naming
// both entries (or the name that holds a control character), before the
// file is written.
struct Same_File_Row {
  // Links holds symlinks to create. Message_File is where the block must land: the early file when
  // NAMES.DAT names clash, and m.txt for list entries. Every string in Lines must appear there.
  const char* Name;
  std::string Names_Dat;
  std::string List;
  std::vector<std::pair<const char*, const char*>> Links;  // link name, target
  const char* Message_File;
  std::vector<std::string> Lines;
};

// The NAMES.DAT lines after the input and report names, shared by rows that vary only the list.
const std::string k_Dat_Tail = "p.txt\nm.txt\nu\nc\n";

// The s suffix builds std::string literals so the NUL bytes inside names survive. Cut at the NUL,
// "out\0a" and "out\0b" would both read "out", and the block shows the byte as \x00.
const Same_File_Row k_Same_File_Rows[] = {
    {"dangling_links_to_one_target", "input.dat\nr1.txt\nr2.txt\nm.txt\nu\nc\n", "",
     {{"r1.txt", "target.txt"}, {"r2.txt", "./target.txt"}}, k_Early_Message_File,
     {"The plot output file is the same file as the output report file:"}},
    {"nul_suffixed_names", "input.dat\nout\0a\nout\0b\nm.txt\nu\nc\n"s, "", {}, k_Early_Message_File,
     {"The name of the output report file in NAMES.DAT holds a control character:", "out\\x00a"}},
    {"duplicate_curve_names", "input.dat\nr.txt\n" + k_Dat_Tail, "mc1.txt\nmc2.txt\n./mc1.txt\n", {}, "m.txt",
     {"Entries 1 and 3 of the list of moment-curvature file names M_vs_EI_report_names.txt are the same file:",
      "mc1.txt", "./mc1.txt"}},
    {"curve_names_linked_to_one_missing_target", "input.dat\nr.txt\n" + k_Dat_Tail, "a.txt\nb.txt\n",
     {{"a.txt", "missing.txt"}, {"b.txt", "missing.txt"}}, "m.txt",
     {"Entries 1 and 2 of the list of moment-curvature file names M_vs_EI_report_names.txt are the same file:"}},
    {"nul_suffixed_curve_names", "input.dat\nr.txt\n" + k_Dat_Tail, "mc\0a\nmc\0b\n"s, {}, "m.txt",
     {"Entry 1 of the list of moment-curvature file names M_vs_EI_report_names.txt holds a control character:",
      "mc\\x00a"}},
};

class Same_File_Table : public testing::TestWithParam<Same_File_Row> {};

TEST_P(Same_File_Table, IsRuntimeError53NamingTheEntries) {
  const Same_File_Row& r = GetParam();
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", r.Names_Dat);
  Write_File(d / "M_vs_EI_report_names.txt", r.List);
  Write_File(d / "input.dat", k_Not_Tulvo_Input);
  // create_symlink takes the target first. The targets are never created, so every link dangles
  // when the run starts.
  for (const auto& [link, target] : r.Links) std::filesystem::create_symlink(target, d / link);
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 253);
  const auto lines = Read_Lines(d / r.Message_File);
  EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 53 ****"));
  for (const std::string& l : r.Lines) EXPECT_TRUE(Contains_Line(lines, l)) << l;
  // Nothing was written through the links.
  EXPECT_FALSE(std::filesystem::exists(d / "target.txt"));
  EXPECT_FALSE(std::filesystem::exists(d / "missing.txt"));
}

INSTANTIATE_TEST_SUITE_P(Rows, Same_File_Table, testing::ValuesIn(k_Same_File_Rows),
                         [](const testing::TestParamInfo<Same_File_Row>& i) { return std::string(i.param.Name); });

// Two links to one missing target resolve to it; a link to an existing file
// and the file itself are one file.
TEST(RunDriver, ResolvedPathsFollowLinksThatDangle) {
  Temp_Dir d;
  // The chain b to a to t.txt is followed while t.txt does not exist, so b and t.txt resolve to
  // one path and u.txt to another.
  std::filesystem::create_symlink("t.txt", d / "a");
  std::filesystem::create_symlink("a", d / "b");
  EXPECT_EQ(Resolve_Run_Path(d.Path(), "b"), Resolve_Run_Path(d.Path(), "t.txt"));
  EXPECT_NE(Resolve_Run_Path(d.Path(), "b"), Resolve_Run_Path(d.Path(), "u.txt"));
  Write_File(d / "t.txt", "x");
  // Once t.txt exists, Same_File confirms the resolved paths are one file.
  EXPECT_TRUE(Same_File(Resolve_Run_Path(d.Path(), "b"), Resolve_Run_Path(d.Path(), "t.txt")));
}

// A file that refuses what is written to it (as a full disk does) ends the
// run with runtime error 63 naming it, never normally; when the run message
// file is the one, the block goes to NAMES.ERR.
struct Write_Failure_Row {
  // Message_File is where the block is expected; Line is the problem line naming the failed file.
  const char* Name;
  const char* Names_Dat;
  const char* Message_File;
  const char* Line;
};

// /dev/full opens normally, but every write to it fails for lack of space. When it is the run
// message file, the block goes to the early message file instead.
const Write_Failure_Row k_Write_Failure_Rows[] = {
    {"report", "input.dat\n/dev/full\np.txt\nm.txt\nu\nc\n", "m.txt",
     "The output report file could not be written in full:"},
    {"plot", "input.dat\nr.txt\n/dev/full\nm.txt\nu\nc\n", "m.txt",
     "The plot output file could not be written in full:"},
    {"run_messages", "input.dat\nr.txt\np.txt\n/dev/full\nu\nc\n", k_Early_Message_File,
     "The run message file could not be written in full:"},
};

class Write_Failure_Table : public testing::TestWithParam<Write_Failure_Row> {};

TEST_P(Write_Failure_Table, IsRuntimeError63NamingTheFile) {
  const Write_Failure_Row& r = GetParam();
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", r.Names_Dat);
  Write_File(d / "M_vs_EI_report_names.txt", "");
  Write_File(d / "input.dat", k_Not_Tulvo_Input);
  // 263 is runtime error 63 plus 200. In every row the error block file also holds the line, so
  // writing it does not depend on the failed file.
  EXPECT_EQ(Run_Engine(d.Path(), k_Interface_Version, 1), 263);
  const auto lines = Read_Lines(d / r.Message_File);
  EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 63 ****"));
  EXPECT_TRUE(Contains_Line(lines, r.Line));
  EXPECT_TRUE(Contains_Line(lines, "/dev/full"));
  EXPECT_TRUE(Contains_Line(lines, "The analysis ended due to runtime error No. 63."));
  EXPECT_FALSE(Contains_Line(lines, "The analysis ended normally. "));
  EXPECT_TRUE(Contains_Line(Read_Lines(d / k_Error_Block_File), r.Line));
}

INSTANTIATE_TEST_SUITE_P(Rows, Write_Failure_Table, testing::ValuesIn(k_Write_Failure_Rows),
                         [](const testing::TestParamInfo<Write_Failure_Row>& i) { return std::string(i.param.Name); });

TEST(RunDriver, MomentCurvatureFileThatCannotBeWrittenIsRuntimeError63) {
  Temp_Dir d;
  const std::string deck = Read_File(test::Source_Path("examples/ei_only_shaft_us.dat"));
  // The fourth Run_Input argument is the name list. Its second entry, /dev/full, is reported as
  // the curve file of section 1, thrust 2, and the path is given on its own line indented ten
  // spaces.
  EXPECT_EQ(test::Run_Input(d.Path(), deck, 1, "mc1.txt\n/dev/full\nmc3.txt\n"), 263);
  const auto lines = Read_Lines(d / "messages.txt");
  EXPECT_TRUE(Contains_Line(
      lines, "Problem:  The moment-curvature file of section 1, thrust 2 could not be written in full:"));
  EXPECT_TRUE(Contains_Line(lines, "          /dev/full"));
}

// Close_Output reports a failure met only when the last buffered line is
// written out at the close.
TEST(OutputFile, CloseReportsAFailureOfTheLastWrite) {
  Temp_Dir d;
  // /dev/full opens fine and a short line stays in the buffer, so WriteFailed is still false after
  // the write. Only the flush at Close_Output fails, making it return false, while ok.txt returns
  // true.
  for (const auto& [path, ok] : {std::pair{std::filesystem::path("/dev/full"), false}, {d / "ok.txt", true}}) {
    OutputFile f;
    ASSERT_TRUE(Open_Output(f, path, '.'));
    Write_Text_Line(f, "one line");
    EXPECT_EQ(f.WriteFailed, false) << path;  // still in the buffer
    EXPECT_EQ(Close_Output(f), ok) << path;
  }
}

// Only regular files are read as input: a pipe, a device or a folder is
// refused at once (a pipe would block the run, a device read without end).
struct Not_Regular_Row {
  // As_Name_List puts the pipe in place of the moment-curvature name list through a symlink, so
  // input.dat stays regular. The code is 250 for the input and 251 for the list.
  const char* Name;
  const char* Input;  // "FIFO" for a pipe made in the run directory
  bool As_Name_List;
  int Run_Code;
};

const Not_Regular_Row k_Not_Regular_Rows[] = {
    {"fifo_input", "FIFO", false, 250},
    {"device_input", "/dev/zero", false, 250},
    {"folder_input", ".", false, 250},
    {"fifo_name_list", "FIFO", true, 251},
};

class Not_Regular_Table : public testing::TestWithParam<Not_Regular_Row> {};

TEST_P(Not_Regular_Table, IsRefusedAtOnce) {
  const Not_Regular_Row& r = GetParam();
  Temp_Dir d;
  const std::string fifo = (d / "pipe").string();
  // The pipe is made in every row, so the unblocking step below always has a path to open.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string input = std::string(r.Input) == "FIFO" ? fifo : r.Input;
  Write_File(d / "NAMES.DAT",
             (r.As_Name_List ? std::string("input.dat") : input) + "\nr.txt\np.txt\nm.txt\nu\nc\n");
  Write_File(d / "input.dat", k_Not_Tulvo_Input);
  if (r.As_Name_List)
    std::filesystem::create_symlink(fifo, d / "M_vs_EI_report_names.txt");
  else
    Write_File(d / "M_vs_EI_report_names.txt", "");
  // The run goes on another thread with a 20-second limit, since a driver that opened the pipe for
  // reading would block in open until a writer came.
  auto run = std::async(std::launch::async, [&] { return Run_Engine(d.Path(), k_Interface_Version, 1); });
  const bool finished = run.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  if (!finished) {
    // Free a run blocked on the pipe so that the test can end.
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) close(fd);
  }
  ASSERT_TRUE(finished);
  EXPECT_EQ(run.get(), r.Run_Code);
  const auto lines = Read_Lines(d / "m.txt");
  // The message lands in m.txt, so the output files are open before the input or list is checked.
  EXPECT_TRUE(Contains_Line(lines, "It is not a regular file: a pipe, a device or a folder is not read."));
}

INSTANTIATE_TEST_SUITE_P(Rows, Not_Regular_Table, testing::ValuesIn(k_Not_Regular_Rows),
                         [](const testing::TestParamInfo<Not_Regular_Row>& i) { return std::string(i.param.Name); });

// A line longer than the reader takes is input error 77 naming it, before
// and after the format token.
TEST(RunDriver, OverLongInputLineIsInputError77) {
  const std::string long_line(70000, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"\n" + long_line + "\nTULVOP9\n",
       "Problem:  Line 2 of the input data file is longer than 65536 characters."},
      {"TULVOP9\n" + long_line + "\nEND\n",
       "Problem:  Line 2 of the input data file is longer than 65536 characters."}};
  for (const auto& [text, line] : cases) {
    Temp_Dir d;
    EXPECT_EQ(test::Run_Input(d.Path(), text), 177);
    // The dump is cut to 600 characters so that a failure does not print the whole messages file.
    EXPECT_TRUE(Contains_Line(Read_Lines(d / "messages.txt"), line)) << Read_File(d / "messages.txt").substr(0, 600);
  }
}

using Tgo_Function = int32_t (*)(int32_t, int32_t);
using Tgo_In_Directory_Function = int32_t (*)(const char*, int32_t, int32_t);

// The front end loads the library and calls TGO in the working directory.
TEST(SharedLibrary, TgoRunsInTheWorkingDirectory) {
  // RTLD_LOCAL keeps the library's symbols out of the global scope, so TGO is taken from the
  // library through dlsym.
  void* lib = dlopen(TULVO_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto tgo = reinterpret_cast<Tgo_Function>(dlsym(lib, "TGO"));
  ASSERT_NE(tgo, nullptr);
  Temp_Dir d;
  Write_File(d / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\n");
  Write_File(d / "M_vs_EI_report_names.txt", "");
  Write_File(d / "input.dat", "TULVOP9\nOPTIONS\nUnits USCS\nNumberPileIncrements\n39\nEND OPTIONS\nEND\n");
  // TGO takes no directory and runs in the process's current directory, which every thread shares.
  // It is switched for the two calls and restored before any check.
  const auto old_dir = std::filesystem::current_path();
  std::filesystem::current_path(d.Path());
  // 9001 is refused with 99, while 9002 is accepted and runs the deck. That deck asks for 39 pile
  // increments, under 40, giving 155, input error 55.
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
  // Each deck is an options block that ends in an input error, 168 and 181 as checked below. The
  // runs use decimal modes 2 and 1, so a mode shared between runs would change a file.
  const std::string inputs[2] = {
      "TULVOP9\nOPTIONS\nUnits SI\nConvergenceTolerance\n0.003\nEND OPTIONS\nEND\n",
      "TULVOP9\nOPTIONS\nUnits USCS\nIterationsLimit\n1001\nEND OPTIONS\nEND\n"};
  Temp_Dir serial[2], parallel[2];
  int serial_codes[2], parallel_codes[2];
  for (int i = 0; i < 2; ++i) serial_codes[i] = test::Run_Input(serial[i].Path(), inputs[i], 2 - i);
  // Each thread writes only its own slot of parallel_codes, and both are joined before the slots
  // are read.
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

// The files of a run without the lines that tell the clock.
std::vector<std::string> Run_Files_Without_Clock(const std::filesystem::path& dir) {
  // The files come in a fixed order, index 0 being the report, and an absent file counts as empty
  // text. Lines holding "Date: " anywhere are also dropped, since these runs pass no hooks.
  std::vector<std::string> out;
  for (const char* f : {"report.txt", "plot.txt", "messages.txt", "mc1.txt", "mc2.txt", "mc3.txt"}) {
    std::string text;
    if (std::filesystem::exists(dir / f))
      for (const std::string& l : Read_Lines(dir / f))
        if (l.rfind("Runtime in moment-curvature", 0) != 0 && l.rfind("Total runtime", 0) != 0 &&
            l.find("Date: ") == std::string::npos)
          text += l + "\n";
    out.push_back(text);
  }
  return out;
}

// The entry that takes the run directory: two threads, 20 runs each, give the
// files their runs give one at a time.
TEST(SharedLibrary, TgoInDirectoryRunsOnManyThreadsLikeSerialRuns) {
  void* lib = dlopen(TULVO_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto tgo = reinterpret_cast<Tgo_In_Directory_Function>(dlsym(lib, "TGO_In_Directory"));
  ASSERT_NE(tgo, nullptr);
  const char* decks[2] = {"examples/ei_only_shaft_us.dat", "examples/pipe_pile_soft_clay_us.dat"};
  const int decimal_modes[2] = {1, 2};
  Temp_Dir dirs[2];
  int serial_codes[2];
  std::vector<std::string> serial_files[2];
  // The serial runs set the expected code and files for each directory. The ASSERT makes sure each
  // deck really ended normally before concurrency is judged.
  for (int i = 0; i < 2; ++i) {
    Write_File(dirs[i] / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\n");
    Write_File(dirs[i] / "M_vs_EI_report_names.txt", "mc1.txt\nmc2.txt\nmc3.txt\n");
    Write_File(dirs[i] / "input.dat", Read_File(test::Source_Path(decks[i])));
    serial_codes[i] = tgo(dirs[i].Path().c_str(), k_Interface_Version, decimal_modes[i]);
    serial_files[i] = Run_Files_Without_Clock(dirs[i].Path());
    ASSERT_TRUE(Contains_Text(serial_files[i][0], "The analysis ended normally. ")) << decks[i];
  }
  int mismatches[2] = {0, 0};
  // Each thread reruns its own directory 20 times, overwriting the outputs each time. Differences
  // are counted in its own slot of mismatches, so no counter is shared.
  auto runs = [&](int i) {
    for (int k = 0; k < 20; ++k) {
      const int32_t code = tgo(dirs[i].Path().c_str(), k_Interface_Version, decimal_modes[i]);
      if (code != serial_codes[i] || Run_Files_Without_Clock(dirs[i].Path()) != serial_files[i]) ++mismatches[i];
    }
  };
  std::thread t0(runs, 0), t1(runs, 1);
  t0.join();
  t1.join();
  // The library is closed only after both threads have joined and no call into it remains.
  dlclose(lib);
  EXPECT_EQ(mismatches[0], 0);
  EXPECT_EQ(mismatches[1], 0);
}

}  // namespace
}  // namespace tulvo
