/* tulvo_module.cpp - the extension module tulvo._tulvo (pybind11).
** Exports run(text, ...) -> dict of the results of one run in memory (numpy
** arrays per load case, the texts of the run, the run code) and
** head_rows(texts, load_case) -> list of tuples, the lean call of a
** parametric study. The Python package tulvo wraps both; the error flow stays
** the engine's: the run code comes back and the package raises.
** The interpreter lock is released while the engine runs, so that runs on
** several Python threads proceed at once (every run has a model of its own). */
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "engine/run_memory.h"

namespace py = pybind11;

namespace {

using tulvo::MemoryRunResults;

py::array_t<double> Array_Of(const std::vector<double>& v) {
  return py::array_t<double>(static_cast<py::ssize_t>(v.size()), v.data());
}

py::dict Result_Dict(const MemoryRunResults& r) {
  py::dict d;
  d["run_code"] = r.RunCode;
  d["analysis_type"] = r.AnalysisType;
  d["units"] = r.Units;
  d["report"] = r.Report;
  d["plot"] = r.Plot;
  d["messages"] = r.Messages;
  d["error_block"] = r.ErrorBlock;
  d["error_closing"] = r.ErrorClosing;
  py::list cases;
  for (const tulvo::CaseResults& c : r.Cases) {
    py::dict k;
    k["number"] = c.Number;
    k["depth"] = Array_Of(c.Depth);
    k["deflection"] = Array_Of(c.Deflection);
    k["moment"] = Array_Of(c.Moment);
    k["shear"] = Array_Of(c.Shear);
    k["soil_reaction"] = Array_Of(c.SoilReaction);
    k["ei"] = Array_Of(c.EI);
    cases.append(std::move(k));
  }
  d["cases"] = std::move(cases);
  py::list summary;
  for (const tulvo::RunHeadSummary& s : r.Summary)
    summary.append(py::make_tuple(s.HeadShear, s.HeadDeflection, s.MaxMoment, s.MaxShear, s.HeadRotation));
  d["summary"] = std::move(summary);
  py::list curves;
  for (const tulvo::RunPYCurve& c : r.PYCurves) {
    py::dict k;
    k["depth"] = c.Depth;
    k["label"] = c.Label;
    k["y"] = Array_Of(c.Y);
    k["p"] = Array_Of(c.P);
    curves.append(std::move(k));
  }
  d["py_curves"] = std::move(curves);
  py::list sections;
  for (const tulvo::RunSectionCurve& c : r.Sections) {
    py::dict k;
    k["section"] = c.Section;
    k["axial_thrust"] = c.AxialThrust;
    k["moment_capacity"] = c.MomentCapacity;
    k["label"] = c.Label;
    k["moment"] = Array_Of(c.Moment);
    k["ei"] = Array_Of(c.EI);
    k["curvature"] = Array_Of(c.Curvature);
    sections.append(std::move(k));
  }
  d["sections"] = std::move(sections);
  py::list additional;
  for (const tulvo::PlotRecord& p : r.Additional) additional.append(py::make_tuple(p.Key, Array_Of(p.Values), p.Label));
  d["additional"] = std::move(additional);
  return d;
}

py::dict Run(const std::string& text, int decimal_mode, const std::string& input_name, const std::string& write_dir,
             const std::string& fixed_date_time) {
  tulvo::MemoryRunOptions o;
  o.DecimalMode = decimal_mode;
  o.InputName = input_name;
  o.WriteDirectory = write_dir;
  o.FixedDateTime = fixed_date_time;
  MemoryRunResults r;
  {
    py::gil_scoped_release unlocked;
    r = tulvo::Run_In_Memory(text, o);
  }
  return Result_Dict(r);
}

using Row = std::tuple<int, double, double, double, double, double, double>;

std::vector<Row> Head_Rows(const std::vector<std::string>& texts, int load_case) {
  std::vector<Row> rows;
  rows.reserve(texts.size());
  py::gil_scoped_release unlocked;
  for (const std::string& t : texts) {
    const tulvo::HeadRow h = tulvo::Head_Row(tulvo::Run_In_Memory(t), load_case);
    rows.emplace_back(h.RunCode, h.HeadDeflection, h.HeadRotation, h.MaxMoment, h.MaxMomentDepth, h.MaxShear,
                      h.MaxShearDepth);
  }
  return rows;
}

}  // namespace

PYBIND11_MODULE(_tulvo, m) {
  m.doc() = "The Tulvo engine: one analysis run of an input text in memory.";
  m.def("run", &Run, py::arg("text"), py::arg("decimal_mode") = 1, py::arg("input_name") = "input.dat",
        py::arg("write_dir") = "", py::arg("fixed_date_time") = "",
        "Runs one input text in memory; returns a dict of the results.");
  m.def("head_rows", &Head_Rows, py::arg("texts"), py::arg("load_case") = 1,
        "Runs each input text; returns (run code, head deflection, head rotation, max moment, its depth, max shear, "
        "its depth) per text for one load case.");
  m.attr("INTERFACE_VERSION") = tulvo::k_Interface_Version;
}
