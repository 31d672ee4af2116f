/* run_memory.h - one analysis run of an input text in memory, with its
** results as structures.
** Exports Run_In_Memory (the run, files written only when asked),
** Parse_Plot_Text (the plot records of a run as structures) and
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

namespace tulvo {

// One plot record: its key ("Line 10", "Line 4acd"; "Line 1" for the first
// record, which has no label), its numbers in order (integers as reals) and
// its label as written.
struct PlotRecord {
  std::string Key;
  std::vector<double> Values;
  std::string Label;
};

// Results of one load case along the pile, node 1 at the pile head.
struct CaseResults {
  int Number = 0;  // load case number, from 1
  std::vector<double> Depth, Deflection, Moment, Shear, SoilReaction, EI;
};

// One row of the summary of pile-head responses, per load case.
struct RunHeadSummary {
  double HeadShear = 0.0, HeadDeflection = 0.0, MaxMoment = 0.0, MaxShear = 0.0, HeadRotation = 0.0;
};

// A printed p-y curve of load case 1.
struct RunPYCurve {
  double Depth = 0.0;
  std::string Label;  // names the criterion
  std::vector<double> Y, P;
};

// One bending-stiffness curve: section (from 1), its axial thrust and
// nominal moment capacity, and moment, EI and curvature per point.
struct RunSectionCurve {
  int Section = 0;
  double AxialThrust = 0.0, MomentCapacity = 0.0;
  std::string Label;
  std::vector<double> Moment, EI, Curvature;
};

struct MemoryRunResults {
  int32_t RunCode = 0;
  int AnalysisType = 0, Units = 0;  // from plot record 1 (0 when no input was read)
  std::string Report, Plot, Messages;
  // After an error: its block as written and the closing line naming it.
  std::string ErrorBlock, ErrorClosing;
  std::vector<RunSectionCurve> Sections;
  std::vector<RunPYCurve> PYCurves;
  std::vector<CaseResults> Cases;
  std::vector<RunHeadSummary> Summary;
  // The records of the additional analyses (pile-head deflection versus
  // length, stiffness matrix, pushover, buckling) as written.
  std::vector<PlotRecord> Additional;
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

// Fills the structured results from a plot text (those already filled are replaced).
void Parse_Plot_Text(const std::string& plot, MemoryRunResults& r);

// Writes the three texts of r as STEM.lp9o, .lp9p and .lp9r in dir; returns
// the name of the first file that failed, empty when all were written.
std::string Write_Run_Files(const MemoryRunResults& r, const std::filesystem::path& dir, const std::string& stem);

}  // namespace tulvo

#endif
