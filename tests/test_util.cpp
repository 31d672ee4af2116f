/* test_util.cpp - helpers shared by the tests. */
#include "test_util.h"
#include "test_paths.h"

#include <atomic>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

#include "engine/driver.h"
#include "base/errors.h"
#include "input/input.h"

namespace tulvo::test {

namespace fs = std::filesystem;

// Builds the name from two random_device draws and loops until create_directory returns true,
// which it does only when it made the directory, so a name that already exists is never reused.
Temp_Dir::Temp_Dir() {
  std::random_device rd;
  for (;;) {
    path_ = fs::temp_directory_path() / ("tulvo_test_" + std::to_string(rd()) + std::to_string(rd()));
    if (fs::create_directory(path_)) break;
  }
}

// The error_code overload keeps a failed removal from throwing out of a destructor; the directory
// is then left behind.
Temp_Dir::~Temp_Dir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void Write_File(const fs::path& p, const std::string& text) {
  // Binary mode writes the text byte for byte with no newline translation, and trunc replaces any
  // earlier content.
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << text;
}

std::string Read_File(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Binary mode keeps a carriage return at the end of each line of a CRLF file; a last line without
// a newline is still returned.
std::vector<std::string> Read_Lines(const fs::path& p) {
  std::vector<std::string> lines;
  std::ifstream f(p, std::ios::binary);
  std::string line;
  while (std::getline(f, line)) lines.push_back(line);
  return lines;
}

bool Contains_Line(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

bool Contains_Text(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The code returned is the engine's own; the tests treat a value of zero or less as a run that
// finished.
int Run_Input(const fs::path& dir, const std::string& input_text, int decimal_mode, const std::string& name_list) {
  Write_File(dir / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nTest User\nTest Company\n");
  Write_File(dir / "M_vs_EI_report_names.txt", name_list);
  Write_File(dir / "input.dat", input_text);
  const int code = Run_Engine(dir, k_Interface_Version, decimal_mode);
  // Whatever a test runs, no report or plot record may hold a number that is
  // not finite: a front end or an engineer would take it for a result.
  for (const char* name : {"report.txt", "plot.txt"}) {
    // A run that stops early may not write these files, so a missing file is skipped rather than
    // failed.
    if (!fs::exists(dir / name)) continue;
    for (const std::string& line : Non_Finite_Lines(Read_Lines(dir / name)))
      ADD_FAILURE() << name << " holds a number that is not finite: " << line;
  }
  return code;
}

// The three outputs use the same names that Run_Input lists in NAMES.DAT, so helpers reading
// report.txt work for both kinds of model.
std::unique_ptr<ProblemModel> Model_Reading(const fs::path& dir, const std::string& text) {
  auto m = std::make_unique<ProblemModel>();
  Write_File(dir / "section_input.dat", text);
  m->In.Stream.open(dir / "section_input.dat", std::ios::binary);
  m->In.IsOpen = true;
  Open_Output(m->Report, dir / "report.txt", '.');
  Open_Output(m->RunMsg, dir / "messages.txt", '.');
  Open_Output(m->Plot, dir / "plot.txt", '.');
  return m;
}

// The report is read only after all three outputs are closed, so call this once, after the code
// under test has written everything.
std::string Finish_Report(ProblemModel& m) {
  Close_Output(m.Report);
  Close_Output(m.RunMsg);
  Close_Output(m.Plot);
  return Read_File(m.Report.Path);
}

// The first line is read and dropped here, and LineNumber is set to 1, so Read_Input_Data starts
// at the second line.
std::unique_ptr<ProblemModel> Read_Whole_Input(const fs::path& dir, const std::string& text) {
  auto m = Model_Reading(dir, text);
  std::string first;
  std::getline(m->In.Stream, first);
  m->In.LineNumber = 1;
  Read_Input_Data(*m);
  return m;
}

fs::path Source_Path(const std::string& relative) { return fs::path(TULVO_SOURCE_DIR) / relative; }

// Example: in "y = -NaN," the field "-NaN" ends at the comma, becomes "-nan", loses its sign and
// matches; "Infinite" stays "infinite" and does not match.
std::vector<std::string> Non_Finite_Lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string field;
    bool bad = false;
    // Fields end at blanks and at the punctuation that may follow a number.
    for (size_t i = 0; i <= line.size() && !bad; ++i) {
      const char c = i < line.size() ? line[i] : ' ';
      if (c == ' ' || c == ',' || c == ';' || c == '=' || c == '(' || c == ')' || c == ':' || c == '\t') {
        std::string w;
        for (char f : field) w.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(f))));
        while (!w.empty() && (w[0] == '-' || w[0] == '+')) w.erase(0, 1);
        while (!w.empty() && w.back() == '.') w.pop_back();
        bad = w == "nan" || w == "inf" || w == "infinity" || w == "not-a-number";
        field.clear();
      } else {
        field.push_back(c);
      }
    }
    if (bad) out.push_back(line);
  }
  return out;
}

}  // namespace tulvo::test
