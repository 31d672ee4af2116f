/* discretise.cpp - the nodes of the pile, their section properties and their
** assignment to pile sections and soil layers.
** Exports Build_Nodes, Assign_Nodes_To_Sections, Assign_Nodes_To_Layers,
** Section_At_Depth, Pile_Properties_At_Depth and Find_Node_At_Depth (solver.h).
** Units: internal units (in, lb or m, kN); depths below the pile head.
** Method: N equal increments from the head (node 1) to the tip (node N + 1),
** the tip placed exactly at the pile length; section properties interpolated
** linearly between the top and bottom values of the section, elastic
** sections recomputed from their shape; soil layers are found by the vertical
** depth of the nodes (depth along the pile times the cosine of the batter).
** Limits: 501 nodes, 20 sections, 80 layers. */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

constexpr double k_Pi = std::numbers::pi;

bool Is_Elastic_Section(const PileSection& s) {
  return s.SectionTypeCode == k_Section_Elastic || s.SectionTypeCode == k_Section_Elastic_Plastic;
}

double Lerp(double top, double bottom, double f) { return top + f * (bottom - top); }

// Properties of an elastic section (types 11, 12) by its shape, given the
// values already interpolated in depth (f is the fraction from top to bottom).
// A section that does not taper keeps the input inertia; a tapered one is
// recomputed from the interpolated dimensions.
void Apply_Elastic_Shape(const PileSection& s, double f, PileProperties& p) {
  const double E = s.ElasticModulus;
  const double D = Lerp(s.WidthTop, s.WidthBottom, f);  // second dimension: width or diameter
  const double t = Lerp(s.DepthTop, s.DepthBottom, f);  // first dimension: depth or wall thickness
  const bool same_inertia = s.InertiaTop == s.InertiaBottom;
  switch (s.ElasticShapeCode) {
    case k_Shape_Rectangular:
      if (same_inertia && s.WidthTop == s.WidthBottom && s.DepthTop == s.DepthBottom) {
        p.EI = E * p.Inertia;
      } else {
        p.Width = D;
        p.Area = D * t;
        p.Inertia = D * t * t * t / 12.0;
        p.EI = E * p.Inertia;
      }
      break;
    case k_Shape_Circular:
      if (same_inertia && s.WidthTop == s.WidthBottom) {
        p.Width = s.WidthTop;
        p.EI = E * p.Inertia;
      } else {
        p.Width = D;
        p.Area = k_Pi / 4.0 * D * D;
        p.Inertia = k_Pi / 64.0 * D * D * D * D;
        p.EI = E * p.Inertia;
      }
      break;
    case k_Shape_Pipe:
      if (same_inertia && s.WidthTop == s.WidthBottom && s.DepthTop == s.DepthBottom) {
        p.Width = s.WidthTop;
        p.EI = E * p.Inertia;
      } else {
        const double d = D - 2.0 * t;
        p.Width = D;
        p.Area = k_Pi / 4.0 * (D * D - d * d);
        p.Inertia = k_Pi / 64.0 * (D * D * D * D - d * d * d * d);
        p.EI = E * p.Inertia;
      }
      break;
    case k_Shape_Strong_H:
    case k_Shape_Weak_H:
      p.Inertia = s.InertiaTop;
      p.EI = E * s.InertiaTop;
      break;
    default:  // embedded pole: inertia and area interpolated as they are
      p.EI = E * p.Inertia;
      break;
  }
}

}  // namespace

int Section_At_Depth(const ProblemModel& m, double x) {
  const int ns = m.i_Number_of_Sections;
  if (ns < 1) return 0;
  if (x <= 0.0 || ns == 1) return 1;
  const SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  int found = 0;
  for (int s = 1; s <= ns; ++s)
    if (e.X[2 * s - 1] < x && x <= e.X[2 * s]) found = s;
  return found == 0 ? ns : found;
}

PileProperties Pile_Properties_At_Depth(const ProblemModel& m, double x) {
  PileProperties p;
  const int s = Section_At_Depth(m, x);
  if (s == 0) return p;
  const SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  const int top = 2 * s - 1, bot = 2 * s;
  const double length = e.X[bot] - e.X[top];
  const double f = length > 0.0 ? std::clamp((x - e.X[top]) / length, 0.0, 1.0) : 0.0;
  p.Width = Lerp(e.Width[top], e.Width[bot], f);
  p.Inertia = Lerp(e.Inertia[top], e.Inertia[bot], f);
  p.Area = Lerp(e.Area[top], e.Area[bot], f);
  p.EI = Lerp(e.Modulus[top] * e.Inertia[top], e.Modulus[bot] * e.Inertia[bot], f);
  const PileSection& sec = m.Sections[s];
  if (Is_Elastic_Section(sec)) Apply_Elastic_Shape(sec, f, p);
  return p;
}

void Build_Nodes(ProblemModel& m) {
  const int N = m.Opt.NumberPileIncrements;
  if (N < 1 || N > k_Max_Increments) {  // outside the reader's limits: no nodes
    m.NumberOfNodes = 0;
    m.Increment = 0.0;
    Size_Node_Storage(m, 0);
    return;
  }
  const int n = N + 1;
  const double L = m.PileLength;
  m.NumberOfNodes = n;
  Size_Node_Storage(m, n);
  m.Increment = L / N;
  const double cos_batter = std::cos(m.BatterAngle);
  NodeArrays& nd = m.Nodes;
  for (int i = 1; i <= n; ++i) {
    const double x = i == n ? L : (i - 1) * m.Increment;
    nd.X[i] = x;
    nd.XVertical[i] = x * cos_batter;
    const PileProperties p = Pile_Properties_At_Depth(m, x);
    nd.Width[i] = p.Width;
    nd.Inertia[i] = p.Inertia;
    nd.Area[i] = p.Area;
    nd.EIElastic[i] = p.EI;
    nd.EI[i] = p.EI;
  }
}

void Assign_Nodes_To_Sections(ProblemModel& m) {
  const int ns = m.i_Number_of_Sections;
  const int n = m.NumberOfNodes;
  SolverState& sv = m.Solver;
  sv.SectionFirstNode.Fill(0);
  sv.SectionLastNode.Fill(0);
  if (ns < 1) {
    m.Nodes.Section.Fill(0);
    return;
  }
  if (ns == 1) {
    for (int i = 1; i <= m.Nodes.Section.Size(); ++i) m.Nodes.Section[i] = 1;
    sv.SectionFirstNode[1] = 1;
    sv.SectionLastNode[1] = n;
    return;
  }
  for (int i = 1; i <= n; ++i) m.Nodes.Section[i] = i == 1 ? 1 : Section_At_Depth(m, m.Nodes.X[i]);
  for (int i = n + 1; i <= m.Nodes.Section.Size(); ++i) m.Nodes.Section[i] = n >= 1 ? m.Nodes.Section[n] : ns;
  // The nodes of a section are consecutive, sections being ordered by depth.
  for (int i = 1; i <= n; ++i) {
    const int s = m.Nodes.Section[i];
    if (sv.SectionFirstNode[s] == 0) sv.SectionFirstNode[s] = i;
    sv.SectionLastNode[s] = i;
  }
}

void Assign_Nodes_To_Layers(ProblemModel& m) {
  const int n = m.NumberOfNodes;
  const int nl = std::min(m.i_Number_of_Layers, k_Max_Layers);
  for (int k = 1; k <= k_Max_Layers; ++k) {
    m.Layers[k].i_TopNodeInLayer = 0;
    m.Layers[k].i_BottomNodeInLayer = 0;
  }
  for (int i = 1; i <= n; ++i) m.Nodes.Layer[i] = 0;
  if (n < 1) return;
  const auto& Z = m.Nodes.XVertical;

  // First node of every layer, from the top until the layer that reaches the tip.
  for (int k = 1; k <= nl; ++k) {
    SoilLayer& layer = m.Layers[k];
    int i = 1;
    while (i < n && Z[i] < layer.XLayerTop) ++i;
    if (layer.XLayerBottom >= Z[i]) {
      layer.i_TopNodeInLayer = i;
      if (layer.XLayerBottom >= Z[n]) break;
    }
  }

  // Last nodes, from the deepest layer with nodes upward. A thin layer whose
  // bottom falls exactly on a node has the same first node as the layer below
  // it, which owns that node: the thin layer holds no node.
  int next_first = n + 1;
  for (int k = nl; k >= 1; --k) {
    SoilLayer& layer = m.Layers[k];
    if (layer.i_TopNodeInLayer == 0) continue;
    if (layer.i_TopNodeInLayer >= next_first) {
      layer.i_TopNodeInLayer = 0;
      continue;
    }
    layer.i_BottomNodeInLayer = next_first - 1;
    next_first = layer.i_TopNodeInLayer;
    for (int i = layer.i_TopNodeInLayer; i <= layer.i_BottomNodeInLayer; ++i) m.Nodes.Layer[i] = k;
  }
}

int Find_Node_At_Depth(const ProblemModel& m, double depth) {
  const double tolerance = m.Increment / 1000.0;
  for (int i = 1; i <= m.NumberOfNodes; ++i)
    if (std::fabs(depth - m.Nodes.X[i]) < tolerance) return i;
  return 0;
}

}  // namespace tulvo
