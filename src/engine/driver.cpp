/* driver.cpp - the run driver: the fixed order of one analysis run.
** Exports Run_Engine (driver.h). Order: version check, defaults, run control
** file, working files, input, units and first plot records, echo and unit
** conversion, the analyses the input asks for, and the closing steps, which
** every path after the version check reaches.
** Errors: runtime errors 2 to 8 and 17 (run control file), 50 to 55 (files
** this engine checks before use), input error 25 (empty input data file);
** everything else is raised by the routines it calls. */
#include "engine/driver.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>
#include <vector>

#include "engine/errors.h"
#include "engine/format.h"
#include "input/input.h"
#include "model/problem_model.h"
#include "report/report.h"
#include "section/section.h"
#include "solver/solver.h"

namespace tulvo {

namespace fs = std::filesystem;

fs::path Resolve_Run_Path(const fs::path& dir, const std::string& name) {
  fs::path p = fs::path(name).is_absolute() ? fs::path(name) : dir / name;
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  return ec ? p.lexically_normal() : c;
}

bool Same_File(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return a == b;
}

namespace {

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

// Step 3: the six lines of "NAMES.DAT".
void Read_Run_Control_File(ProblemModel& m, const fs::path& dir) {
  std::ifstream list(dir / k_Run_Control_File, std::ios::in | std::ios::binary);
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
    // A line that is missing, or longer than a name can be, cannot be read whole.
    if (!std::getline(list, line) || line.size() > static_cast<size_t>(k_Name_Length) + 1) {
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
  m.In.Stream.open(input, std::ios::in | std::ios::binary);
  m.In.IsOpen = static_cast<bool>(m.In.Stream) && !fs::is_directory(input, ec);
  if (!m.In.IsOpen) {
    Runtime_Error_Lines(m, dir, k_Run_Input_File_Missing,
                        {"The input data file named in NAMES.DAT cannot be opened:", input.string(),
                         "Check that the file exists and can be read."});
    return;
  }
  const fs::path list_path = dir / k_Name_List_File;
  std::ifstream list(list_path, std::ios::in | std::ios::binary);
  if (!list) {
    Runtime_Error_Lines(m, dir, k_Run_Name_List_Missing,
                        {"The list of moment-curvature file names cannot be opened:", list_path.string(),
                         "The front end writes this file before every run."});
    return;
  }
  // One name per line, as many as there are sections times thrusts at most.
  // Blank lines at the end of the file are ignored; a blank line between
  // names would shift every later name to the wrong section and thrust.
  std::vector<std::string> names;
  std::string line;
  int line_number = 0, blank_line = 0;
  while (std::getline(list, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string name(Trim_Right(line));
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
  m.MEI_FileNames = std::move(names);
  if (fs::file_size(input, ec) == 0 && !ec) {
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
  bool found_text = false;
  int line_number = 0;
  while (std::getline(m.In.Stream, line)) {
    ++line_number;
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
                  double mc_seconds) {
  const int e = m.ErrorNumber;
  const std::string block = Take_Error_Block(m);
  std::string closing;
  if (e >= 100 && e <= 199) closing = "The analysis ended due to input error No. " + Fmt_I(e - 100, 0) + ".";
  if (e >= 200 && e <= 299) closing = "The analysis ended due to runtime error No. " + Fmt_I(e - 200, 0) + ".";
  Write_Error_Block_File(m, dir, block, closing);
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
  if (e == 0) both("The analysis ended normally. ");
  auto seconds = [&](double s) {
    std::string f = Fmt_F(s, 15, 3, m.RunMsg.DecimalSeparator);
    return std::string(Trim_Left(f)) + " seconds";
  };
  Write_Text_Line(m.RunMsg, "Runtime in moment-curvature computations = " + seconds(mc_seconds));
  Write_Text_Line(m.RunMsg, "Total runtime for analysis               = " + seconds(Seconds_Since(t0)));
  if (m.In.IsOpen) m.In.Stream.close();
  m.In.IsOpen = false;
  Close_Output(m.Report);
  Close_Output(m.Plot);
  Close_Output(m.RunMsg);
  return run_code;
}

void Run_Steps(ProblemModel& m, const fs::path& dir, char dp, std::chrono::steady_clock::time_point t0,
               double& mc_seconds) {
  Read_Run_Control_File(m, dir);
  if (m.ErrorNumber > 0) return;
  Open_Output_Files(m, dir, dp);
  if (m.ErrorNumber > 0) return;
  Open_Input_Files(m, dir);
  if (m.ErrorNumber > 0) return;
  Read_Format_And_Input(m);
  if (m.ErrorNumber > 0) return;
  Prepare_Output(m);
  // A file without the format token is not read: it ends normally with empty
  // results, so there is no input to echo or check.
  if (!m.b_InputRead) return;
  Echo_Input_Data(m);
  if (m.ErrorNumber > 0) return;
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

int32_t Run_Engine(const fs::path& working_dir, int32_t interface_version, int32_t decimal_mode,
                   const RunHooks* hooks) {
  const auto t0 = std::chrono::steady_clock::now();
  const char dp = decimal_mode == 2 ? ',' : '.';
  if (interface_version != k_Interface_Version) return k_Run_Code_Version_Mismatch;

  auto m = std::make_unique<ProblemModel>();
  m->Report.DecimalSeparator = dp;
  m->RunMsg.DecimalSeparator = dp;
  m->DecimalMode = decimal_mode;
  m->RunDirectory = working_dir;
  if (hooks != nullptr) {
    m->FixedDateTime = hooks->FixedDateTime;
    m->FixedInputDirectory = hooks->FixedInputDirectory;
  }
  double mc_seconds = 0.0;
  try {
    Run_Steps(*m, working_dir, dp, t0, mc_seconds);
  } catch (const std::exception& ex) {
    // Anything thrown (for example out of memory) ends the run like any other runtime error.
    Runtime_Error_Lines(*m, working_dir, k_Run_Internal_Failure,
                        {"The analysis stopped on an unexpected failure inside the engine:", ex.what()});
  } catch (...) {
    Runtime_Error_Lines(*m, working_dir, k_Run_Internal_Failure,
                        {"The analysis stopped on an unexpected failure inside the engine."});
  }
  return Close_Run(*m, working_dir, t0, mc_seconds);
}

}  // namespace tulvo
