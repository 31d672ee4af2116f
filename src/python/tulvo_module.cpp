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

// One column of a node table as an array.
py::array_t<double> Column_Of(const std::vector<tulvo::NodeResult>& nodes, double tulvo::NodeResult::*field) {
  py::array_t<double> a(static_cast<py::ssize_t>(nodes.size()));
  auto w = a.mutable_unchecked<1>();
  for (size_t i = 0; i < nodes.size(); ++i) w(static_cast<py::ssize_t>(i)) = nodes[i].*field;
  return a;
}

py::dict Result_Dict(const MemoryRunResults& r) {
  const tulvo::PlotFile& t = r.Tables;
  py::dict d;
  d["run_code"] = r.RunCode;
  d["analysis_type"] = t.AnalysisType;
  d["units"] = t.Units;
  d["report"] = r.Report;
  d["plot"] = r.Plot;
  d["messages"] = r.Messages;
  d["error_block"] = r.ErrorBlock;
  d["error_closing"] = r.ErrorClosing;
  py::list cases;
  for (const tulvo::LoadCaseResult& c : t.Cases) {
    using N = tulvo::NodeResult;
    py::dict k;
    k["number"] = c.Case;
    k["depth"] = Column_Of(c.Nodes, &N::Depth);
    k["deflection"] = Column_Of(c.Nodes, &N::Y);
    k["moment"] = Column_Of(c.Nodes, &N::M);
    k["shear"] = Column_Of(c.Nodes, &N::V);
    k["soil_reaction"] = Column_Of(c.Nodes, &N::P);
    k["ei"] = Column_Of(c.Nodes, &N::EI);
    cases.append(std::move(k));
  }
  d["cases"] = std::move(cases);
  py::list summary;
  for (const tulvo::HeadSummary& s : t.Summary)
    summary.append(py::make_tuple(s.TopV, s.TopY, s.MaxMoment, s.MaxShear, s.Rotation));
  d["summary"] = std::move(summary);
  py::list curves;
  for (const tulvo::PrintedPYCurve& c : t.PYCurves) {
    py::dict k;
    k["depth"] = c.Depth;
    k["label"] = c.Label;
    k["y"] = Array_Of(c.Y);
    k["p"] = Array_Of(c.P);
    curves.append(std::move(k));
  }
  d["py_curves"] = std::move(curves);
  py::list sections;
  for (const tulvo::SectionCurve& c : t.Sections) {
    py::dict k;
    k["section"] = c.SectionInFile;
    k["axial_thrust"] = c.AxialThrust;
    k["moment_capacity"] = c.MomentCapacity;
    k["label"] = c.Label;
    std::vector<double> moment, ei, curvature;
    for (const tulvo::SectionCurvePoint& p : c.Points) {
      moment.push_back(p.Moment);
      ei.push_back(p.EI);
      curvature.push_back(p.Curvature);
    }
    k["moment"] = Array_Of(moment);
    k["ei"] = Array_Of(ei);
    k["curvature"] = Array_Of(curvature);
    sections.append(std::move(k));
  }
  d["sections"] = std::move(sections);
  py::list additional;
  for (const tulvo::PlotRecord& p : t.Additional) additional.append(py::make_tuple(p.Key, Array_Of(p.Values), p.Label));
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
