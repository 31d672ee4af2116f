/* lateral_input.h - the soft-clay pipe pile of examples/ as test input, with
** lines replaced for each test, and readers of the files a run writes. */
#ifndef TULVO_TESTS_SOLVER_LATERAL_INPUT_H
#define TULVO_TESTS_SOLVER_LATERAL_INPUT_H

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_util.h"

namespace tulvo::test {

// The example with every (old line, new line) pair replaced once. The
// example asks for no stiffness matrix and no deflection versus length, so
// that a run of it ends normally.
inline std::string Soft_Clay_Input(const std::vector<std::pair<std::string, std::string>>& changes = {}) {
  std::string text = Read_File(Source_Path("examples/pipe_pile_soft_clay_us.dat"));
  for (const auto& [from, to] : changes) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// The files of one whole run of the engine.
struct Run_Files {
  int code = 0;
  std::vector<std::string> report, plot, messages;
};

inline Run_Files Run_Lateral(const std::string& input) {
  Temp_Dir dir;
  Run_Files f;
  f.code = Run_Input(dir.Path(), input);
  f.report = Read_Lines(dir / "report.txt");
  f.plot = Read_Lines(dir / "plot.txt");
  f.messages = Read_Lines(dir / "messages.txt");
  return f;
}

// Lines of the plot file whose label starts with `label`.
inline std::vector<std::string> Plot_Records(const std::vector<std::string>& plot, const std::string& label) {
  std::vector<std::string> out;
  for (const std::string& l : plot)
    if (l.size() > 104 && l.compare(104, label.size(), label) == 0) out.push_back(l);
  return out;
}

// The value after "= " of the first report line starting with `label`.
inline double Report_Value(const std::vector<std::string>& report, const std::string& label) {
  for (const std::string& l : report)
    if (l.rfind(label, 0) == 0) return std::stod(l.substr(l.find("= ") + 2));
  ADD_FAILURE() << "no line " << label;
  return 0.0;
}

}  // namespace tulvo::test

#endif
