/* soil_fixture.h - small soil models for the p-y tests: an input read by the
** real reader (one steel-pipe section and a SOIL LAYERS block), converted to
** internal units, with nodes or output depths placed by hand. */
#ifndef TULVO_TESTS_SOIL_SOIL_FIXTURE_H
#define TULVO_TESTS_SOIL_SOIL_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "input/input.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "test_util.h"

namespace tulvo::test {

// Relative agreement with an absolute floor of 1, since the hand values are
// given in the units of the report and some are zero.
inline bool Near(double a, double b, double rel) { return std::fabs(a - b) <= rel * std::max(std::fabs(b), 1.0); }

// A labelled report line: the label padded so that "= " stands at column 56.
inline std::string Label_Line(std::string label, const std::string& value, const std::string& unit = "") {
  label.resize(55, ' ');
  return label + "= " + value + (unit.empty() ? "" : " " + unit);
}

// An input of one steel pipe (outside diameter `diameter`, in or mm) of
// `pile_length` (ft or m), the option lines and the SOIL LAYERS block lines.
inline std::string PY_Input(const std::string& soil_layers, double pile_length, const std::string& options = "",
                            bool si = false, double diameter = 24.0) {
  std::string s = "TULVOP9\nOPTIONS\n";
  s += si ? "Units SI\n" : "Units USCS\n";
  s += "ComputeEIOnly YES\n" + options + "END OPTIONS\n";
  s += "SECTIONS\n1\n1\n4\n" + std::to_string(pile_length) + "\n0\n" + std::to_string(diameter) + "\n" +
       (si ? "12.7\n248000\n200000000\n" : "0.5\n36000\n29000000\n");
  s += "SOIL LAYERS\n" + soil_layers;
  return s + "END\n";
}

// The model read from the input, layer tops chained to the bottoms above as
// the driver does, converted to internal units.
inline std::unique_ptr<ProblemModel> PY_Model(const Temp_Dir& d, const std::string& input) {
  auto m = Read_Whole_Input(d.Path(), input);
  EXPECT_EQ(m->ErrorNumber, 0) << Finish_Report(*m);
  m->Labels = &Labels_For_Units(m->Opt.IUNITS);
  m->Layers[1].XLayerTop = m->XGS;
  for (int k = 1; k < m->i_Number_of_Layers; ++k) m->Layers[k + 1].XLayerTop = m->Layers[k].XLayerBottom;
  Convert_Input_Units(*m);
  return m;
}

// Nodes every L / increments along the pile; the layers get their first and
// last node (a node on a boundary belongs to the lower layer).
inline void Place_Nodes(ProblemModel& m, int increments) {
  m.NumberOfNodes = increments + 1;
  Size_Node_Storage(m, m.NumberOfNodes);
  m.Opt.NumberPileIncrements = increments;
  m.Increment = m.PileLength / increments;
  for (int i = 1; i <= m.NumberOfNodes; ++i) {
    m.Nodes.X[i] = i == m.NumberOfNodes ? m.PileLength : (i - 1) * m.Increment;
    m.Nodes.XVertical[i] = m.Nodes.X[i] * std::cos(m.BatterAngle);
    m.Nodes.Es[i] = 0.0;
  }
  for (int k = 1; k <= m.i_Number_of_Layers; ++k) {
    SoilLayer& l = m.Layers[k];
    l.i_TopNodeInLayer = l.i_BottomNodeInLayer = 0;
    for (int i = 1; i <= m.NumberOfNodes; ++i) {
      const double z = m.Nodes.XVertical[i];
      if (z >= l.XLayerTop && (z < l.XLayerBottom || (i == m.NumberOfNodes && z <= l.XLayerBottom))) {
        if (l.i_TopNodeInLayer == 0) l.i_TopNodeInLayer = i;
        l.i_BottomNodeInLayer = i;
        m.Nodes.Layer[i] = k;
      }
    }
  }
}

// Output depths (internal units) of a print-mode pass, assigned to layers.
inline void Place_Output_Depths(ProblemModel& m, const std::vector<double>& depths) {
  m.NumberOfOutputDepths = static_cast<int>(depths.size());
  for (int j = 1; j <= m.NumberOfOutputDepths; ++j) m.OutputDepths[j].Depth = depths[static_cast<size_t>(j - 1)];
  for (int k = 1; k <= m.i_Number_of_Layers; ++k) {
    const SoilLayer& l = m.Layers[k];
    m.PY.OutputFirst[k] = m.PY.OutputLast[k] = 0;
    for (int j = 1; j <= m.NumberOfOutputDepths; ++j) {
      const double x = m.OutputDepths[j].Depth;
      const bool last_layer = k == m.i_Number_of_Layers;
      if (x >= l.XLayerTop && (x < l.XLayerBottom || (last_layer && x <= l.XLayerBottom))) {
        if (m.PY.OutputFirst[k] == 0) m.PY.OutputFirst[k] = j;
        m.PY.OutputLast[k] = j;
      }
    }
  }
}

// The node whose depth along the pile is x (internal units).
inline int Node_At(const ProblemModel& m, double x) {
  for (int i = 1; i <= m.NumberOfNodes; ++i)
    if (std::fabs(m.Nodes.X[i] - x) < 1e-9) return i;
  ADD_FAILURE() << "no node at " << x;
  return 1;
}

// Number of lines of the text that equal `line`.
inline int Count_Lines(const std::string& text, const std::string& line) {
  int n = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (text.compare(start, end - start, line) == 0 && end - start == line.size()) ++n;
    start = end + 1;
  }
  return n;
}

}  // namespace tulvo::test

#endif
