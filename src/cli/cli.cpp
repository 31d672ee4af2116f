/* cli.cpp - the command-line front end: one analysis run per call.
** Exports Run_Cli, Exit_Code_Of_Run and Outcome_Line (cli.h).
** It does what the graphical front end does before and after a call of the
** engine: it copies the input data file into a run directory, writes the run
** control file "NAMES.DAT" and the list of moment-curvature file names there,
** calls Run_Engine in that directory and turns the run code into one outcome
** line, the paths of the three output files and, after an error, the error's
** block as the engine recorded it in the error block file. A file that does
** not begin with the format token is analysed by nobody: the engine ends such
** a run normally, so the program checks the token itself and says so.
** The user's input data file is only read; the engine works on the copy.
** A run directory may be reused: before the run every file the run writes is
** removed, and the program's own files are created anew without following a
** symbolic link, so that a link (or a second hard link) left at one of those
** names never leads a run to replace the file it points to. */
#include "cli/cli.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/driver.h"
#include "base/errors.h"
#include "base/format.h"
#include "model/limits.h"
#include "view/view.h"

namespace tulvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* k_Report_Extension = ".lp9o";
constexpr const char* k_Plot_Extension = ".lp9p";
constexpr const char* k_Run_Message_Extension = ".lp9r";
constexpr const char* k_Run_Dir_Suffix = "_run";
constexpr int32_t k_Internal_Status = 999;  // run code of the engine's internal error
constexpr const char* k_Default_User = "unknown";
constexpr const char* k_Default_Company = "unknown";
// Longest part of the input's stem used in the names the program makes, in
// bytes: the longest of them, a moment-curvature name (stem, "_mc_0001.txt"),
// then stays well within the engine's 256 characters for a name and the
// file system's 255 bytes for one path component.
constexpr size_t k_Max_Stem_Length = 200;

constexpr std::string_view k_Usage_Line =
    "Usage: tulvo [options] INPUT_FILE\n       tulvo html RUN_DIR\n       tulvo csv RUN_DIR";

constexpr std::string_view k_Help_Text =
    R"(Usage: tulvo [options] INPUT_FILE
       tulvo html RUN_DIR
       tulvo csv RUN_DIR

Analyses a laterally loaded pile as described by the input data file
INPUT_FILE (first token "TULVOP9"). The file is copied into a run directory
and the engine runs there, so INPUT_FILE itself is never changed.

Options:
  -o, --output-dir DIR  run directory, created when missing (default: STEM_run
                        next to INPUT_FILE)
      --user NAME       user name written to NAMES.DAT (default "unknown")
      --company NAME    user company written to NAMES.DAT (default "unknown")
      --decimal-comma   decimal comma in the report and the run messages (the
                        plot file always has a decimal point)
      --html            after the run, write its HTML page (as 'tulvo html')
      --csv             after the run, write its CSV tables (as 'tulvo csv')
  -h, --help            show this help and exit
      --version         show the version and exit

  tulvo batch --help    many runs at once with a CSV summary

Files in the run directory (STEM is the name of INPUT_FILE without its
extension, cut to its first 200 bytes, EXT its extension):
  STEM.EXT                  copy of the input data file (STEM_input.EXT when
                            STEM.EXT is one of the names below)
  NAMES.DAT                 run control file: names of the input, report, plot
                            and run message files, user name, user company
  M_vs_EI_report_names.txt  names of the moment-curvature files, one a line
  STEM.lp9o                 output report
  STEM.lp9p                 plot output file
  STEM.lp9r                 run message file
  STEM_mc_0001.txt ...      moment-curvature files STEM_mc_0001.txt to
                            STEM_mc_2000.txt, numbered in list order: file
                            (s-1)*n+k is section s at axial thrust k, where n
                            is the number of axial thrusts of the run
  NAMES.ERR                 messages of a run that stopped before its run
                            message file was open
  ERRBLOCK.TXT              the error's text after a run that ended with an
                            error
Every one of these files is removed before a run and written anew; a symbolic
link at one of these names is removed, never followed.

Looking at the results of a run (RUN_DIR is a run directory; its NAMES.DAT
names the files):
  tulvo html RUN_DIR  writes RUN_DIR/STEM.html, one page that works offline:
                      charts of deflection, slope, moment, shear, soil
                      reaction and bending stiffness against depth for every
                      load case, the p-y curves, the moment-curvature and M-EI
                      curves, the pile-head summary and the results of the
                      additional analyses. It inlines Chart.js from the Debian
                      package libjs-chart.js.
  tulvo csv RUN_DIR   writes RUN_DIR/csv/*.csv, one table per load case and
                      per curve (first row: quantity and unit of each column),
                      and RUN_DIR/csv/index.csv listing them.
An input data file named "html" or "csv" is given as ./html or ./csv.

Output: one line with the outcome of the run, then the paths of the report,
plot and run message files, one a line; after an error, the error's text;
when the input data file does not begin with "TULVOP9", one line saying that
nothing was analysed and why.

Exit codes:
  0  the run ended normally
  1  the run ended with warnings only
  2  the run ended with an input error, or nothing was analysed because the
     input data file does not begin with "TULVOP9"
  3  the run ended with a runtime error, or the run directory could not be
     prepared
  4  usage error (bad option, missing or unreadable input file)
)";

struct CliOptions {
  fs::path Input;
  fs::path RunDir;  // empty: STEM_run next to the input
  std::string User = k_Default_User;
  std::string Company = k_Default_Company;
  int32_t DecimalMode = 1;
  bool Html = false, Csv = false;  // write the page / the tables after the run
  bool Help = false;
  bool Version = false;
};

// The working files of the run, all named relative to the run directory.
struct RunFiles {
  std::string Input, Report, Plot, RunMessages;
};

bool Has_Line_Break(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Reads the options; returns the problem with the command line, empty when none.
std::string Parse_Options(int argc, const char* const* argv, CliOptions& o) {
  std::vector<std::string> files;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (options_ended || a.empty() || a[0] != '-' || a == "-") {
      files.emplace_back(a);
      continue;
    }
    if (a == "--") {
      options_ended = true;
      continue;
    }
    if (a == "-h" || a == "--help") {
      o.Help = true;
      continue;
    }
    if (a == "--version") {
      o.Version = true;
      continue;
    }
    if (a == "--decimal-comma") {
      o.DecimalMode = 2;
      continue;
    }
    if (a == "--html" || a == "--csv") {
      (a == "--html" ? o.Html : o.Csv) = true;
      continue;
    }
    // Options with a value: "--name VALUE" or "--name=VALUE".
    const size_t eq = a.find('=');
    const std::string_view name = a.substr(0, eq);
    std::string* target = nullptr;
    std::string dir;
    if (name == "-o" || name == "--output-dir") target = &dir;
    else if (name == "--user") target = &o.User;
    else if (name == "--company") target = &o.Company;
    if (target == nullptr || (eq != std::string_view::npos && name == "-o"))
      return "unknown option '" + std::string(a) + "'";
    if (eq != std::string_view::npos) {
      *target = std::string(a.substr(eq + 1));
    } else if (i + 1 < argc) {
      *target = argv[++i];
    } else {
      return "option '" + std::string(a) + "' needs a value";
    }
    if (target == &dir) {
      if (dir.empty()) return "option '" + std::string(name) + "' needs a directory";
      o.RunDir = dir;
    } else if (Has_Line_Break(*target) || target->size() > static_cast<size_t>(k_Name_Length)) {
      return "the value of option '" + std::string(name) + "' must be one line of at most " +
             Fmt_I(k_Name_Length, 0) + " characters";
    }
  }
  if (o.Help || o.Version) return "";
  if (files.empty()) return "no input data file given";
  if (files.size() > 1) return "more than one input data file given ('" + files[0] + "', '" + files[1] + "')";
  o.Input = files[0];
  return "";
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// The input's stem, cut to k_Max_Stem_Length bytes without splitting a UTF-8
// character.
std::string Short_Stem(const fs::path& input) {
  std::string stem = input.stem().string();
  if (stem.size() <= k_Max_Stem_Length) return stem;
  size_t n = k_Max_Stem_Length;
  while (n > 0 && (static_cast<unsigned char>(stem[n]) & 0xC0) == 0x80) --n;
  stem.resize(n);
  return stem;
}

// Output names come from the stem of the input; the copy of the input keeps
// its own name unless that name is one the run itself writes (compared
// without regard to case, as on a file system that ignores it).
RunFiles Name_Run_Files(const fs::path& input) {
  const std::string stem = Short_Stem(input);
  RunFiles f{input.filename().string(), stem + k_Report_Extension, stem + k_Plot_Extension,
             stem + k_Run_Message_Extension};
  const std::string taken[] = {k_Run_Control_File, k_Name_List_File, k_Early_Message_File, k_Error_Block_File,
                               f.Report,           f.Plot,           f.RunMessages};
  for (const std::string& t : taken) {
    if (Lower(t) == Lower(f.Input)) {
      f.Input = stem + "_input" + input.extension().string();
      break;
    }
  }
  return f;
}

std::string Moment_Curvature_File_Name(const std::string& stem, int k) {
  return stem + "_mc_" + Fmt_I_Zero(k, 4) + ".txt";
}

// Removes whatever is at p unless it is a directory (a symbolic link itself,
// not its target). False when something is left that is not a directory.
bool Remove_Non_Directory(const fs::path& p) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(p, ec);
  if (ec || !fs::exists(st) || fs::is_directory(st)) return true;
  return fs::remove(p, ec) && !ec;
}

// Writes `bytes` to a new file p: what was at p is removed first and the file
// is created exclusively, without following a symbolic link, so the bytes
// land in no other file.
bool Write_New_File(const fs::path& p, const std::string& bytes) {
  if (!Remove_Non_Directory(p)) return false;
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w > 0) done += static_cast<size_t>(w);
    else ok = w < 0 && errno == EINTR;
  }
  return ::close(fd) == 0 && ok;
}

bool Read_Whole_File(const fs::path& p, std::string& bytes) {
  std::ifstream in(p, std::ios::in | std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && in.is_open();
}

bool Same_File(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

// True when b is the file a itself, not a symbolic link to it.
bool Same_File_Not_Link(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return !fs::is_symlink(b, ec) && Same_File(a, b);
}

// Creates the run directory and writes the copy of the input, "NAMES.DAT" and
// the list of moment-curvature file names. Every file the engine writes there
// (report, plot, run messages, moment-curvature files, early-message and
// error block files) is removed first: a symbolic link at such a name is not
// followed, and only this run's files can be found afterwards. A directory at
// such a name is left for the engine to report.
// Returns the problem, empty when none.
std::string Prepare_Run_Directory(const CliOptions& o, const fs::path& run_dir, const RunFiles& f) {
  std::error_code ec;
  fs::create_directories(run_dir, ec);
  if (ec || !fs::is_directory(run_dir, ec)) return "cannot create the run directory " + run_dir.string();

  const std::string stem = Short_Stem(o.Input);
  std::vector<std::string> written = {k_Run_Control_File, k_Name_List_File, k_Early_Message_File,
                                      k_Error_Block_File, f.Report,         f.Plot,
                                      f.RunMessages};
  for (int k = 1; k <= k_Max_MEI_File_Names; ++k) written.push_back(Moment_Curvature_File_Name(stem, k));
  // When the run directory is the input's own folder, no file the run writes
  // may be the input itself.
  for (const std::string& w : written) {
    if (Same_File_Not_Link(o.Input, run_dir / w))
      return "the run would overwrite the input data file " + o.Input.string() + "; choose another run directory";
  }
  for (const std::string& w : written) {
    if (!Remove_Non_Directory(run_dir / w)) return "cannot remove " + (run_dir / w).string();
  }

  const fs::path copy = run_dir / f.Input;
  if (!Same_File_Not_Link(o.Input, copy)) {
    std::string bytes;
    if (!Read_Whole_File(o.Input, bytes) || !Write_New_File(copy, bytes))
      return "cannot copy the input data file to " + copy.string();
  }
  const std::string names = f.Input + "\n" + f.Report + "\n" + f.Plot + "\n" + f.RunMessages + "\n" + o.User +
                            "\n" + o.Company + "\n";
  if (!Write_New_File(run_dir / k_Run_Control_File, names))
    return "cannot write " + (run_dir / k_Run_Control_File).string();
  std::string list;
  for (int k = 1; k <= k_Max_MEI_File_Names; ++k) list += Moment_Curvature_File_Name(stem, k) + "\n";
  if (!Write_New_File(run_dir / k_Name_List_File, list))
    return "cannot write " + (run_dir / k_Name_List_File).string();
  return "";
}

// The lines of the error block file that the engine writes after a run that
// ended with an error (the block as written, then the closing line), without
// trailing blanks and without empty lines before and after; none when the
// file is missing.
std::vector<std::string> Error_Block(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::in | std::ios::binary);
  for (std::string l; std::getline(in, l);) lines.emplace_back(Trim_Right(l.substr(0, l.find('\r'))));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

constexpr std::string_view k_Format_Token = "TULVOP9";

// Why the input data file does not begin with the format token, "" when it
// does. The token is read as the engine reads it: the first word (ended by a
// blank, a tab, a comma or a slash), cut to 7 characters; a UTF-8 byte-order
// mark and blank lines before it are passed over.
std::string Format_Token_Problem(const fs::path& input) {
  std::ifstream in(input, std::ios::in | std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  if (head.empty()) return "it is empty";
  if (head.size() >= 2 && ((head[0] == '\xFF' && head[1] == '\xFE') || (head[0] == '\xFE' && head[1] == '\xFF')))
    return "it is written in UTF-16; save it as plain text (ASCII or UTF-8)";
  if (head.find('\0') != std::string::npos) return "it is not a text file (it holds NUL bytes)";
  size_t b = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  b = head.find_first_not_of(" \t\r\n", b);
  if (b == std::string::npos) return "it holds no text";
  const size_t e = head.find_first_of(" \t\r\n,/", b);
  std::string token = head.substr(b, e == std::string::npos ? std::string::npos : e - b);
  if (token.size() > k_Format_Token.size()) token.resize(k_Format_Token.size());
  if (token == k_Format_Token) return "";
  for (char c : token)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
      return "it does not begin with readable text";
  if (Lower(token) == Lower(k_Format_Token)) return "it begins with \"" + token + "\"; the token is written in capitals";
  return "it begins with \"" + token + "\"";
}

// The analysis type in the first record of the plot file (0 when the engine
// read no input data); -1 when the file or the record is missing.
int Plot_Analysis_Type(const fs::path& plot) {
  std::ifstream in(plot, std::ios::in | std::ios::binary);
  std::string first;
  if (!std::getline(in, first) || first.size() < 5) return -1;
  const std::string field(Trim_Left(first.substr(0, 5)));
  if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(field);
}

// Writes the HTML page (html) or the CSV tables of the run in run_dir and
// names what it wrote on `out`. Returns "" or the problem.
std::string Write_Views(const fs::path& run_dir, bool html, bool csv, std::ostream& out) {
  RunDirectory run;
  std::string problem = Read_Run_Directory(run_dir, run);
  if (!problem.empty()) return problem;
  if (html) {
    problem = Write_Html_Page(run, k_Chart_Js_Path);
    if (!problem.empty()) return problem;
    out << Html_Page_Path(run).string() << "\n";
  }
  if (csv) {
    std::vector<fs::path> written;
    problem = Write_Csv_Tables(run, written);
    if (!problem.empty()) return problem;
    out << (run_dir / "csv" / "index.csv").string() << "\n";
  }
  return "";
}

// "tulvo html RUN_DIR" and "tulvo csv RUN_DIR".
int Run_View_Command(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const std::string command = argv[1];
  if (argc != 3 || std::string_view(argv[2]).empty()) {
    err << "tulvo: '" << command << "' needs one run directory\n" << k_Usage_Line
        << "\nTry 'tulvo --help' for more information.\n";
    return k_Exit_Usage;
  }
  const std::string problem = Write_Views(argv[2], command == "html", command == "csv", out);
  if (!problem.empty()) {
    err << "tulvo: " << problem << "\n";
    return k_Exit_Runtime_Error;
  }
  return k_Exit_Clean;
}

}  // namespace

int Exit_Code_Of_Run(int32_t run_code) {
  if (run_code == 0) return k_Exit_Clean;
  if (run_code < 0) return k_Exit_Warnings;
  if (run_code >= 100 && run_code <= 199) return k_Exit_Input_Error;
  return k_Exit_Runtime_Error;
}

std::string Outcome_Line(int32_t run_code) {
  std::string what;
  if (run_code == 0) what = "run ended normally";
  else if (run_code == k_Run_Code_Many_Warnings) what = "ended with several warnings";
  else if (run_code < 0) what = "ended with warning " + Fmt_I(run_code, 0);
  else if (run_code >= 100 && run_code <= 199) what = "input error " + Fmt_I(run_code - 100, 0);
  else if (run_code >= 200 && run_code <= 299) what = "runtime error " + Fmt_I(run_code - 200, 0);
  else if (run_code == k_Run_Code_Version_Mismatch) what = "interface version mismatch";
  else if (run_code == k_Internal_Status) what = "internal error";
  else what = "run failed";
  return "tulvo: " + what + " (run code " + Fmt_I(run_code, 0) + ")";
}

int Run_Cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  if (argc >= 2 && (std::string_view(argv[1]) == "html" || std::string_view(argv[1]) == "csv"))
    return Run_View_Command(argc, argv, out, err);
  if (argc >= 2 && std::string_view(argv[1]) == "batch") return Run_Batch(argc - 1, argv + 1, out, err);
  CliOptions o;
  const std::string problem = Parse_Options(argc, argv, o);
  if (!problem.empty()) {
    err << "tulvo: " << problem << "\n" << k_Usage_Line << "\nTry 'tulvo --help' for more information.\n";
    return k_Exit_Usage;
  }
  if (o.Help) {
    out << k_Help_Text;
    return k_Exit_Clean;
  }
  if (o.Version) {
    out << "tulvo " << TULVO_VERSION << "\n";
    return k_Exit_Clean;
  }

  std::error_code ec;
  if (!fs::is_regular_file(o.Input, ec)) {
    err << "tulvo: the input data file " << o.Input.string() << " does not exist or is not a file\n";
    return k_Exit_Usage;
  }
  if (std::ifstream probe(o.Input, std::ios::in | std::ios::binary); !probe) {
    err << "tulvo: the input data file " << o.Input.string() << " cannot be read\n";
    return k_Exit_Usage;
  }
  if (Has_Line_Break(o.Input.filename().string())) {
    err << "tulvo: the name of the input data file must not hold a line break\n";
    return k_Exit_Usage;
  }
  if (o.RunDir.empty()) o.RunDir = o.Input.parent_path() / (Short_Stem(o.Input) + k_Run_Dir_Suffix);
  const fs::path run_dir = fs::absolute(o.RunDir, ec).lexically_normal();
  if (ec) {
    err << "tulvo: cannot resolve the run directory " << o.RunDir.string() << "\n";
    return k_Exit_Runtime_Error;
  }
  const RunFiles files = Name_Run_Files(o.Input);
  const std::string not_prepared = Prepare_Run_Directory(o, run_dir, files);
  if (!not_prepared.empty()) {
    err << "tulvo: " << not_prepared << "\n";
    return k_Exit_Runtime_Error;
  }

  const std::string format_problem = Format_Token_Problem(o.Input);
  const int32_t run_code = Run_Engine(run_dir, k_Interface_Version, o.DecimalMode);

  // A run without an error that read no input data analysed nothing: the
  // engine ends it normally, so the first plot record (analysis type 0) and
  // the format token tell it.
  const bool nothing_analysed =
      run_code <= 0 && (!format_problem.empty() || Plot_Analysis_Type(run_dir / files.Plot) == 0);
  out << (nothing_analysed ? "tulvo: nothing was analysed (run code " + Fmt_I(run_code, 0) + ")"
                           : Outcome_Line(run_code))
      << "\n";
  out << (run_dir / files.Report).string() << "\n";
  out << (run_dir / files.Plot).string() << "\n";
  out << (run_dir / files.RunMessages).string() << "\n";
  if (nothing_analysed) {
    out << "The input data file does not begin with \"" << k_Format_Token << "\" ("
        << (format_problem.empty() ? "the engine did not read it" : format_problem)
        << "), so no input was read and nothing was analysed.\n";
    return k_Exit_Input_Error;
  }
  if (run_code > 0)
    for (const std::string& line : Error_Block(run_dir / k_Error_Block_File)) out << line << "\n";
  if (o.Html || o.Csv) {
    const std::string problem = Write_Views(run_dir, o.Html, o.Csv, out);
    if (!problem.empty()) {
      err << "tulvo: " << problem << "\n";
      if (run_code <= 0) return k_Exit_Runtime_Error;
    }
  }
  return Exit_Code_Of_Run(run_code);
}

}  // namespace tulvo
