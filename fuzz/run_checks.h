/* run_checks.h - what every finished run promises, checked from its files.
** Used after each run by the fuzz target, which traps on a broken promise; a
** regression test of an input the fuzzer found can check the same promises. */
#ifndef TULVO_FUZZ_RUN_CHECKS_H
#define TULVO_FUZZ_RUN_CHECKS_H

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver.h"
#include "model/limits.h"

namespace tulvo::fuzz {

inline std::string Read_Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a file without trailing blanks and carriage returns, empty lines dropped.
inline std::vector<std::string> Text_Lines(const std::filesystem::path& p) {
  std::vector<std::string> lines;
  std::ifstream in(p, std::ios::binary);
  for (std::string l; std::getline(in, l);) {
    const size_t e = l.find_last_not_of(" \r");
    if (e != std::string::npos) lines.push_back(l.substr(0, e + 1));
  }
  return lines;
}

// 0, a warning code, 100 + n, 200 + n or the internal error 999.
inline bool Documented_Run_Code(int32_t code) {
  return code == 0 || (code < 0 && code >= -k_Max_Warning_Code) || (code >= 100 && code <= 299) || code == 999;
}

struct Run_Files {
  std::filesystem::path Dir;
  std::string Input;      // bytes of the input data file before the run
  std::string NamesDat;   // bytes of "NAMES.DAT" before the run
  std::string NameList;   // bytes of the name list before the run
  std::string InputName, ReportName, RunMessageName;
};

// The first promise the finished run broke, empty when it kept them all:
// - the run code is of a documented kind;
// - the input data file, "NAMES.DAT" and the name list are as they were;
// - the run message file ends with the two run-time lines;
// - a run code of 0 goes with "The analysis ended normally." closing the report.
inline std::string Broken_Run_Promise(const Run_Files& f, int32_t code) {
  auto starts = [](const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; };
  auto ends = [](const std::string& s, std::string_view p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
  };
  if (!Documented_Run_Code(code)) return "run code of no documented kind";
  if (Read_Bytes(f.Dir / f.InputName) != f.Input) return "the input data file was changed";
  if (Read_Bytes(f.Dir / k_Run_Control_File) != f.NamesDat) return "NAMES.DAT was changed";
  if (Read_Bytes(f.Dir / k_Name_List_File) != f.NameList) return "the name list was changed";
  const std::vector<std::string> msg = Text_Lines(f.Dir / f.RunMessageName);
  const size_t n = msg.size();
  if (n < 2 || !starts(msg[n - 2], "Runtime in moment-curvature computations = ") || !ends(msg[n - 2], " seconds") ||
      !starts(msg[n - 1], "Total runtime for analysis               = ") || !ends(msg[n - 1], " seconds"))
    return "the run message file does not end with the run-time lines";
  if (code == 0) {
    const std::vector<std::string> report = Text_Lines(f.Dir / f.ReportName);
    if (report.empty() || report.back() != "The analysis ended normally.")
      return "run code 0 but the report does not close with \"The analysis ended normally.\"";
  }
  return "";
}

}  // namespace tulvo::fuzz

#endif
