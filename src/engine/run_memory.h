/* run_memory.h - one analysis run of an input text in memory, with its
** results as structures.
** Exports Run_In_Memory (the run, files written only when asked, the plot
** text read into the tables of base/plot_file.h), Head_Row and
** Write_Run_Files. Programs that drive many runs (the Python package, the
** batch command) use these; TGO and the command line keep their own files.
** Units: those of the plot file of the run (in, lb or m, kN; moment-curvature
** records in kips or kN as the plot file writes them).
** Threads: every run has a model of its own, so runs on several threads at
** once do not touch each other. */
#ifndef TULVO_ENGINE_RUN_MEMORY_H
#define TULVO_ENGINE_RUN_MEMORY_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/plot_file.h"

namespace tulvo {

struct MemoryRunResults {
  int32_t RunCode = 0;
  std::string Report, Plot, Messages;
  // After an error: its block as written and the closing line naming it.
  std::string ErrorBlock, ErrorClosing;
  // The plot text read into tables (section curves, printed p-y curves, node
  // results of every load case, pile-head summary, additional analyses).
  // Units is 0 when the run wrote no plot record at all.
  PlotFile Tables;
  // Why the plot text was refused, "" when it was read whole. A run that
  // stopped with an error leaves a partial text: the tables then hold what
  // came before the first missing record.
  std::string PlotProblem;
};

struct MemoryRunOptions {
  int32_t DecimalMode = 1;         // 2: decimal comma in the report and the run messages
  std::string InputName = "input.dat";  // the input's name in the report header
  // When not empty, the report, plot and run message texts are also written
  // to STEM.lp9o, STEM.lp9p and STEM.lp9r in this directory (STEM: InputName
  // without its extension).
  std::filesystem::path WriteDirectory;
  std::string FixedDateTime;  // a fixed header date line (empty: the clock's)
};

// Runs the input text. The run code is that of TGO. When the files asked for
// cannot be written, the results are complete and Messages ends with a line
// saying which file failed; the run code is left as the analysis gave it.
MemoryRunResults Run_In_Memory(const std::string& input_text, const MemoryRunOptions& options = {});

// What a parametric study keeps of one run: for one load case the pile-head
// deflection and rotation, and the largest moment and shear in size (signed)
// with the depth of the first node where each occurs. Values the run did not
// give (an error, no such case, no summary record) are NaN.
struct HeadRow {
  int32_t RunCode = 0;
  double HeadDeflection, HeadRotation, MaxMoment, MaxMomentDepth, MaxShear, MaxShearDepth;
};
HeadRow Head_Row(const MemoryRunResults& r, int load_case = 1);

// Writes the three texts of r as STEM.lp9o, .lp9p and .lp9r in dir; returns
// the name of the first file that failed, empty when all were written.
std::string Write_Run_Files(const MemoryRunResults& r, const std::filesystem::path& dir, const std::string& stem);

}  // namespace tulvo

#endif
