/* test_util.h - helpers shared by the tests: temporary run directories,
** whole runs of the engine, and models read from input text. */
#ifndef TULVO_TESTS_TEST_UTIL_H
#define TULVO_TESTS_TEST_UTIL_H

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/problem_model.h"

namespace tulvo::test {

// A fresh directory under the system's temporary folder, removed at the end.
class Temp_Dir {
 public:
  Temp_Dir();
  ~Temp_Dir();
  Temp_Dir(const Temp_Dir&) = delete;
  Temp_Dir& operator=(const Temp_Dir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void Write_File(const std::filesystem::path& p, const std::string& text);
std::string Read_File(const std::filesystem::path& p);
std::vector<std::string> Read_Lines(const std::filesystem::path& p);
bool Contains_Line(const std::vector<std::string>& lines, const std::string& line);
bool Contains_Text(const std::string& text, const std::string& part);

// Writes "NAMES.DAT" (input.dat, report.txt, plot.txt, messages.txt), the
// list of moment-curvature file names (empty by default) and the input text
// into dir, and runs the engine there.
int Run_Input(const std::filesystem::path& dir, const std::string& input_text, int decimal_mode = 1,
              const std::string& name_list = "");

// A model whose input stream reads `text` (the reader of a section can then be
// called directly); report and run messages go to files in dir.
std::unique_ptr<ProblemModel> Model_Reading(const std::filesystem::path& dir, const std::string& text);
// Ends the report and run message files of such a model and returns the report text.
std::string Finish_Report(ProblemModel& m);

// Reads `text` (which starts with the "TULVOP9" line) through Read_Input_Data.
std::unique_ptr<ProblemModel> Read_Whole_Input(const std::filesystem::path& dir, const std::string& text);

// Path of a file under tests/fixtures or examples of the source tree.
std::filesystem::path Source_Path(const std::string& relative);

// The lines holding a field that is not a finite number: a word "NaN",
// "Inf", "Infinity" or "Not-a-Number" in any case and with any sign, as a
// number editor writes them. Words of a text ("Infinite") are not fields.
std::vector<std::string> Non_Finite_Lines(const std::vector<std::string>& lines);

}  // namespace tulvo::test

#endif
