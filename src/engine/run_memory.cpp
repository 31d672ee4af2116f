/* run_memory.cpp - one analysis run of an input text in memory.
** Exports Run_In_Memory, Head_Row and Write_Run_Files (run_memory.h).
** The structured results are the plot text of the run read back by the
** plot-file reader (base/plot_file.h), not taken from the model: the model
** holds only the last load case when the run ends (the node arrays are
** rebuilt for every case and the additional analyses overwrite load case 1),
** while the plot records hold every case, are the interface the front end
** already reads, and so give exactly what a file run gives, to the 8 digits
** the plot file carries. */
#include "engine/run_memory.h"

#include <cmath>
#include <limits>
#include <fstream>
#include <utility>

#include "engine/driver.h"
#include "base/errors.h"

namespace tulvo {

HeadRow Head_Row(const MemoryRunResults& r, int load_case) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  HeadRow h{r.RunCode, nan, nan, nan, nan, nan, nan};
  if (load_case < 1) return h;
  const auto c = static_cast<size_t>(load_case - 1);
  const PlotFile& t = r.Tables;
  if (c < t.Summary.size()) h.HeadRotation = t.Summary[c].Rotation;
  if (c >= t.Cases.size() || t.Cases[c].Nodes.empty()) return h;
  const std::vector<NodeResult>& n = t.Cases[c].Nodes;
  h.HeadDeflection = n.front().Y;
  size_t im = 0, iv = 0;
  for (size_t i = 1; i < n.size(); ++i) {
    if (std::fabs(n[i].M) > std::fabs(n[im].M)) im = i;
    if (std::fabs(n[i].V) > std::fabs(n[iv].V)) iv = i;
  }
  h.MaxMoment = n[im].M;
  h.MaxMomentDepth = n[im].Depth;
  h.MaxShear = n[iv].V;
  h.MaxShearDepth = n[iv].Depth;
  return h;
}

std::string Write_Run_Files(const MemoryRunResults& r, const std::filesystem::path& dir, const std::string& stem) {
  const std::pair<const std::string*, const char*> files[3] = {
      {&r.Report, ".lp9o"}, {&r.Plot, ".lp9p"}, {&r.Messages, ".lp9r"}};
  for (const auto& [text, ext] : files) {
    const std::filesystem::path p = dir / (stem + ext);
    std::ofstream f(p, std::ios::out | std::ios::trunc | std::ios::binary);
    f.write(text->data(), static_cast<std::streamsize>(text->size()));
    f.close();
    if (!f) return p.string();
  }
  return "";
}

MemoryRunResults Run_In_Memory(const std::string& input_text, const MemoryRunOptions& options) {
  MemoryRun run;
  run.InputText = input_text;
  run.InputName = options.InputName;
  run.Directory = options.WriteDirectory;
  RunHooks hooks;
  hooks.FixedDateTime = options.FixedDateTime;
  MemoryRunResults r;
  r.RunCode = Run_Engine_In_Memory(run, k_Interface_Version, options.DecimalMode, &hooks);
  r.Report = std::move(run.Report);
  r.Plot = std::move(run.Plot);
  r.Messages = std::move(run.Messages);
  r.ErrorBlock = std::move(run.ErrorBlock);
  r.ErrorClosing = std::move(run.ErrorClosing);
  r.PlotProblem = Read_Plot_File(r.Plot, r.Tables);
  // No record at all (the input could not be read): no units either, where
  // the tables would otherwise say US customary.
  if (r.Plot.empty()) r.Tables.Units = 0;
  if (!options.WriteDirectory.empty()) {
    const std::string failed =
        Write_Run_Files(r, options.WriteDirectory, std::filesystem::path(options.InputName).stem().string());
    if (!failed.empty()) r.Messages += "The file " + failed + " could not be written.\n";
  }
  return r;
}

}  // namespace tulvo
