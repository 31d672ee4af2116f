/* output_test.cpp - the output files and their writers: every example run
** whole against the former editors and writers, and the file buffer (lines
** reach the file in pieces, at a flush and at the close; a write the system
** refuses still marks the file). */
#include "base/output.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/driver.h"
#include "base/errors.h"
#include "test_paths.h"
#include "test_util.h"

namespace tulvo {
namespace {

namespace fs = std::filesystem;
using test::Read_File;
using test::Temp_Dir;
using test::Write_File;

// ---------------------------------------------------------------- whole runs

// Method: the reference engine (tests/base/reference_engine.cpp, built as
// a shared library) is this engine's own code linked with the former
// format.cpp and output.cpp, kept in tests/engine as format_reference.cpp and
// output_reference.cpp, in place of the new ones. Every deck of examples/
// (the decks of the golden reports among them) runs through the engine and
// through the reference engine, in both decimal modes, with the same fixed
// date and input directory in the report header; every file the two runs
// write (report, plot file, moment-curvature files, run messages without the
// lines that give run times) must then hold the same bytes.
using Reference_Run = int32_t (*)(const char*, int32_t, const char*, const char*);

constexpr const char* k_Fixed_Date_Time = "               Date:  March 5, 2016             Time:   9:07:03";
constexpr const char* k_Fixed_Input_Directory = "/home/engineer/tulvo/examples/";

void Prepare_Run(const fs::path& dir, const fs::path& deck) {
  const std::string stem = deck.stem().string();
  Write_File(dir / (stem + ".dat"), Read_File(deck));
  Write_File(dir / "NAMES.DAT",
             stem + ".dat\n" + stem + ".lp9o\n" + stem + ".lp9p\n" + stem + ".lp9r\nEngineer\nCompany\n");
  std::string list;
  for (int k = 1; k <= 20; ++k) list += stem + "_mc_" + std::to_string(k) + ".txt\n";
  Write_File(dir / k_Name_List_File, list);
}

// Every file of the run directory by name; the run times of the run message
// file are left out (they differ from run to run).
std::map<std::string, std::string> Run_Files(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string text = Read_File(e.path());
    if (e.path().extension() == ".lp9r") {
      std::string kept;
      size_t at = 0;
      while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        if (line.find(" seconds") == std::string::npos) kept += line;
        at = end;
      }
      text = kept;
    }
    files[e.path().filename().string()] = text;
  }
  return files;
}

// The line of `former` where `now` first differs, in both texts.
std::string First_Difference(const std::string& former, const std::string& now) {
  size_t at = 0;
  while (at < former.size() && at < now.size() && former[at] == now[at]) ++at;
  size_t from = at;
  while (from > 0 && former[from - 1] != '\n') --from;
  const auto line = [from](const std::string& text) { return text.substr(from, text.find('\n', from) - from); };
  return "at byte " + std::to_string(at) + "\n  former: \"" + line(former) + "\"\n  now:    \"" + line(now) + "\"";
}

class Library {
 public:
  explicit Library(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
  ~Library() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  void* Symbol(const char* name) const { return handle_ == nullptr ? nullptr : dlsym(handle_, name); }

 private:
  void* handle_;
};

TEST(OutputAgainstFormerWriters, EveryExampleWritesTheSameBytes) {
  const Library reference(TULVO_REFERENCE_ENGINE);
  const auto run_reference = reinterpret_cast<Reference_Run>(reference.Symbol("Tulvo_Reference_Run"));
  ASSERT_NE(run_reference, nullptr) << dlerror();
  std::vector<fs::path> decks;
  for (const auto& e : fs::directory_iterator(test::Source_Path("examples")))
    if (e.path().extension() == ".dat") decks.push_back(e.path());
  std::sort(decks.begin(), decks.end());
  ASSERT_GE(decks.size(), 9u);
  const RunHooks hooks{k_Fixed_Date_Time, k_Fixed_Input_Directory};
  for (const fs::path& deck : decks) {
    for (int decimal_mode : {1, 2}) {
      SCOPED_TRACE(deck.filename().string() + ", decimal mode " + std::to_string(decimal_mode));
      Temp_Dir former, now;
      Prepare_Run(former.Path(), deck);
      Prepare_Run(now.Path(), deck);
      const int former_code = run_reference(former.Path().c_str(), decimal_mode, k_Fixed_Date_Time,
                                            k_Fixed_Input_Directory);
      EXPECT_EQ(Run_Engine(now.Path(), k_Interface_Version, decimal_mode, &hooks), former_code);
      const auto former_files = Run_Files(former.Path()), now_files = Run_Files(now.Path());
      const auto report = now_files.find(deck.stem().string() + ".lp9o");
      ASSERT_TRUE(report != now_files.end() && report->second.size() > 5000u);  // a whole report
      for (const auto& [name, text] : former_files) {
        const auto it = now_files.find(name);
        if (it == now_files.end()) {
          ADD_FAILURE() << name << " is missing";
        } else if (it->second != text) {
          ADD_FAILURE() << name << " differs " << First_Difference(text, it->second);
        }
      }
      EXPECT_EQ(now_files.size(), former_files.size());
    }
  }
}

// ---------------------------------------------------------------- the file buffer

// Lines are not handed to the system one by one: the file stays empty until
// a flush, then holds every line in order; the close adds what followed.
TEST(OutputFile, LinesReachTheFileAtAFlushAndAtTheClose) {
  Temp_Dir d;
  OutputFile f;
  ASSERT_TRUE(Open_Output(f, d / "out.txt", ','));
  Write_Text_Line(f, "first");
  Write_Real_Field(f, 2.5, 8);
  End_Report_Line(f);
  EXPECT_EQ(Read_File(d / "out.txt"), "");
  EXPECT_TRUE(Flush_Output(f));
  EXPECT_EQ(Read_File(d / "out.txt"), "first\n   2,500\n");
  Put_Text(f, "unfinished");
  EXPECT_TRUE(Close_Output(f));
  EXPECT_EQ(Read_File(d / "out.txt"), "first\n   2,500\nunfinished\n");
}

// A long run does not keep its whole output in memory: once a piece is full
// it goes to the system, which shows a refused write at once, before any
// flush, and at the same time the file keeps every line written before it.
TEST(OutputFile, FullPiecesAreWrittenAsTheyFill) {
  Temp_Dir d;
  const std::string line(99, 'x');
  for (const auto& [path, ok] : {std::pair{fs::path("/dev/full"), false}, {d / "big.txt", true}}) {
    OutputFile f;
    ASSERT_TRUE(Open_Output(f, path, '.'));
    for (int k = 0; k < 2000; ++k) Write_Text_Line(f, line);  // 200 000 bytes
    EXPECT_EQ(f.WriteFailed, !ok) << path;
    if (ok) {
      EXPECT_GE(fs::file_size(path), 100000u);
    }
    EXPECT_EQ(Close_Output(f), ok) << path;
  }
  EXPECT_EQ(fs::file_size(d / "big.txt"), 200000u);
}

}  // namespace
}  // namespace tulvo
