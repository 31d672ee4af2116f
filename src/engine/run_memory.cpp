/* run_memory.cpp - one analysis run of an input text in memory.
** Exports Run_In_Memory, Parse_Plot_Text and Write_Run_Files (run_memory.h).
** The structured results are read back from the plot text of the run, not
** from the model: the model holds only the last load case when the run ends
** (the node arrays are rebuilt for every case and the additional analyses
** overwrite load case 1), while the plot records hold every case, are the
** interface the front end already reads, and so give exactly what a file run
** gives, to the 8 digits the plot file carries. */
#include "engine/run_memory.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/driver.h"
#include "base/errors.h"
#include "base/format.h"

namespace tulvo {

namespace {

// Column where the label of a plot record begins (column 105, from 1).
constexpr size_t k_Plot_Label_Column = 104;

// The numbers of the number part of a plot record, read without regard to
// the process's locale.
std::vector<double> Numbers_Of(std::string_view text) {
  std::vector<double> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    size_t e = text.find(' ', i);
    if (e == std::string_view::npos) e = text.size();
    double v = 0.0;
    const char* first = text.data() + i;
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, text.data() + e, v);
    if (ec == std::errc() && ptr == text.data() + e) out.push_back(v);
    i = e;
  }
  return out;
}

// "Line 10" from "Line 10(  1) : nodal depth...", "Line 4acd" from "Line 4acd : ...".
std::string Key_Of(std::string_view label) {
  if (label.rfind("Line ", 0) != 0) return "";
  size_t e = 5;
  while (e < label.size() && label[e] != ':' && label[e] != '(' && label[e] != ' ') ++e;
  return std::string(label.substr(0, e));
}

bool Starts(const std::string& key, std::string_view prefix) { return key.rfind(prefix, 0) == 0; }

bool Is_Additional(const std::string& key) {
  static constexpr std::string_view k_Keys[] = {"Line 11a", "Line 11b", "Line 12", "Line 14",  "Line 15",
                                                "Line 16",  "Line 17",  "Line 17a", "Line 17b", "Line 18"};
  for (std::string_view k : k_Keys)
    if (key == k) return true;
  return false;
}

}  // namespace

void Parse_Plot_Text(const std::string& plot, MemoryRunResults& r) {
  r.Sections.clear();
  r.PYCurves.clear();
  r.Cases.clear();
  r.Summary.clear();
  r.Additional.clear();
  r.AnalysisType = 0;
  r.Units = 0;
  int section = 0;
  bool first = true;
  size_t pos = 0;
  while (pos < plot.size()) {
    size_t end = plot.find('\n', pos);
    if (end == std::string::npos) end = plot.size();
    std::string_view line(plot.data() + pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    PlotRecord rec;
    rec.Values = Numbers_Of(line.substr(0, k_Plot_Label_Column));
    if (line.size() > k_Plot_Label_Column) rec.Label = std::string(Trim_Right(line.substr(k_Plot_Label_Column)));
    rec.Key = first ? "Line 1" : Key_Of(rec.Label);
    first = false;
    const std::vector<double>& v = rec.Values;
    const std::string& k = rec.Key;
    if (k == "Line 1") {
      if (v.size() >= 2) {
        r.AnalysisType = static_cast<int>(v[0]);
        r.Units = static_cast<int>(v[1]);
      }
    } else if (Starts(k, "Line 3")) {
      ++section;
    } else if (Starts(k, "Line 4")) {
      RunSectionCurve c;
      c.Section = section;
      if (v.size() >= 3) {
        c.AxialThrust = v[1];
        c.MomentCapacity = v[2];
      }
      c.Label = rec.Label;
      r.Sections.push_back(std::move(c));
    } else if (Starts(k, "Line 5") && !r.Sections.empty() && v.size() >= 3) {
      RunSectionCurve& c = r.Sections.back();
      c.Moment.push_back(v[0]);
      c.EI.push_back(v[1]);
      c.Curvature.push_back(v[2]);
    } else if (k == "Line 7") {
      RunPYCurve c;
      if (!v.empty()) c.Depth = v[0];
      c.Label = rec.Label;
      r.PYCurves.push_back(std::move(c));
    } else if (k == "Line 8" && !r.PYCurves.empty() && v.size() >= 2) {
      r.PYCurves.back().Y.push_back(v[0]);
      r.PYCurves.back().P.push_back(v[1]);
    } else if (k == "Line 10" && v.size() >= 6) {
      // Line 9 comes once, before the first case; the node number in the
      // label ("Line 10(  1) : ...") starts again at 1 for every case.
      const std::string_view label(rec.Label);
      const size_t open = label.find('('), close = label.find(')');
      int node = 0;
      if (open != std::string_view::npos && close > open) {
        const std::string_view digits = Trim_Left(label.substr(open + 1, close - open - 1));
        std::from_chars(digits.data(), digits.data() + digits.size(), node);
      }
      if (node == 1 || r.Cases.empty()) {
        CaseResults fresh;
        fresh.Number = static_cast<int>(r.Cases.size()) + 1;
        r.Cases.push_back(std::move(fresh));
      }
      CaseResults& c = r.Cases.back();
      c.Depth.push_back(v[0]);
      c.Deflection.push_back(v[1]);
      c.Moment.push_back(v[2]);
      c.Shear.push_back(v[3]);
      c.SoilReaction.push_back(v[4]);
      c.EI.push_back(v[5]);
    } else if (k == "Line 13" && v.size() >= 5) {
      r.Summary.push_back(RunHeadSummary{v[0], v[1], v[2], v[3], v[4]});
    } else if (Is_Additional(k)) {
      r.Additional.push_back(std::move(rec));
    }
  }
}

HeadRow Head_Row(const MemoryRunResults& r, int load_case) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  HeadRow h{r.RunCode, nan, nan, nan, nan, nan, nan};
  if (load_case < 1) return h;
  const auto c = static_cast<size_t>(load_case - 1);
  if (c < r.Summary.size()) h.HeadRotation = r.Summary[c].HeadRotation;
  if (c >= r.Cases.size() || r.Cases[c].Depth.empty()) return h;
  const CaseResults& k = r.Cases[c];
  h.HeadDeflection = k.Deflection.front();
  size_t im = 0, iv = 0;
  for (size_t i = 1; i < k.Depth.size(); ++i) {
    if (std::fabs(k.Moment[i]) > std::fabs(k.Moment[im])) im = i;
    if (std::fabs(k.Shear[i]) > std::fabs(k.Shear[iv])) iv = i;
  }
  h.MaxMoment = k.Moment[im];
  h.MaxMomentDepth = k.Depth[im];
  h.MaxShear = k.Shear[iv];
  h.MaxShearDepth = k.Depth[iv];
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
  Parse_Plot_Text(r.Plot, r);
  if (!options.WriteDirectory.empty()) {
    const std::string failed =
        Write_Run_Files(r, options.WriteDirectory, std::filesystem::path(options.InputName).stem().string());
    if (!failed.empty()) r.Messages += "The file " + failed + " could not be written.\n";
  }
  return r;
}

}  // namespace tulvo
