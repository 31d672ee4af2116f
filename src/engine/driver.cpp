/* driver.cpp - the run driver: the fixed order of one analysis run.
** Exports Run_Engine (driver.h). Order: version check, defaults, run control
** file, working files, input, units and first plot records, echo and unit
** conversion, the analyses the input asks for, and the closing steps, which
** every path after the version check reaches.
** Errors: runtime errors 2 to 8 and 17 (run control file), 50 to 55 (files
** this engine checks before use), 63 (an output file that could not be
** written in full, found when the files are flushed and closed), input errors
** 25 (empty input data file) and 77 (an over-long line before the format
** token); everything else is raised by the routines it calls. */
#include "engine/driver.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <memory>
#include <map>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"
#include "report/report.h"
#include "section/section.h"
#include "solver/solver.h"

namespace tulvo {

namespace fs = std::filesystem;

namespace {

// A file name holding a control character (a NUL byte above all, after which
// the system reads no further) cannot be told apart from another name by
// what the system opens.
bool Has_Control_Byte(std::string_view name) {
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// The name with every control character shown as \xNN, for a message line.
std::string Shown_Name(std::string_view name) {
  static constexpr char k_Hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      out += "\\x";
      out += k_Hex[u >> 4];
      out += k_Hex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// Only regular files are read: a pipe would block the run and a device such
// as /dev/zero would read without end.
bool Is_Regular_File(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

constexpr const char* k_Not_Regular_Line = "It is not a regular file: a pipe, a device or a folder is not read.";

double Seconds_Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Messages of the run control stage go to the run message file once it is
// open, and before that to the early-message file of the working directory.
OutputFile& Message_File(ProblemModel& m, const fs::path& dir) {
  if (!m.RunMsg.IsOpen) Open_Output(m.RunMsg, dir / k_Early_Message_File, m.Report.DecimalSeparator);
  return m.RunMsg;
}

void Runtime_Error_Lines(ProblemModel& m, const fs::path& dir, int n, std::initializer_list<std::string_view> lines) {
  OutputFile& f = Message_File(m, dir);
  Begin_Error_Block(m);
  Write_Text_Line(f, "**** Runtime Error No. " + Fmt_I(n, 0) + " ****");
  for (std::string_view l : lines) Write_Text_Line(f, l);
  if (m.Report.IsOpen) {
    Write_Empty_Lines(m.Report, 1);
    Write_Text_Line(m.Report, "**** Runtime Error No. " + Fmt_I(n, 0) + " ****");
    for (std::string_view l : lines) Write_Text_Line(m.Report, l);
  }
  Stop_Runtime_Error(m, n);
}

// Runtime error 63 for an output file that did not take everything written
// to it. The file is closed first, so that the block goes to the others: to
// the early-message file NAMES.ERR when the run message file is the one.
void Write_Failed_Error(ProblemModel& m, const fs::path& dir, OutputFile& f, const char* role) {
  const fs::path path = f.Path;
  Close_Output(f);
  Runtime_Error_Lines(m, dir, k_Run_Output_Write_Failed,
                      {std::string("The ") + role + " could not be written in full:", path.string(),
                       "Check that the disk is not full and that the file can be written to."});
}

// Flushes the three working files; the first that failed ends the run with
// runtime error 63, unless the run has already ended with an error. True when
// a file failed.
bool Check_Writes(ProblemModel& m, const fs::path& dir) {
  const std::pair<OutputFile*, const char*> files[3] = {
      {&m.Report, "output report file"}, {&m.Plot, "plot output file"}, {&m.RunMsg, "run message file"}};
  for (const auto& [f, role] : files) {
    if (!Flush_Output(*f)) {
      if (m.ErrorNumber <= 0) Write_Failed_Error(m, dir, *f, role);
      return true;
    }
  }
  return false;
}

// Step 3: the six lines of "NAMES.DAT".
void Read_Run_Control_File(ProblemModel& m, const fs::path& dir) {
  const fs::path control = dir / k_Run_Control_File;
  if (Exists(control) && !Is_Regular_File(control)) {
    Runtime_Error_Lines(m, dir, 2, {"Contents of file NAMES.DAT is corrupted.", k_Not_Regular_Line});
    return;
  }
  std::ifstream list(control, std::ios::in | std::ios::binary);
  if (!list) {
    Runtime_Error_Lines(m, dir, 2, {"Contents of file NAMES.DAT is corrupted."});
    return;
  }
  static constexpr const char* k_Line_Errors[6] = {
      "The name of the input data file is corrupted.", "The name of the output report file is corrupted.",
      "The name of the plot output file is corrupted.", "Name of runtime message file is corrupted",
      "User name is corrupted",                         "User company name is corrupted"};
  std::string* targets[6] = {&m.InputFileName, &m.ReportFileName, &m.PlotFileName,
                             &m.RunMessageFileName, &m.UserName, &m.UserCompany};
  for (int k = 0; k < 6; ++k) {
    std::string line;
    bool too_long = false;
    // A line that is missing, or longer than a name can be, cannot be read whole.
    if (!Read_Physical_Line(list, line, too_long, static_cast<size_t>(k_Name_Length) + 2) || too_long ||
        line.size() > static_cast<size_t>(k_Name_Length) + 1) {
      Runtime_Error_Lines(m, dir, k + 3, {k_Line_Errors[k]});
      return;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    *targets[k] = std::string(Trim_Right(line));
  }
  static constexpr const char* k_Blank_Errors[4] = {
      "Input data filename information corrupted. No analysis was performed.",
      "Output filename information is corrupted. No analysis was performed.",
      "Plot output filename information is corrupted. No analysis was performed.",
      "Run message filename information is corrupted. No analysis performed."};
  for (int k = 0; k < 4; ++k) {
    if (targets[k]->find_first_not_of(' ') == std::string::npos) {
      Runtime_Error_Lines(m, dir, 17, {k_Blank_Errors[k]});
      return;
    }
  }
}

// Step 4, first half: no output may overwrite the input, the run control
// files or another output; then the three outputs are created or replaced.
void Open_Output_Files(ProblemModel& m, const fs::path& dir, char dp) {
  const fs::path input = Resolve_Run_Path(dir, m.InputFileName);
  const fs::path outputs[3] = {Resolve_Run_Path(dir, m.ReportFileName), Resolve_Run_Path(dir, m.PlotFileName),
                               Resolve_Run_Path(dir, m.RunMessageFileName)};
  const char* names[3] = {"output report file", "plot output file", "run message file"};
  const fs::path guarded[4] = {input, Resolve_Run_Path(dir, k_Run_Control_File), Resolve_Run_Path(dir, k_Name_List_File),
                               Resolve_Run_Path(dir, k_Error_Block_File)};
  const char* guarded_names[4] = {"input data file", "run control file NAMES.DAT", "list file M_vs_EI_report_names.txt",
                                  "error block file ERRBLOCK.TXT"};
  const std::string* spelled[3] = {&m.ReportFileName, &m.PlotFileName, &m.RunMessageFileName};
  for (int i = 0; i < 3; ++i) {
    if (Has_Control_Byte(*spelled[i])) {
      Runtime_Error_Lines(m, dir, k_Run_File_Names_Collide,
                          {std::string("The name of the ") + names[i] + " in NAMES.DAT holds a control character:",
                           Shown_Name(*spelled[i]),
                           "No file was written. Give the output files names of printable characters."});
      return;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int g = 0; g < 4; ++g) {
      if (Same_File(outputs[i], guarded[g])) {
        Runtime_Error_Lines(m, dir, k_Run_File_Names_Collide,
                            {std::string("The ") + names[i] + " is the same file as the " + guarded_names[g] + ":",
                             outputs[i].string(), "No file was written. Give the output files names of their own."});
        return;
      }
    }
    for (int j = 0; j < i; ++j) {
      if (Same_File(outputs[i], outputs[j])) {
        Runtime_Error_Lines(m, dir, k_Run_File_Names_Collide,
                            {std::string("The ") + names[i] + " is the same file as the " + names[j] + ":",
                             outputs[i].string(), "No file was written. Give each output file a name of its own."});
        return;
      }
    }
  }
  OutputFile* files[3] = {&m.Report, &m.Plot, &m.RunMsg};
  const char seps[3] = {dp, '.', dp};
  for (int i = 0; i < 3; ++i) {
    if (!Open_Output(*files[i], outputs[i], seps[i])) {
      Runtime_Error_Lines(m, dir, k_Run_Output_Not_Opened,
                          {std::string("The ") + names[i] + " cannot be created:", outputs[i].string(),
                           "Check that its folder exists and can be written to."});
      return;
    }
  }
}

// Step 4, second half: the input data file and the list of moment-curvature file names.
void Open_Input_Files(ProblemModel& m, const fs::path& dir) {
  const fs::path input = Resolve_Run_Path(dir, m.InputFileName);
  std::error_code ec;
  // The kind of file is checked before it is opened, so that opening a pipe
  // never waits for a writer, and again after, in case it was replaced.
  const bool input_regular = Is_Regular_File(input);
  if (input_regular) m.In.Stream.open(input, std::ios::in | std::ios::binary);
  m.In.IsOpen = input_regular && static_cast<bool>(m.In.Stream) && Is_Regular_File(input);
  if (!m.In.IsOpen) {
    if (Exists(input) && !input_regular)
      Runtime_Error_Lines(m, dir, k_Run_Input_File_Missing,
                          {"The input data file named in NAMES.DAT cannot be opened:", input.string(),
                           k_Not_Regular_Line});
    else
      Runtime_Error_Lines(m, dir, k_Run_Input_File_Missing,
                          {"The input data file named in NAMES.DAT cannot be opened:", input.string(),
                           "Check that the file exists and can be read."});
    return;
  }
  const fs::path list_path = dir / k_Name_List_File;
  const bool list_regular = Is_Regular_File(list_path);
  std::ifstream list;
  if (list_regular) list.open(list_path, std::ios::in | std::ios::binary);
  if (!list_regular || !list) {
    Runtime_Error_Lines(m, dir, k_Run_Name_List_Missing,
                        {"The list of moment-curvature file names cannot be opened:", list_path.string(),
                         Exists(list_path) && !list_regular ? k_Not_Regular_Line
                                                            : "The front end writes this file before every run."});
    return;
  }
  // One name per line, as many as there are sections times thrusts at most.
  // Blank lines at the end of the file are ignored; a blank line between
  // names would shift every later name to the wrong section and thrust.
  std::vector<std::string> names;
  std::string line;
  int line_number = 0, blank_line = 0;
  bool too_long = false;
  while (Read_Physical_Line(list, line, too_long)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string name(Trim_Right(line));
    if (too_long) name.resize(static_cast<size_t>(k_Name_Length) + 1, 'x');
    if (name.empty()) {
      if (blank_line == 0) blank_line = line_number;
      continue;
    }
    std::string problem;
    if (blank_line != 0) problem = "Line " + Fmt_I(blank_line, 0) + " is blank.";
    else if (name.size() > static_cast<size_t>(k_Name_Length))
      problem = "The name in line " + Fmt_I(line_number, 0) + " is longer than 256 characters.";
    else if (static_cast<int>(names.size()) >= k_Max_MEI_File_Names)
      problem = "It holds more than " + Fmt_I(k_Max_MEI_File_Names, 0) + " names.";
    if (!problem.empty()) {
      Runtime_Error_Lines(m, dir, k_Run_Name_List_Invalid,
                          {"The list of moment-curvature file names M_vs_EI_report_names.txt is invalid.", problem});
      return;
    }
    names.push_back(name);
  }
  // Every entry must name a file of its own: a name holding a control
  // character, or two entries that are one file, would let one curve's file
  // overwrite another's.
  std::map<fs::path, size_t> seen;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string entry = "Entry " + Fmt_I(static_cast<long long>(i + 1), 0);
    if (Has_Control_Byte(names[i])) {
      Runtime_Error_Lines(m, dir, k_Run_File_Names_Collide,
                          {entry + " of the list of moment-curvature file names M_vs_EI_report_names.txt holds a "
                                   "control character:",
                           Shown_Name(names[i]), "Give every moment-curvature file a name of printable characters."});
      return;
    }
    const fs::path p = Resolve_Run_Path(dir, names[i]);
    const auto [at, fresh] = seen.emplace(p, i);
    if (!fresh) {
      Runtime_Error_Lines(m, dir, k_Run_File_Names_Collide,
                          {"Entries " + Fmt_I(static_cast<long long>(at->second + 1), 0) + " and " +
                               Fmt_I(static_cast<long long>(i + 1), 0) +
                               " of the list of moment-curvature file names M_vs_EI_report_names.txt are the same "
                               "file:",
                           Shown_Name(names[at->second]), Shown_Name(names[i]), p.string(),
                           "Give every moment-curvature file a name of its own in M_vs_EI_report_names.txt."});
      return;
    }
  }
  m.MEI_FileNames = std::move(names);
  if (fs::file_size(input, ec) == 0 && !ec) {
    Begin_Error_Block(m);
    Write_Text_Line(m.RunMsg, "**** Input Data Error No. 25 ****");
    Write_Text_Line(m.RunMsg, "Size of the input data file is 0 bytes. No analysis could be performed.");
    Stop_Run(m, Error_Code(125), 125);
  }
}

// Steps 3 and 4 of a run in memory: there is no run control file; the input
// is the text given, and the report, plot and run messages are kept in memory.
void Open_Memory_Files(ProblemModel& m, const std::string& input_text, const std::string& input_name, char dp) {
  m.InputFileName = input_name;
  Open_Memory_Output(m.Report, dp);
  Open_Memory_Output(m.Plot, '.');
  Open_Memory_Output(m.RunMsg, dp);
  m.In.Text.str(input_text);
  m.In.FromText = true;
  m.In.IsOpen = true;
  if (input_text.empty()) {
    Begin_Error_Block(m);
    Write_Text_Line(m.RunMsg, "**** Input Data Error No. 25 ****");
    Write_Text_Line(m.RunMsg, "Size of the input data file is 0 bytes. No analysis could be performed.");
    Stop_Run(m, Error_Code(125), 125);
  }
}

// Why a file is not an input data file of this engine, for the run message
// line that says nothing was analysed. `raw_start` holds the first bytes of
// the file, `found_text` is false when every line is blank, and `token` is the
// first word of the first line that is not blank.
std::string Why_Not_Input(const std::string& raw_start, bool found_text, const std::string& token) {
  if (raw_start.size() >= 2 && ((raw_start[0] == '\xFF' && raw_start[1] == '\xFE') ||
                                (raw_start[0] == '\xFE' && raw_start[1] == '\xFF')))
    return "it is written in UTF-16; save it as plain text (ANSI or UTF-8)";
  if (!found_text) return "it holds only blank lines";
  bool printable = !token.empty();
  std::string upper;
  for (char c : token) {
    if (c < 0x21 || c > 0x7E) printable = false;
    upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  if (!printable) return "its first line is not readable text";
  if (upper == "TULVOP9") return "its first word is \"" + token + "\", which must be written in capitals";
  return "its first word is \"" + token + "\"";
}

// Step 5: the format token and the input. The token is read free-format:
// blank lines before it, and a UTF-8 byte-order mark at the start of the
// file, are passed over. A file without the token is not read; the run goes
// on with the defaults and ends normally, and one line of the run message
// file says why nothing was analysed.
void Read_Format_And_Input(ProblemModel& m) {
  std::string line, raw_start;
  bool found_text = false, too_long = false;
  int line_number = 0;
  while (Read_Physical_Line(m.In.Source(), line, too_long)) {
    ++line_number;
    if (too_long) {
      m.In.LineNumber = line_number;
      Line_Too_Long_Error(m);
      return;
    }
    if (line_number == 1) {
      raw_start = line.substr(0, 4);
      if (line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    }
    if (line.find_first_not_of(" \t\r") != std::string::npos) {
      found_text = true;
      break;
    }
  }
  std::string token, word;
  if (found_text) {
    m.In.LineNumber = line_number;
    const size_t b = line.find_first_not_of(" \t\r");
    const size_t e = line.find_first_of(" \t\r,/", b);
    word = line.substr(b, e == std::string::npos ? std::string::npos : e - b);
    token = word.substr(0, 7);
  }
  if (token == "TULVOP9") {
    m.b_InputRead = true;
    Read_Input_Data(m);
  } else {
    if (word.size() > 20) word.resize(20);
    Write_Text_Line(m.RunMsg,
                    std::string(k_No_Analysis_Note) + "; " + Why_Not_Input(raw_start, found_text, word) + ".");
  }
  if (m.ErrorNumber > 0) return;
  Write_Text_Line(m.RunMsg, "Reading of input data completed");
}

// Step 6: units, the report from its first line, plot line 1, layer tops.
void Prepare_Output(ProblemModel& m) {
  m.b_InputConverted = m.Opt.IUNITS != k_Units_US;
  m.Labels = &Labels_For_Units(m.Opt.IUNITS);
  Open_Output(m.Report, m.Report.Path, m.Report.DecimalSeparator);  // rewind: the report starts anew
  Plot_Int(m.Plot, m.Opt.i_Analysis_Type);
  Plot_Int(m.Plot, m.Opt.IUNITS);
  Plot_Int(m.Plot, m.Opt.ComputeKmatrix != 0 ? 1 : 0);
  End_Plot_Record(m.Plot, "");
  if (m.i_Number_of_Layers >= 1) {
    m.Layers[1].XLayerTop = m.XGS;
    for (int k = 1; k < m.i_Number_of_Layers; ++k) m.Layers[k + 1].XLayerTop = m.Layers[k].XLayerBottom;
  }
}

// Writes the error block file: the block, an empty line and the closing line
// (only the block when there is no closing line, as after status 999); removes
// the file after a run without an error. The file is left alone when it is one
// of the files the run reads or writes under another role.
void Write_Error_Block_File(ProblemModel& m, const fs::path& dir, const std::string& block,
                            const std::string& closing) {
  const fs::path p = Resolve_Run_Path(dir, k_Error_Block_File);
  for (const std::string* name : {&m.InputFileName, &m.ReportFileName, &m.PlotFileName, &m.RunMessageFileName})
    if (!name->empty() && Same_File(p, Resolve_Run_Path(dir, *name))) return;
  for (const char* name : {k_Run_Control_File, k_Name_List_File, k_Early_Message_File})
    if (Same_File(p, Resolve_Run_Path(dir, name))) return;
  std::error_code ec;
  if (m.ErrorNumber <= 0) {
    fs::remove(p, ec);
    return;
  }
  std::ofstream f(p, std::ios::out | std::ios::trunc | std::ios::binary);
  f << block;
  if (!closing.empty()) f << (block.empty() ? "" : "\n") << closing << "\n";
}

// Step 14: outcome lines, warning summary, run times, files closed, run code.
int32_t Close_Run(ProblemModel& m, const fs::path& dir, std::chrono::steady_clock::time_point t0,
                  double mc_seconds, std::string& error_block, std::string& error_closing) {
  // Everything written so far is handed to the system now, so that a file
  // that cannot take it ends the run with an error before the outcome lines.
  Check_Writes(m, dir);
  const int e = m.ErrorNumber;
  const std::string block = Take_Error_Block(m);
  std::string closing;
  if (e >= 100 && e <= 199) closing = "The analysis ended due to input error No. " + Fmt_I(e - 100, 0) + ".";
  if (e >= 200 && e <= 299) closing = "The analysis ended due to runtime error No. " + Fmt_I(e - 200, 0) + ".";
  if (m.b_NoFiles) {
    error_block = block;
    error_closing = closing;
  } else {
    Write_Error_Block_File(m, dir, block, closing);
  }
  auto both = [&](const std::string& text) {
    for (OutputFile* f : {&m.RunMsg, &m.Report}) {
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, text);
      Write_Empty_Lines(*f, 1);
    }
  };
  if (!closing.empty()) both(closing);
  int32_t run_code = e > 0 ? e : 0;
  if (m.WarningTotal > 0) {
    Write_Empty_Lines(m.RunMsg, 2);
    Write_Text_Line(m.RunMsg,
                    "The analysis ended with one or more warning messages. See the output report file for more details.");
    Write_Empty_Lines(m.RunMsg, 2);
    Summarize_Warnings(m);
    if (e <= 0) run_code = Warning_Code_Of_Run(m);
  }
  // A failure met only when the last lines are written out at the close still
  // ends the run with runtime error 63: its block goes to the run message
  // file, or to NAMES.ERR when that file is the one that failed, and to the
  // error block file; the run code carries it. The report and the plot file
  // are closed before the run message file says how the run ended.
  auto late_failure = [&](const char* role, const fs::path& path) {
    Runtime_Error_Lines(m, dir, k_Run_Output_Write_Failed,
                        {std::string("The ") + role + " could not be written in full:", path.string(),
                         "Check that the disk is not full and that the file can be written to."});
    const std::string late_block = Take_Error_Block(m);
    const std::string late_closing =
        "The analysis ended due to runtime error No. " + Fmt_I(k_Run_Output_Write_Failed, 0) + ".";
    Write_Error_Block_File(m, dir, late_block, late_closing);
    Write_Empty_Lines(m.RunMsg, 1);
    Write_Text_Line(m.RunMsg, late_closing);
    Write_Empty_Lines(m.RunMsg, 1);
    run_code = m.ErrorNumber;
  };
  const std::string normal_end = "The analysis ended normally. ";
  if (e == 0) {
    Write_Empty_Lines(m.Report, 1);
    Write_Text_Line(m.Report, normal_end);
    Write_Empty_Lines(m.Report, 1);
  }
  const std::pair<OutputFile*, const char*> files[2] = {{&m.Report, "output report file"},
                                                         {&m.Plot, "plot output file"}};
  for (const auto& [f, role] : files) {
    const fs::path path = f->Path;
    if (!Close_Output(*f) && m.ErrorNumber <= 0) late_failure(role, path);
  }
  if (m.ErrorNumber == 0) {
    Write_Empty_Lines(m.RunMsg, 1);
    Write_Text_Line(m.RunMsg, normal_end);
    Write_Empty_Lines(m.RunMsg, 1);
  }
  auto seconds = [&](double s) {
    std::string f = Fmt_F(s, 15, 3, m.RunMsg.DecimalSeparator);
    return std::string(Trim_Left(f)) + " seconds";
  };
  Write_Text_Line(m.RunMsg, "Runtime in moment-curvature computations = " + seconds(mc_seconds));
  Write_Text_Line(m.RunMsg, "Total runtime for analysis               = " + seconds(Seconds_Since(t0)));
  if (m.In.IsOpen) m.In.Stream.close();
  m.In.IsOpen = false;
  const fs::path message_path = m.RunMsg.Path;
  if (!Close_Output(m.RunMsg) && m.ErrorNumber <= 0) {
    late_failure("run message file", message_path);
    Close_Output(m.RunMsg);
  }
  return run_code;
}

// The analysis steps after the files are open (steps 5 to 13).
void Run_Analysis_Steps(ProblemModel& m, const fs::path& dir, std::chrono::steady_clock::time_point t0,
                        double& mc_seconds);

void Run_Steps(ProblemModel& m, const fs::path& dir, char dp, std::chrono::steady_clock::time_point t0,
               double& mc_seconds) {
  Read_Run_Control_File(m, dir);
  if (m.ErrorNumber > 0) return;
  Open_Output_Files(m, dir, dp);
  if (m.ErrorNumber > 0) return;
  Open_Input_Files(m, dir);
  if (m.ErrorNumber > 0) return;
  Run_Analysis_Steps(m, dir, t0, mc_seconds);
}

void Run_Analysis_Steps(ProblemModel& m, const fs::path& dir, std::chrono::steady_clock::time_point t0,
                        double& mc_seconds) {
  Read_Format_And_Input(m);
  if (m.ErrorNumber > 0) return;
  Prepare_Output(m);
  // A file without the format token is not read: it ends normally with empty
  // results, so there is no input to echo or check.
  if (!m.b_InputRead) return;
  Echo_Input_Data(m);
  if (m.ErrorNumber > 0 || Check_Writes(m, dir)) return;
  // Warnings met while the input was read, each naming its line.
  for (const std::vector<std::string>& block : m.In.CountLineWarnings)
    for (const std::string& l : block) Write_Text_Line(m.Report, l);
  Convert_Input_Units(m);
  if (m.ErrorNumber > 0) return;
  if (m.Opt.i_Analysis_Type == 2 || m.Opt.i_Analysis_Type == 3) {
    Plot_Int(m.Plot, m.i_Number_of_Sections);
    End_Plot_Record(m.Plot, "Line 2 : Total number of sections");
  }
  if (m.Opt.i_Analysis_Type == 2) {
    // Step 8: the bending stiffness of the sections only.
    Analyze_Pile_Sections(m);
    mc_seconds = Seconds_Since(t0);
  } else if (m.Opt.i_Analysis_Type == 3) {
    // Step 9: nodes, the sections' bending stiffness, then the load cases.
    Begin_Lateral_Run(m);
    if (m.ErrorNumber > 0) return;
    Analyze_Pile_Sections(m);
    if (m.ErrorNumber > 0) return;
    Run_Lateral_Load_Cases(m);
    // The moment-curvature time is taken when the bending-stiffness tables
    // are complete, before the load cases.
    if (m.Solver.b_MomentCurvatureStamped)
      mc_seconds = std::chrono::duration<double>(m.Solver.MomentCurvatureStamp - t0).count();
  }
}

}  // namespace

namespace {

// The model of a run: decimal mode, run directory and test settings.
std::unique_ptr<ProblemModel> New_Run_Model(const fs::path& working_dir, int32_t decimal_mode, const RunHooks* hooks) {
  const char dp = decimal_mode == 2 ? ',' : '.';
  auto m = std::make_unique<ProblemModel>();
  m->Report.DecimalSeparator = dp;
  m->RunMsg.DecimalSeparator = dp;
  m->DecimalMode = decimal_mode;
  m->RunDirectory = working_dir;
  if (hooks != nullptr) {
    m->FixedDateTime = hooks->FixedDateTime;
    m->FixedInputDirectory = hooks->FixedInputDirectory;
  }
  return m;
}

// Runs `steps` with anything thrown turned into a runtime error, then the closing steps.
template <class Steps>
int32_t Guarded_Run(ProblemModel& m, const fs::path& working_dir, std::chrono::steady_clock::time_point t0,
                    double& mc_seconds, std::string& block, std::string& closing, Steps steps) {
  try {
    steps();
  } catch (const std::exception& ex) {
    // Anything thrown (for example out of memory) ends the run like any other runtime error.
    Runtime_Error_Lines(m, working_dir, k_Run_Internal_Failure,
                        {"The analysis stopped on an unexpected failure inside the engine:", ex.what()});
  } catch (...) {
    Runtime_Error_Lines(m, working_dir, k_Run_Internal_Failure,
                        {"The analysis stopped on an unexpected failure inside the engine."});
  }
  return Close_Run(m, working_dir, t0, mc_seconds, block, closing);
}

}  // namespace

int32_t Run_Engine(const fs::path& working_dir, int32_t interface_version, int32_t decimal_mode,
                   const RunHooks* hooks) {
  const auto t0 = std::chrono::steady_clock::now();
  const char dp = decimal_mode == 2 ? ',' : '.';
  if (interface_version != k_Interface_Version) return k_Run_Code_Version_Mismatch;
  auto m = New_Run_Model(working_dir, decimal_mode, hooks);
  double mc_seconds = 0.0;
  std::string block, closing;
  return Guarded_Run(*m, working_dir, t0, mc_seconds, block, closing,
                     [&] { Run_Steps(*m, working_dir, dp, t0, mc_seconds); });
}

int32_t Run_Engine_In_Memory(MemoryRun& run, int32_t interface_version, int32_t decimal_mode,
                             const RunHooks* hooks) {
  const auto t0 = std::chrono::steady_clock::now();
  const char dp = decimal_mode == 2 ? ',' : '.';
  run.Report.clear();
  run.Plot.clear();
  run.Messages.clear();
  run.ErrorBlock.clear();
  run.ErrorClosing.clear();
  if (interface_version != k_Interface_Version) return k_Run_Code_Version_Mismatch;
  auto m = New_Run_Model(run.Directory, decimal_mode, hooks);
  m->b_NoFiles = true;
  double mc_seconds = 0.0;
  const int32_t code = Guarded_Run(*m, run.Directory, t0, mc_seconds, run.ErrorBlock, run.ErrorClosing, [&] {
    Open_Memory_Files(*m, run.InputText, run.InputName, dp);
    if (m->ErrorNumber > 0) return;
    Run_Analysis_Steps(*m, run.Directory, t0, mc_seconds);
  });
  run.Report = std::move(m->Report.Text);
  run.Plot = std::move(m->Plot.Text);
  run.Messages = std::move(m->RunMsg.Text);
  return code;
}

}  // namespace tulvo
